#pragma once

// The club roster files `<club>_List.qzp` and single-player files `.qzp`,
// and the routines that read, search, change and write them. Files are read
// and written whole. Decoded lists are kept between reads while their files
// stay as they were: a file changed by any writer is read afresh.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/records/PlayerRecord.h"

namespace quendara {

class CareerStore;

// A club's roster file: element 0 is a blank record, the players follow in
// the order they were added. An empty vector is a list that was never sized
// (a descriptor with no dimensions); searches find nothing in it.
struct TeamListFile {
    std::vector<PlayerRecord> players;

    bool operator==(const TeamListFile&) const = default;
};

// A single-player file holds one serialised record and nothing else.
using PlayerFile = PlayerRecord;

// The club name of the season's rookie crop.
inline constexpr const char* rookieClub = "rookies";

// A new list: the blank element 0 alone.
TeamListFile newTeamList();

// <roster folder>/<club>/<club>_List.qzp, matching an existing folder or
// file without regard to case. Throws RecordFileError when the club is not
// one plain file name.
std::filesystem::path teamListPath(const std::filesystem::path& rosterFolder, const std::string& club);
// <folder>/<subfolder>/<name>.qzp, with the same check on subfolder and name.
std::filesystem::path playerFilePath(const std::filesystem::path& folder, const std::string& subfolder,
                                     const std::string& name);

std::vector<std::uint8_t> encodeTeamList(const TeamListFile& list);
// The same bytes, for a writer about to put them in `file` (alone or in a
// batch): the list is kept for the file's next read, which trusts it only
// once the file holds these very bytes.
std::vector<std::uint8_t> encodeTeamListFor(CareerStore* store, const std::filesystem::path& file,
                                            const TeamListFile& list);
// The same for a list its writer is done with, or goes on reading (never
// changing) through the shared one: kept without a copy of every player.
std::vector<std::uint8_t> encodeTeamListFor(CareerStore* store, const std::filesystem::path& file, TeamListFile&& list);
std::vector<std::uint8_t> encodeTeamListFor(CareerStore* store, const std::filesystem::path& file,
                                            std::shared_ptr<TeamListFile> list);
// fileName labels errors. An empty input is a damaged file (RecordFileError);
// bytes after the last record are ignored.
TeamListFile decodeTeamList(std::span<const std::uint8_t> bytes, const std::string& fileName);

std::vector<std::uint8_t> encodePlayerFile(const PlayerFile& player);
PlayerFile decodePlayerFile(std::span<const std::uint8_t> bytes, const std::string& fileName);

// Every routine below throws RecordFileError (naming the file) when a file
// is missing, damaged or cannot be written; a missing file is never created.
// Lists are read and written through `store`'s roster lists (RosterCache),
// kept there while their files stay as read; with no store, each read
// decodes its file.

// A list of the caller's own, to change and write back.
TeamListFile readTeamList(CareerStore* store, const std::filesystem::path& rosterFolder, const std::string& club);
// The same list, shared and read-only: a reader that changes nothing is
// handed it without a copy of every player's history.
std::shared_ptr<const TeamListFile> readSharedTeamList(CareerStore* store, const std::filesystem::path& rosterFolder,
                                                       const std::string& club);
// The same for a roster file already found (teamListPath).
std::shared_ptr<const TeamListFile> readSharedTeamListAt(CareerStore* store, const std::filesystem::path& file);
void writeTeamList(CareerStore* store, const std::filesystem::path& rosterFolder, const std::string& club,
                   const TeamListFile& list);

// A copy of the first player of that name (exact, case-sensitive, from
// element 1); a blank record (empty name) when there is none.
PlayerRecord getPlayerFromList(const TeamListFile& list, const std::string& name);
// The same player in place, or null when there is none: a look-up that
// copies nothing.
const PlayerRecord* findListPlayer(const TeamListFile& list, const std::string& name);
// Index (1 upward) of the first player of that name; 0 when absent.
int findPlayerIndex(const TeamListFile& list, const std::string& name);

PlayerRecord readListPlayer(CareerStore* store, const std::filesystem::path& rosterFolder, const std::string& club,
                            const std::string& name);
// Replaces the first player of that name and writes the list back. Returns
// false, and writes nothing, when there is no such player.
bool writeListPlayer(CareerStore* store, const std::filesystem::path& rosterFolder, const std::string& club,
                     const std::string& name, const PlayerRecord& player);

// The rookie crop's roster file (club "rookies").
TeamListFile loadRookieList(CareerStore* store, const std::filesystem::path& rosterFolder);

// Moves a player between two lists held in memory (each read once from
// `rosterFolder` into `lists`), as transferPlayer moves him between files
// with the contract unchanged: he lands last at his new club. A player not
// on `from`'s list is left alone.
void moveBetweenLists(CareerStore* store, std::map<std::string, TeamListFile>& lists,
                      const std::filesystem::path& rosterFolder, const std::string& name, const std::string& from,
                      const std::string& to);

// Contract kinds of transferPlayer; any other value leaves the contract.
enum class ContractKind : std::int16_t { Unchanged = 0, TwoYears = 1, OneYear = 2, Rookie = 3 };

// Moves a player from source to destination and applies the contract kind;
// he lands last in the destination list. From "rookies" the player is taken
// from (and stays, changed, in) rookiePool, which is then written to the
// crop's file. Both lists are read before anything is written, so a missing
// or damaged destination leaves every file as it was. Returns false when
// the source holds no such player (nothing changes).
bool transferPlayer(CareerStore* store, const std::filesystem::path& rosterFolder, const std::string& name,
                    const std::string& source, const std::string& destination, ContractKind kind,
                    TeamListFile& rookiePool);

PlayerFile readPlayerFile(const std::filesystem::path& folder, const std::string& subfolder, const std::string& name);
void writePlayerFile(const std::filesystem::path& folder, const std::string& subfolder, const std::string& name,
                     const PlayerFile& player);

}  // namespace quendara
