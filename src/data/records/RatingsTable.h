#pragma once

// The roster table `Ratings` (with its start-of-season copy `Ratings_Start`)
// and the ability limits `Plim` beside it. Every sentence the game says to
// them is here, so a column, a list kind and a rule such as "not retired" is
// spelt once. The same tables stand in a career's season statistics, a
// roster list, the templates and a closed year's archive: each function takes
// the database it works on.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/Database.h"
#include "data/records/PlayerRecord.h"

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

// Sentences a club record keeps as text, so their wording never changes: the
// "ALL" training and contract groups (the club's name as it stands) and a
// contract group of named players (quotes in the names doubled).
std::string allTrainingGroupQuery(const std::string& club);
std::string allContractGroupQuery(const std::string& club);
std::string contractGroupQuery(const std::string& club, const std::vector<std::string>& players);

// Adds a player's Plim row from the limits of his record.
void insertPlim(Database& db, const PlayerRecord& p);
// Sets the first Plim row of `name` to the limits of `p`, adding one when he
// has none.
void storePlim(Database& db, const std::string& name, const PlayerRecord& p);
// The same for every Plim row of `name`.
void storePlimEveryRow(Database& db, const std::string& name, const PlayerRecord& p);
// For a kept statement on a qualified table: sets the first Plim row of a
// name; binds ?1 name and ?2.. the limits, as plimParams gives them.
std::string updatePlimSql(std::string_view table);
SqlParams plimParams(const PlayerRecord& p);
// For a kept statement: a player's first senior year when he has none yet;
// binds ?1 name, ?2 year.
std::string setDebutSql(std::string_view table);
// Copies Ratings to Ratings_Start: the players as the season begins.
void copyToStart(Database& db);
// Copies the players who stay into a new season (not retired, under
// contract, not a free agent, not an out-of-contract rookie), club by club,
// and their Plim rows, from the attached database `from`.
void copyStayingPlayers(Database& db, std::string_view from);
void copyPlim(Database& db, std::string_view from);

// Every row's club and name (empty when missing), by club and name.
RecordSet clubsAndNamesByName(Database& db);
// Every row's rowid (as id), club and name (empty when missing), in table order.
RecordSet idsClubsAndNames(Database& db);
// Every named row's club (empty when missing) and name, in table order.
RecordSet namedClubsAndNames(Database& db);
// Every row's club, name and overall (as a real, ov), club by club.
RecordSet clubsNamesAndOveralls(Database& db);
// Every row's rowid (as id), club and guernsey number (as n, 0 when none).
RecordSet idsClubsAndNumbers(Database& db);
void setNumber(Database& db, std::int64_t rowid, int pno);
// Writes a row's improvement codes (b, bf, c, f, ff, k, nk, r) and potential.
void setImprovement(Database& db, std::int64_t rowid, const std::array<std::int16_t, 8>& codes, double potential);
// The clubs other than the free agents, by name, and how many players they hold.
std::vector<std::string> clubsBesideFreeAgents(Database& db);
int countBesideFreeAgents(Database& db);
// A club's rows (Name, overall), in table order.
RecordSet namesAndOveralls(Database& db, const std::string& club);
// A club's names in table order.
std::vector<std::string> namesInTableOrder(Database& db, const std::string& club);
// A club's overalls (0 when missing) as reals.
std::vector<double> overallsOfClub(Database& db, const std::string& club);
// The club's players under contract who stand on its lists this season.
std::vector<std::string> listedUnderContract(Database& db, const std::string& club);
// A player's overall while he is at the club and not retired.
std::optional<double> overallAtClub(Database& db, const std::string& club, const std::string& name);
// The club's players under contract and not retired: (Name, leadership,
// overall) in table order, and (Name, DOB, leadership, overall) by leadership.
RecordSet leadershipCandidates(Database& db, const std::string& club);
RecordSet captainCandidates(Database& db, const std::string& club);
// The club's players not retired, names from last to first.
std::vector<std::string> activeNamesDescending(Database& db, const std::string& club);
// A player not retired (Name, team), or no row.
RecordSet activePlayerNamed(Database& db, const std::string& name);
// A player's DOB when he has a row.
std::optional<std::string> dobOf(Database& db, const std::string& name);
// How many of the club's rows stand on a list (one of `list::`).
int countOnList(Database& db, const std::string& club, std::string_view kind);
// The club's players signed beyond this season and not retired (Name,
// Salary, lineupType), best paid first.
RecordSet veteranCandidates(Database& db, const std::string& club);
// The club's players on its lists (Name, lineupType), by name.
RecordSet listedPlayers(Database& db, const std::string& club);
// The list a player of the club stands on; empty when he has no row.
std::string lineupTypeAt(Database& db, const std::string& club, const std::string& name);
// Veterans go back to the senior list when a year ends.
void veteransToSenior(Database& db);
// Rows for a tracking database: the start-of-season key-position count, the
// average age at 1 January of `year` and the averages of `columns`.
RecordSet startAverages(Database& db, int year, const std::vector<std::string>& columns);
// Joined with AllPlayerStats: team, Name, Media Votes, preferred pos, key pos
// by votes; and the team and name of players born after `bornAfter`, by votes.
RecordSet votesWithPositions(Database& db);
RecordSet youngByVotes(Database& db, const std::string& bornAfter);
// Moves a player to a club, off its numbers, onto its senior list.
void moveToClub(Database& db, const std::string& name, const std::string& club);
// A drafted player signs with his club on the draft's terms.
void signDraftee(Database& db, const std::string& name, const std::string& club, int contract, double salary,
                 std::string_view kind);
// A player's club, list and club at the season's start (startTeam), or no row.
RecordSet draftRow(Database& db, const std::string& name);
// Free agents and out-of-contract rookies with what the draft shows, best first.
RecordSet draftFreeAgents(Database& db);
// A club's contracted players: listed (not out, not retired), veterans, rookies.
RecordSet draftListCounts(Database& db, const std::string& club);
// Whether a name has a row other than a developer's crop row.
bool signedAnywhere(Database& db, const std::string& name);
// A player's Contract, PendingContract and PendingSalary.
RecordSet contractOf(Database& db, const std::string& name);
void setPendingContract(Database& db, const std::string& name, double salary, int years);
// The club's players on one contract and no pending one (lastYear), or on
// longer contracts and no pending one, in table order.
std::vector<std::string> resignGroup(Database& db, const std::string& club, bool lastYear);
// The club's players not retired, by name; with their first season games.
std::vector<std::string> contractNames(Database& db, const std::string& club);
RecordSet contractNamesAndGames(Database& db, const std::string& club);
// The club's players under contract and not retired, by name.
std::vector<std::string> signedNames(Database& db, const std::string& club);
// Each club's payroll (team, Pay): seniors in full, veterans half.
RecordSet payrolls(Database& db);
// Every row's team, Name, Salary and overall.
RecordSet salariesAndOveralls(Database& db);
// The club's players under contract and not retired (Name, Contract,
// Salary, Overall), by name.
RecordSet tradeGrid(Database& db, const std::string& club);
// The club's players not retired whose contract ends this year with none to
// follow, in table order.
std::vector<std::string> lapsingNames(Database& db, const std::string& club);
// Every player not retired with his club now and at the season's start
// (Name, start team, team, LineupType, Contract, PendingContract, PendingSalary).
RecordSet rollOverRows(Database& db);
void setContract(Database& db, const std::string& name, int contract, std::string_view kind);
void takePendingContract(Database& db, const std::string& name, int contract, double salary, std::string_view kind);
void endContract(Database& db, const std::string& name, std::string_view kind, const std::string& club);
// The club's payroll rows not retired (Contract, Salary, PendingContract,
// PendingSalary).
RecordSet payrollRows(Database& db, const std::string& club);
// The club's players not retired with their contracts, positions, DOB,
// Overall and LineupType, by name.
RecordSet contractList(Database& db, const std::string& club);
// Players born on this month and day (Team, Name, DOB), in table order.
RecordSet bornOn(Database& db, int month, int day);
// How many of the club's players are signed for this season or beyond it,
// on any list or only on one (`list::kRookie`, `list::kVeteran`).
int countSigned(Database& db, const std::string& club, bool thisSeason, std::optional<std::string_view> kind);
// A player's first row's pno, lineupType, contract, Salary, PendingContract, pendingSalary.
RecordSet contractRowOf(Database& db, const std::string& name);
// The club's players not retired who qualify as veterans in `seasonYear`
// (nine years since the debut, thirty at 1 January).
std::vector<std::string> veteranEligible(Database& db, const std::string& club, int seasonYear);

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

// The text a club record keeps for a group of named players (names with
// doubled apostrophes; a new club's group "ALL" is allTrainingGroupQuery).
// It is never run; the names are read back out of it.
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

// (end of section)

// ---------------------------------------------------------------------------
// What the contract, reserves and round screens show.

// A club's players not retired, by name, each with his season totals: Name,
// DOB, Height, Weight, Preferred Pos, Games, Disp, Marks, Goals, Tack, HO,
// Contract, Salary, PendingContract, PendingSalary (totals null when he has
// none).
RecordSet clubPlayersWithTotals(Database& db, const std::string& club);

// (end of section)

// ---------------------------------------------------------------------------

}  // namespace quendara::ratings
