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

// (end of section)

// ---------------------------------------------------------------------------
// Developer tools.

// (end of section)

// ---------------------------------------------------------------------------
// The career: its start, week, lists, season and records; the market: contracts, trades and drafts; start-up.

// (end of section)

// ---------------------------------------------------------------------------
// Development, training and rookie generation; matches and the statistics browser.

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
