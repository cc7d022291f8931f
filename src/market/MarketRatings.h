#pragma once

// The market's sentences to the roster table: contracts, payrolls, trades and drafts.
// Each function takes the database it works on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/Database.h"
#include "market/Draft.h"

namespace quendara::marketratings {

// Sentences a club record keeps as text, so their wording never changes: the
// "ALL" training and contract groups (the club's name as it stands) and a
// contract group of named players (quotes in the names doubled).
// A contract group's columns, as a club record has always kept them.
inline constexpr std::string_view kContractGroupColumns =
    "SELECT Ratings.Name, Ratings.Contract as Yr, Ratings.Salary as SalYr, Ratings.PendingContract as PYr, "
    "Ratings.PendingSalary as PSalYr, Ratings.[Preferred Pos] as Pos1, Ratings.[Secondary Pos] as Pos2, "
    "Ratings.[Third Pos] as Pos3, Ratings.[Key Pos] as KP, Ratings.DOB, Ratings.Overall as Ov, LineupType as ";

std::string contractGroupQuery(const std::string& club, const std::vector<std::string>& players);

// Moves a player to a club, off its numbers, onto its senior list.
void moveToClub(Database& db, const std::string& name, const std::string& club);

// A drafted player signs with his club on the draft's terms.
void signDraftee(Database& db, const std::string& name, const std::string& club, int contract, double salary,
                 std::string_view kind);

// A player's club, list and club at the season's start, when he has a row.
struct DraftRow {
    std::string team;
    std::optional<std::string> lineupType;  // none when not stored
    std::optional<std::string> startTeam;   // none when he has no start row
};
std::optional<DraftRow> draftRow(Database& db, const std::string& name);

// Free agents and out-of-contract rookies with what the draft shows, best
// first (ages left for the caller's date).
std::vector<DraftFreeAgent> draftFreeAgents(Database& db);

// A club's contracted players: listed (not out, not retired), veterans, rookies.
DraftListCounts draftListCounts(Database& db, const std::string& club);

// Whether a name has a row other than a developer's crop row.
bool signedAnywhere(Database& db, const std::string& name);

// A player's contract and pending contract (pending ones 0 when not stored), when he has a row.
struct ContractYears {
    int contract = 0;
    int pendingContract = 0;
    double pendingSalary = 0;
};
std::optional<ContractYears> contractOf(Database& db, const std::string& name);
void setPendingContract(Database& db, const std::string& name, double salary, int years);

// The club's players on one contract and no pending one (lastYear), or on
// longer contracts and no pending one, in table order.
std::vector<std::string> resignGroup(Database& db, const std::string& club, bool lastYear);

// The club's players not retired, by name; with their first season games.
std::vector<std::string> contractNames(Database& db, const std::string& club);
struct NameAndGames {
    std::string name;
    std::optional<int> games;  // none when he has no AllPlayerStats row
};
std::vector<NameAndGames> contractNamesAndGames(Database& db, const std::string& club);

// The club's players under contract and not retired, by name.
std::vector<std::string> signedNames(Database& db, const std::string& club);

// Each club's payroll: seniors in full, veterans half (0 when none).
struct ClubPayroll {
    std::string club;
    double pay = 0;
};
std::vector<ClubPayroll> payrolls(Database& db);

// A player's club, name, contract, salary and overall.
struct PlayerTerms {
    std::string club;
    std::string name;
    int contract = 0;
    double salary = 0;
    double overall = 0;
    // Signed for next season as the list count has it: a contract beyond
    // this season or one to follow it.
    bool signedNext = false;
};

// Every row's club, name, salary, overall and whether he is signed for next
// season (contract not read).
std::vector<PlayerTerms> salariesAndOveralls(Database& db);

// The club's players under contract and not retired, by name (club not read).
std::vector<PlayerTerms> tradeGrid(Database& db, const std::string& club);

// The club's players not retired whose contract ends this year with none to
// follow, in table order.
std::vector<std::string> lapsingNames(Database& db, const std::string& club);

// Every player not retired with his club now and at the season's start
// (missing texts as "", missing numbers as 0), in table order.
struct RollOverRow {
    std::string name, startTeam, team, lineupType;
    int contract = 0;
    int pending = 0;
    double pendingSalary = 0;
};
std::vector<RollOverRow> rollOverRows(Database& db);
void setContract(Database& db, const std::string& name, int contract, std::string_view kind);
void takePendingContract(Database& db, const std::string& name, int contract, double salary, std::string_view kind);
void endContract(Database& db, const std::string& name, std::string_view kind, const std::string& club);

// The club's payroll rows not retired (missing values as 0).
struct PayrollRow {
    int contract = 0;
    double salary = 0;
    int pendingContract = 0;
    double pendingSalary = 0;
};
std::vector<PayrollRow> payrollRows(Database& db, const std::string& club);

// A player's contract and list, an empty value read as 0 or "".
struct ContractEntry {
    std::string name;
    int contract = 0;
    double salary = 0;
    int pendingContract = 0;
    double pendingSalary = 0;
    std::string positions[3];  // preferred, secondary, third, as stored
    std::string keyPos;        // as stored: -1/0, or the words of older lists
    std::string dob;
    double overall = 0;
    std::string lineupType;
};

// The club's players not retired, by name.
std::vector<ContractEntry> contractList(Database& db, const std::string& club);

// A player with his season totals, each value as stored (so a grid can show
// whole numbers, reals and texts as they are; totals null when he has none).
struct PlayerWithTotals {
    std::string name;
    SqlValue dob, height, weight, preferredPos;
    SqlValue games, disposals, marks, goals, tackles, hitOuts;
    SqlValue contract, salary, pendingContract, pendingSalary;
};

// A club's players not retired, by name, each with his season totals.
std::vector<PlayerWithTotals> clubPlayersWithTotals(Database& db, const std::string& club);

}  // namespace quendara::marketratings
