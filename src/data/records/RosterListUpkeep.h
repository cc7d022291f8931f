#pragma once

// Keeps the clubs' roster files in step with the career's player database
// (Ratings of <career>/data/seasonStats.mdb) and counts the lists that the
// contract, draft and trade rules ask for. Each routine opens the databases
// it needs and closes them before returning; nothing is kept between calls.
// Missing files and databases throw (RecordFileError, DatabaseError).
//
// `careerFolder` is the running career's folder that holds data/ (the
// "current" folder); `rosterFolder` the folder with one sub-folder per club.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

class CareerStore;

class Database;

// A club's name list <club>.txt holds at most this many names.
inline constexpr std::size_t kMaxNameListNames = 200;

// At the new season's list roll-over, after each club's name list has been
// written: every club's roster file keeps the players named in its list (in
// their order in the file) and takes their guernsey number, list type,
// contract (salary, pending contract, mood) from Ratings, whatever their
// roster type; their club votes start again at 0. Players left off
// lose their rows of the Injury table and their place in the file.
// `teamNames` holds the clubs from entry 1; empty entries are skipped.
void syncTeamLists(const std::filesystem::path& careerFolder, const std::filesystem::path& rosterFolder,
                   const std::vector<std::string>& teamNames, CareerStore* store = nullptr);

// The club's players under contract this season (thisSeason) or next season
// (more than one year left, or a new contract waiting).
// List players leave out the retired ("ret") and, this season, "cr".
int countListPlayers(const std::filesystem::path& careerFolder, std::string_view club, bool thisSeason);
// The same on the career's seasonStats.mdb already open.
int countListPlayers(Database& seasonStats, std::string_view club, bool thisSeason);
// Rookie-list ("r") players.
int countRookies(const std::filesystem::path& careerFolder, std::string_view club, bool thisSeason);
// Veteran-list ("v") players.
int countVeterans(const std::filesystem::path& careerFolder, std::string_view club, bool thisSeason);

// The club's veteran candidates, each name followed by "|": not retired,
// debuted nine or more seasons before `seasonYear`, and at least 30 years
// old (days since birth / 365) on 1 January of it. Empty when none.
std::string getVeteranNames(const std::filesystem::path& careerFolder, std::string_view club, int seasonYear,
                            CareerStore* store = nullptr);

// Number of normal files in `folder` whose name matches `pattern` ('*' any
// run, '?' one character, letters without regard to case). 0 when the folder
// does not exist.
int countFiles(const std::filesystem::path& folder, std::string_view pattern);

}  // namespace quendara
