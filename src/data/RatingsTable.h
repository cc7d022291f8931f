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

#include "data/Database.h"
#include "data/PlayerRecord.h"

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

// Sentences a club record keeps as text, so their wording never changes: the
// "ALL" training and contract groups (the club's name as it stands) and a
// contract group of named players (quotes in the names doubled).
std::string allTrainingGroupQuery(const std::string& club);
std::string allContractGroupQuery(const std::string& club);
std::string contractGroupQuery(const std::string& club, const std::vector<std::string>& players);

// The columns of a new player's row, in the order insertPlayer takes them.
const std::vector<std::string>& newPlayerColumns();
// Adds a player's row; `values` follow newPlayerColumns().
void insertPlayer(Database& db, const SqlParams& values);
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
// A tracking database's Ratings made before it kept the year gets it.
void ensureYearColumn(Database& db);

// (end of section)

// ---------------------------------------------------------------------------
// Development, training and rookie generation; matches and the statistics browser.

// (end of section)

// ---------------------------------------------------------------------------
// What the contract, reserves and round screens show.

// (end of section)

// ---------------------------------------------------------------------------

}  // namespace quendara::ratings
