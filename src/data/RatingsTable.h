#pragma once

// The roster table `Ratings` (with its start-of-season copy `Ratings_Start`)
// and the ability limits `Plim` beside it. Every sentence the game says to
// them is here, so a column, a list kind and a rule such as "not retired" is
// spelt once. The same tables stand in a career's season statistics, a
// roster list, the templates and a closed year's archive: each function takes
// the database it works on.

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
//
// Functions that take a `table` work on `kTable` or `kPlimTable`; a row read
// with its rowid carries it first, in the column `kRowid`.

inline constexpr std::string_view kRowid = "rid";

// A column and the value it takes.
using ColumnValues = std::vector<std::pair<std::string, SqlValue>>;

// Whether a `Ratings` or a `Plim` row has this name.
bool nameTaken(Database& db, const std::string& name);

// Whether a `Plim` row has this name.
bool hasPlimRow(Database& db, const std::string& name);

// Every column of the `Plim` rows with this name, in table order.
RecordSet plimRowsNamed(Database& db, const std::string& name);

// The rows of `table` with this name, in table order, open for change.
RecordSet openRowsNamed(Database& db, std::string_view table, const std::string& name);

// Every row's club and name, in table order.
RecordSet clubsAndNamesInTableOrder(Database& db);

// Every row, club by club, open for change.
RecordSet openRowsByClub(Database& db);

// Every row of `table` with its rowid, in table order.
RecordSet rowsWithRowid(Database& db, std::string_view table);

// These columns of every `Ratings` row with its rowid, in table order.
RecordSet columnsWithRowid(Database& db, const std::vector<std::string>& columns);

// Every column of the row of `table` at `rowid` (none when it is gone).
RecordSet rowAt(Database& db, std::string_view table, std::int64_t rowid);

// A club's rows with their rowid, in table order or by name.
RecordSet clubRowsWithRowid(Database& db, const std::string& club, bool byName);

// The `Plim` rows of a club's players with their rowid, by player name.
RecordSet clubPlimRowsWithRowid(Database& db, const std::string& club);

// Which players of the club `clubBestFirst` reads.
struct ClubFilter {
    enum class Key { Any, Key, NotKey };
    std::string preferredPos;  // only this preferred position; empty: any
    Key key = Key::Any;
};

// Every column of a club's rows, highest overall first (table order among equals).
RecordSet clubBestFirst(Database& db, const std::string& club, const ClubFilter& filter = {});

// Every column of a club's rows, highest salary first (table order among equals).
RecordSet clubBySalary(Database& db, const std::string& club);

// The rowids of a club's players on a list (one of `list::`), by overall:
// lowest first, or highest first when `bestFirst`; table order among equals.
std::vector<std::int64_t> rowidsOnList(Database& db, const std::string& club, std::string_view kind, bool bestFirst);

// The clubs, each once, as the table yields them (a club with no name as "").
std::vector<std::string> clubsAsStored(Database& db);

// The named clubs, each once, by name.
std::vector<std::string> clubsByName(Database& db);

// Every player's name, in table order (rows with no name left out).
std::vector<std::string> playerNames(Database& db);

// Every town and state the players come from, each pair once, by state.
RecordSet townsAndStates(Database& db);

// Every column of a club's rows without a crumbs rating, by name.
RecordSet unratedRowsOfClub(Database& db, const std::string& club);

// Every column of the rows that have a club, club by club, by name.
RecordSet rowsOfNamedClubs(Database& db);

// Adds a row to `table` with these columns and values.
void insertRow(Database& db, std::string_view table, const std::vector<std::string>& columns, const SqlParams& values);

// The statements that add a roster list's `Ratings` row (binding team,
// Name, height, weight, DOB, lineupType, preferred, secondary and third
// pos, key pos, the ratings, the development and contract columns, Debut,
// State, Town, pno, the improvement codes and overall, in the order the
// list's row keeps them) and its `Plim` row (Name, b, bf, c, f, ff, r, k, nk).
SqlStatement prepareListRowInsert(Database& db);
SqlStatement preparePlimRowInsert(Database& db);

// Sets the columns of the rows of `table` with this name; returns how many rows changed.
int updateRowsNamed(Database& db, std::string_view table, const std::string& name, const ColumnValues& values);

// Sets the columns of the row of `table` at `rowid`.
void updateRowAt(Database& db, std::string_view table, std::int64_t rowid, const ColumnValues& values);

// Sets the columns of every `Ratings` row.
void updateEveryRow(Database& db, const ColumnValues& values);

// A statement that sets the columns of the `Ratings` row at a rowid, each
// only where its bound value is not null; binds the columns' values, then the rowid.
SqlStatement prepareUpdateAtKeepingNulls(Database& db, const std::vector<std::string>& columns);

// Renames a player's `Ratings` and `Plim` rows.
void renamePlayer(Database& db, const std::string& oldName, const std::string& newName);

// Moves a club's players to another club name.
void renameClub(Database& db, const std::string& oldName, const std::string& newName);

// Removes a player's `Plim` rows, then his `Ratings` rows.
void removePlayer(Database& db, const std::string& name);

// (end of section)

// ---------------------------------------------------------------------------
// Developer tools.

// Whether `Ratings` has this column.
bool hasColumn(Database& db, std::string_view column);

// Gives `Ratings` a whole-number `Games` column.
void addGamesColumn(Database& db);

// The rowid of the first row with this name; null when there is none.
SqlValue firstRowidNamed(Database& db, const std::string& name);

// The club of the first row with this name; null when there is none.
SqlValue clubOfPlayer(Database& db, const std::string& name);

// Removes every `Plim` row, then every `Ratings` row.
void removeAllRows(Database& db);

// The table a list keeps its players' names in: an older list's
// `Ratings2019` when it has one, else `Ratings`.
std::string namesTableOf(Database& db);

// Whether a row of `table` has this name.
bool hasPlayerIn(Database& db, std::string_view table, const std::string& name);

// (end of section)

// ---------------------------------------------------------------------------
// The career: its start, week, lists, season and records; the market: contracts, trades and drafts; start-up.

// (end of section)

// ---------------------------------------------------------------------------
// Development, training and rookie generation; matches and the statistics browser.

// (end of section)

// ---------------------------------------------------------------------------
// What the contract, reserves and round screens show.

// (end of section)

// ---------------------------------------------------------------------------

}  // namespace quendara::ratings
