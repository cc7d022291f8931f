#pragma once

// The roster table `Ratings` (with its start-of-season copy `Ratings_Start`)
// and the ability limits `Plim` beside it, as a small typed core: the
// tables' and columns' names, the list kinds and the rules such as "not
// retired", spelt once. The row itself and its mapping to a player record
// are in RosterRow.h; each feature's sentences to these tables live in that
// feature's room (MarketRatings, ListRatings, DevelopmentRatings, ...).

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

// The rule for one table of a join: "<table>.lineupType <> 'ret'".
std::string notRetiredIn(std::string_view table);

// Under contract and not retired, for a WHERE clause over `Ratings` unaliased.
std::string signedAndActive();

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

// A row read with its rowid carries it first, in this column.
inline constexpr std::string_view kRowid = "rid";

// ---------------------------------------------------------------------------
// What the rooms' sentences share.

// "INSERT INTO <table> (<columns>) VALUES (?, ...)", columns quoted.
std::string insertSql(std::string_view table, const std::vector<std::string>& columns);

// A column and the value it takes.
using ColumnValues = std::vector<std::pair<std::string, SqlValue>>;

// "a = ?, b = ?" for the columns, their values added to `params`.
std::string assignments(const ColumnValues& values, SqlParams& params);

// The first column of every row as text (a null as "", or left out when
// `skipNull`).
std::vector<std::string> firstColumn(RecordSet rs, bool skipNull = false);

// The columns for a SELECT over `table`, each one it holds, quoted and
// joined by ", "; a column it lacks is a DatabaseError naming it (a quoted
// name SQLite does not know would read as a text constant). A missing table
// is left for the statement to report.
std::string selectList(Database& db, std::string_view table, const std::vector<std::string>& columns);

// A column of the current row as text; "" when null.
std::string textOr(const RecordSet& rs, int column);

// The text with each apostrophe doubled, for a sentence kept as text.
std::string doubledApostrophes(const std::string& text);

// Adds a player's Plim row from the limits of his record.
void insertPlim(Database& db, const PlayerRecord& p);

// ---------------------------------------------------------------------------
// The roster list upkeep's reads (this room).

// How many of the club's players are signed for this season or beyond it,
// on any list or only on one (`list::kRookie`, `list::kVeteran`).
int countSigned(Database& db, const std::string& club, bool thisSeason, std::optional<std::string_view> kind);

// A player's number, list and contracts as stored (rows written elsewhere may
// hold nulls or texts; the reader decides what they count as).
struct ContractRow {
    SqlValue pno;
    SqlValue lineupType;
    SqlValue contract;
    SqlValue salary;
    SqlValue pendingContract;
    SqlValue pendingSalary;
};

// A player's first row, when he has one.
std::optional<ContractRow> contractRowOf(Database& db, const std::string& name);

// The club's players not retired who qualify as veterans in `seasonYear`
// (nine years since the debut, thirty at 1 January).
std::vector<std::string> veteranEligible(Database& db, const std::string& club, int seasonYear);

}  // namespace quendara::ratings
