#pragma once

// The roster table `Ratings` (with its start-of-season copy `Ratings_Start`)
// and the ability limits `Plim` beside it. Every sentence the game says to
// them is here, so a column, a list kind and a rule such as "not retired" is
// spelt once. The same tables stand in a career's season statistics, a
// roster list, the templates and a closed year's archive: each function takes
// the database it works on.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Database.h"

namespace quendara::ratings {

inline constexpr std::string_view kTable = "Ratings";
inline constexpr std::string_view kStartTable = "Ratings_Start";
inline constexpr std::string_view kPlimTable = "Plim";

// Column names as the table spells them (SQLite matches them without regard
// to case; these are the spellings code uses).
namespace col {
inline constexpr std::string_view kTeam = "team";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kDob = "DOB";
inline constexpr std::string_view kDebut = "Debut";
inline constexpr std::string_view kPno = "pno";
inline constexpr std::string_view kLineupType = "lineupType";
inline constexpr std::string_view kPreferredPos = "preferred pos";
inline constexpr std::string_view kSecondaryPos = "secondary pos";
inline constexpr std::string_view kThirdPos = "third pos";
inline constexpr std::string_view kKeyPos = "key pos";
inline constexpr std::string_view kLeadership = "leadership";
inline constexpr std::string_view kContract = "contract";
inline constexpr std::string_view kSalary = "Salary";
inline constexpr std::string_view kPendingContract = "PendingContract";
inline constexpr std::string_view kPendingSalary = "pendingSalary";
inline constexpr std::string_view kOverall = "overall";
inline constexpr std::string_view kPotential = "Potential";
}  // namespace col

// What `lineupType` holds: the list a player is on, or why he is on none.
namespace list {
inline constexpr std::string_view kSenior = "n";
inline constexpr std::string_view kVeteran = "v";
inline constexpr std::string_view kRookie = "r";
inline constexpr std::string_view kRetired = "ret";
// A rookie whose contract has ended; he stays with his club until the new lists.
inline constexpr std::string_view kRookieOut = "cr";
// A row of a developer's rookie crop (team = the crop's year).
inline constexpr std::string_view kCropRookie = "rd";
}  // namespace list

// The "not retired" test, for a WHERE clause over `Ratings` unaliased.
inline constexpr std::string_view kNotRetired = "lineupType <> 'ret'";

// "INSERT INTO <table> (<columns>) VALUES (?, ...)", columns quoted.
std::string insertSql(std::string_view table, const std::vector<std::string>& columns);

// ---------------------------------------------------------------------------
// Sentences many parts of the game say.

// The clubs in the order their first player stands in the table.
std::vector<std::string> clubsInTableOrder(Database& db);

// The names of a club's players, by name.
std::vector<std::string> namesOfClub(Database& db, const std::string& club);

// Every row's club and name, club by club in table order.
RecordSet clubsAndNames(Database& db);

// Whether any row has this name.
bool hasPlayer(Database& db, const std::string& name);

// Every column of the rows with this name, in table order.
RecordSet rowsNamed(Database& db, const std::string& name);

// Removes a club's players and their Plim rows.
void removeClub(Database& db, const std::string& club);

// Puts the player on a list (one of `list::`).
void setLineupType(Database& db, const std::string& name, std::string_view kind);

// ---------------------------------------------------------------------------
// Roster lists, the editors and the factory.

// (end of section)

// ---------------------------------------------------------------------------
// Developer tools.

// (end of section)

// ---------------------------------------------------------------------------
// The career: its start, week, lists, season and records; the market: contracts, trades and drafts; start-up.

// (end of section)

// ---------------------------------------------------------------------------
// Development, training and rookie generation; matches and the statistics browser.

// The rows of players a club still trains, for a WHERE clause over `Ratings`
// unaliased: neither retired nor a rookie whose contract has ended. A player
// whose contract ended went to the free agents: his team is no longer the
// club's, though its roster list holds him until the new season's lists.
inline constexpr std::string_view kTrainedRatings = "IFNULL(Ratings.lineupType, '') NOT IN ('ret', 'cr')";

// Plim's columns: the player's name, then his points in each zone.
namespace plim {
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kR = "r";
inline constexpr std::string_view kBF = "bf";
inline constexpr std::string_view kB = "b";
inline constexpr std::string_view kC = "c";
inline constexpr std::string_view kF = "f";
inline constexpr std::string_view kFF = "ff";
inline constexpr std::string_view kK = "k";
inline constexpr std::string_view kNK = "nk";
}  // namespace plim

// What the rows of a training group carry beside Plim's columns.
namespace group {
inline constexpr std::string_view kPos1 = "Pos1";
inline constexpr std::string_view kPos2 = "Pos2";
inline constexpr std::string_view kPos3 = "Pos3";
inline constexpr std::string_view kKeyPos = "KP";
inline constexpr std::string_view kDob = "DOB";
inline constexpr std::string_view kOverall = "Ov";
}  // namespace group

// The Name of every row in table order (a template database's list).
std::vector<std::string> namesInTableOrder(Database& db);

// Every column of the Plim rows with this name, in table order.
RecordSet plimRowsNamed(Database& db, const std::string& name);

// The names of the players a club trains, by name.
std::vector<std::string> trainedNamesOfClub(Database& db, const std::string& club);

// Every player's name, club and whether his club trains him (1 or 0).
inline constexpr std::string_view kTrainedColumn = "trained";
RecordSet clubsTrainingPlayers(Database& db);

// A training group's rows: Plim's columns with the player's positions,
// birth date and overall (`group::`). Every player the club trains, by name;
// or the club's player of one name.
RecordSet trainedGroupRows(Database& db, const std::string& club);
RecordSet groupRowOf(Database& db, const std::string& club, const std::string& name);

// The text a club record keeps for a training group: the group "ALL" of a
// new club, or a group of named players (names with doubled apostrophes).
// It is never run; the names are read back out of it.
std::string allTrainingGroupText(const std::string& club);
std::string trainingGroupText(const std::string& club, const std::vector<std::string>& players);
// The players a stored group text names, in its order; nothing for a text
// that names none.
std::vector<std::string> namesInTrainingGroupText(const std::string& text);

// A player's Plim points in the training store's order: bf, b, c, f, ff, r, k, nk.
struct PlimPoints {
    std::string name;  // a row with no name is passed over
    std::array<double, 8> points{};
};

// Writes each player's points to the main database's Plim, adding a row for
// a player without one and leaving an unchanged row alone. Returns the points
// each row held before, in the same order (0 for none).
std::vector<std::array<float, 8>> storePlimPoints(Database& db, const std::vector<PlimPoints>& players);

// A club's players not retired with a Plim row, by name: Name and the
// eight zones (plim::).
RecordSet plimOfClub(Database& db, const std::string& club);

// A club's players not retired with a Ratings_Start row, by name:
// `columns` written over `Ratings` and `Ratings_Start` by the caller.
RecordSet againstSeasonStart(Database& db, const std::string& columns, const std::string& club);

// "SELECT <columns> FROM Ratings" with what follows: every row, one row by
// rowid, a club's rows in table order.
RecordSet columnsOfEveryRow(Database& db, const std::string& columns);
RecordSet columnsOfRow(Database& db, const std::string& columns, std::int64_t rowid);
RecordSet columnsOfClubInTableOrder(Database& db, const std::string& columns, const std::string& club);

// `columns` of the rows with this name.
RecordSet columnsOfPlayer(Database& db, const std::string& columns, const std::string& name);

// A club's rows ordered by `orderBy` (a column and direction the caller
// names); no club: every row.
RecordSet columnsOfClubOrdered(Database& db, const std::string& columns, const std::optional<std::string>& club,
                               const std::string& orderBy);

// "UPDATE Ratings SET <column> = ?, ... WHERE rowid = ?".
std::string updateRowSql(const std::vector<std::string>& columns);

// The first row of this name in `table` (`kTable` or `kStartTable`), every column.
RecordSet firstRowNamed(Database& db, std::string_view table, const std::string& name);

// "SELECT <columns> FROM <table>" over `kTable` or `kStartTable`.
RecordSet columnsOfTable(Database& db, std::string_view table, const std::string& columns,
                         const SqlParams& params = {});

// The names of a club's players in table order.
std::vector<std::string> namesOfClubInTableOrder(Database& db, const std::string& club);

// (end of section)

// ---------------------------------------------------------------------------
// What the contract, reserves and round screens show.

// (end of section)

// ---------------------------------------------------------------------------

}  // namespace quendara::ratings
