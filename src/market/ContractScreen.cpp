/*
 * Gathers what the contract screens show from the season statistics and the roster files, without
 * changing either. Database values become display rows, where a missing figure turns into "0" and
 * a salary keeps its number when it has one. Moods and a player's readiness to talk come from the
 * roster record, while payrolls and the re-sign count come from the database. Each call opens what
 * it needs and keeps nothing for the next one.
 */
#include "market/ContractScreen.h"

#include <algorithm>
#include <string>

#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/db/Database.h"
#include "data/db/DevelopmentTables.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterListUpkeep.h"
#include "data/records/TeamList.h"
#include "market/MarketRatings.h"

namespace quendara {

const char* contractMoodName(int mood) {
    return mood >= 0 && mood < static_cast<int>(moodTexts.size()) ? moodTexts[static_cast<std::size_t>(mood)].data()
                                                                  : "N/A";
}

namespace fs = std::filesystem;

namespace {

// Moods below this one talk about a new contract.
constexpr int kPreferAnotherTime = 3;

// A figure as the finances grid shows it: "0" for none, a real in its
// shortest form.
std::string figure(const SqlValue& v) {
    if (v.isNull()) return "0";
    if (v.type() == SqlValue::Type::Real) return vbStr(v.toDouble());
    return v.toText();
}

// Exactly one half is filled. A stored 250000 gives the amount and an empty text; null gives no
// amount and "0"; a stored text is passed on unchanged.
StoredSalary storedSalary(const SqlValue& v) {
    if (!v.isNull() && v.type() != SqlValue::Type::Text) return {v.toDouble(), {}};
    return {std::nullopt, figure(v)};
}

// The career's seasonStats.mdb under its current/ folder.
fs::path contractStatsDb(const fs::path& careerFolder) {
    return pathNoCase(pathNoCase(careerFolder, kDataFolder), kSeasonStatsDb);
}

std::string textOrEmpty(const SqlValue& v) { return v.isNull() ? std::string() : v.toText(); }

FinanceListRow financeRow(const marketratings::PlayerWithTotals& p, double weekDate) {
    FinanceListRow r;
    r.name = p.name;
    r.age = ageAt(textOrEmpty(p.dob), weekDate);
    r.height = figure(p.height);
    r.weight = figure(p.weight);
    r.position = shortPosition(textOrEmpty(p.preferredPos), false);
    r.games = figure(p.games);
    r.disposals = figure(p.disposals);
    r.marks = figure(p.marks);
    r.goals = figure(p.goals);
    r.tackles = figure(p.tackles);
    r.hitOuts = figure(p.hitOuts);
    r.contract = figure(p.contract);
    r.salary = storedSalary(p.salary);
    r.pendingContract = figure(p.pendingContract);
    r.pendingSalary = storedSalary(p.pendingSalary);
    // Compares the shown figures, so a null pending contract, already "0" by now, counts as
    // nothing pending.
    r.lastYear = r.contract == "1" && r.pendingContract == "0";
    return r;
}

}  // namespace

std::vector<ContractDemand> contractDemands(const ContractWeek& setup) {
    Database db(setup.store, contractStatsDb(setup.careerFolder), OpenMode::ReadOnly);
    return getContractInfo(db, setup.rosterFolder, setup.userClub, setup.week,
                           LastSeasonGames::load(setup.careerRoot, setup.gameFolder, setup.week.seasonYear,
                                                 setup.week.startYear, setup.store));
}

std::vector<ContractShownRow> contractsOfClub(const MarketCareer& career, const std::string& club, double weekDate) {
    std::vector<ContractListRow> rows;
    {
        Database db(career.store, contractStatsDb(career.careerFolder), OpenMode::ReadOnly);
        rows = clubContractRows(db, club, weekDate);
    }
    const TeamListFile list = readTeamList(career.store, career.rosterFolder, club);
    std::vector<ContractShownRow> shown;
    shown.reserve(rows.size());
    for (ContractListRow& r : rows) {
        ContractShownRow s;
        const PlayerRecord p = getPlayerFromList(list, r.name);
        // A blank record means the roster does not hold the player, and his mood stays unset
        // instead of showing as mood 0.
        if (!p.name.empty()) s.mood = p.mood;
        // Has to come before the move below, which hands the row's contents over to the result.
        s.lastYear = r.contract == 1 && r.pendingContract == 0;
        s.contract = std::move(r);
        shown.push_back(std::move(s));
    }
    return shown;
}

Payroll clubPayroll(const fs::path& careerFolder, const std::string& club) {
    Database db(contractStatsDb(careerFolder), OpenMode::ReadOnly);
    return calcFinance(db, club);
}

std::vector<SalarySlot> clubSalarySlots(const fs::path& rosterFolder, const std::string& club,
                                        const std::vector<std::string>& names, int year, int baseYear,
                                        std::size_t count) {
    return salarySlots(readTeamList(nullptr, rosterFolder, club), names, year, baseYear, count);
}

ContractTalk contractTalk(const fs::path& rosterFolder, const std::string& club, const std::string& name,
                          int baseYear) {
    ContractTalk t;
    t.player = readListPlayer(nullptr, rosterFolder, club, name);
    const PlayerRecord& p = t.player;
    t.talks = !p.name.empty() && p.mood < kPreferAnotherTime;
    // With a base year of 2030, two seasons left and three pending, he is signed through 2030 + 5
    // - 1 = 2034. With no seasons at all the result is the year before the base year; the max
    // stops a negative contract from pushing it back further.
    t.signedThrough = baseYear + std::max(0, p.contract + p.pendingContract) - 1;
    // A player who has just signed waits for his contract; any other is not
    // in the mood.
    if (t.talks || p.name.empty()) {
        t.note.clear();
    } else if (p.mood == kMoodWaitingForContract && p.pendingContract > 0) {
        t.note = "He has signed a new contract to the end of " + std::to_string(t.signedThrough) +
                 ": there is nothing more to talk about.";
    } else {
        t.note = "He will not talk about a new contract in his mood: try again another week.";
    }
    return t;
}

bool resignLimitReached(const fs::path& careerFolder, const std::string& club) {
    // Uses the same count and limit as ai_contracts, so the user's club and the computer clubs are
    // held to one rule.
    return countListPlayers(careerFolder, club, false) >= kResignLimit;
}

ClubFinances clubFinances(const fs::path& careerFolder, const std::string& club, double weekDate, int from) {
    // The player rows and the payroll are read over one connection; `from` shifts only the
    // payroll, not the list of players.
    Database db(contractStatsDb(careerFolder), OpenMode::ReadOnly);
    ClubFinances f;
    for (const marketratings::PlayerWithTotals& p : marketratings::clubPlayersWithTotals(db, club))
        f.players.push_back(financeRow(p, weekDate));
    f.payroll = calcFinance(db, club, from);
    return f;
}

}  // namespace quendara
