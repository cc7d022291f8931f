#pragma once

// The plain text files of a club folder that carry its line-ups by player
// name: the club list (<club>.txt), the current-round line-up
// (<club>current22.txt), the changes since the previous one
// (<club>changes.txt), the default line-up (<club>default.txt) and the copy
// a save writes beside the current line-up (<club>temp22.txt). One entry a
// line, Windows-1252, lines ended by CR LF.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/GameError.h"
#include "data/SeasonPhase.h"
#include "data/records/TeamList.h"
#include "match/engine/TeamLoading.h"

namespace quendara {

// A line-up file that is missing or cannot be written, or a club name that
// cannot be a folder name. The message names the file or the club.
class LineupFileError : public GameError {
public:
    using GameError::GameError;
};

inline constexpr std::string_view kLineupLineEnd = "\r\n";
inline constexpr std::string_view kChangesInWord = "IN";
inline constexpr std::string_view kChangesOutWord = "OUT";
inline constexpr std::string_view kDroppedReason = "Dropped";

// Throws LineupFileError unless the club is one plain path component.
void checkClubName(const std::string& club);

// <roster folder>/<club>/<file>, each part matched without regard to case
// when it exists, else in the canonical spelling. The club is checked first.
std::filesystem::path clubFilePath(const std::filesystem::path& rosterFolder, const std::string& club,
                                   const std::string& fileName);

// Every line of a text file, one value each: leading blanks are dropped and
// a comma ends the value; a last line without its line end still counts.
// Throws LineupFileError naming the file when it is missing or cannot be read.
std::vector<std::string> readLineupLines(const std::filesystem::path& file);
std::vector<std::string> lineupLinesFromText(std::string_view text);
// The lines joined, each ended by CR LF.
std::string lineupText(const std::vector<std::string>& lines);

// Lines 2 to 23 of a line-up file as the 22 slots; missing lines are empty.
LineupNames lineupFromLines(const std::vector<std::string>& lines);

// The club list: every player of the club, no title.
std::vector<std::string> readClubList(const std::filesystem::path& rosterFolder, const std::string& club);
void writeClubList(const std::filesystem::path& rosterFolder, const std::string& club,
                   const std::vector<std::string>& names);

// The titles the writers put on line 1.
std::string current22Title(const std::string& club);  // "<club> Current 22"
std::string changesTitle(const std::string& club);    // "<club> Changes to Team for current round"
std::string defaultTitle(const std::string& club);    // "<club> Default Team"

// A current-round or default line-up file: its title and the 22 in slot
// order; `extra` holds whatever lines follow the 22 (the rest of the club
// after a rebuild, the reserves of a default line-up).
struct LineupFile {
    std::string title;
    LineupNames names;
    std::vector<std::string> extra;

    bool operator==(const LineupFile&) const = default;
};

LineupFile readCurrentLineup(const std::filesystem::path& rosterFolder, const std::string& club);
LineupFile readDefaultLineup(const std::filesystem::path& rosterFolder, const std::string& club);
// The form's save button and the default team editor: title, the 22, then
// the reserves and rookies in the order given.
void writeDefaultLineup(const std::filesystem::path& rosterFolder, const std::string& club, const LineupNames& names,
                        const std::vector<std::string>& reserves);

// The changes file: the names that came into the 22 and the OUT lines
// ("<name>  (<reason>)") of those who left.
struct LineupChanges {
    std::vector<std::string> in;
    std::vector<std::string> out;

    bool operator==(const LineupChanges&) const = default;
};

LineupChanges readChanges(const std::filesystem::path& rosterFolder, const std::string& club);
void writeChanges(const std::filesystem::path& rosterFolder, const std::string& club, const LineupChanges& changes);

// Why a player left the 22: "Dropped" when fit for selection; otherwise the
// offence of his last report with weeks to serve, else the injury of his
// last current injury, else "Dropped". Empty for a blank record (a player
// the roster no longer holds).
std::string outReason(const PlayerRecord& player);
// "<name>  (<reason>)".
std::string outLine(const std::string& name, const std::string& reason);

// What a save compares: IN are the new names found nowhere in the old 22
// (new slot order), OUT the old names found nowhere in the new 22 (old slot
// order) with their reasons from the roster. Empty names never count.
LineupChanges compareLineups(const LineupNames& previous, const LineupNames& next, const TeamListFile& roster);

// When the changes of a save are written: any round but the first, and
// every round of the finals.
bool listsChanges(int currentRound, SeasonPhase seasonPhase);

// Saves a club's selection: writes <club>current22.txt (title and the 22)
// beside the old one as <club>temp22.txt and renames it over, so an
// interrupted save leaves the old line-up whole; then writes the changes
// against the line-up it replaced (a missing one counts as empty). OUT
// reasons come from `roster`. Returns the changes as compared, whether or
// not the round lists them.
LineupChanges saveDefault(const std::filesystem::path& rosterFolder, const std::string& club, const LineupNames& names,
                          int currentRound, SeasonPhase seasonPhase, const TeamListFile& roster);
// What saveDefault writes, for a caller that saves many clubs and writes
// their files as one batch (writeStagedLineups): the current 22 and the
// changes, each replaced whole.
struct StagedLineup {
    LineupChanges changes;
    std::vector<std::pair<std::filesystem::path, std::string>> files;
};
StagedLineup stageLineup(const std::filesystem::path& rosterFolder, const std::string& club, const LineupNames& names,
                         int currentRound, SeasonPhase seasonPhase, const TeamListFile& roster);
void writeStagedLineups(const std::vector<StagedLineup>& lineups);
// The same, reading the club's roster file for the reasons.
LineupChanges saveDefault(const std::filesystem::path& rosterFolder, const std::string& club, const LineupNames& names,
                          int currentRound, SeasonPhase seasonPhase);

}  // namespace quendara
