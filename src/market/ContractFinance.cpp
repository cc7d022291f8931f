/*
 * Adds up what a club owes its players season by season and sets it against the cap. The payroll,
 * the salary slots and the contract rows share one reading of a player: his current contract runs
 * first, and the pending one follows directly with its own salary. Payroll and contract rows come
 * from the season statistics, the slots from a roster list already read.
 */
#include "market/ContractFinance.h"

#include <algorithm>
#include <cmath>

#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Position.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "market/MarketRatings.h"

namespace quendara {

// With 2 seasons left and 3 pending, entries 1 and 2 get the salary and 3 to 5 the pending one.
// With `from` 1 the first season falls out and each later one moves down an entry.
Payroll calcFinance(Database& seasonStats, const std::string& club, int from) {
    Payroll p;
    // Contract season j (1-based) is entry j - from.
    auto add = [&p, from](int j, double salary) {
        const int i = j - from;
        if (i < 1 || i > 6) return;
        p.byYear[static_cast<std::size_t>(i)] += salary;
        ++p.signedByYear[static_cast<std::size_t>(i)];
    };
    for (const marketratings::PayrollRow& row : marketratings::payrollRows(seasonStats, club)) {
        const int contract = row.contract;
        const int pending = row.pendingContract;
        for (int j = 1; j <= std::min(contract, 6 + from); ++j) add(j, row.salary);
        for (int j = std::max(1, contract + 1); j <= contract + pending && j < 7 + from; ++j) add(j, row.pendingSalary);
    }
    return p;
}

double capRoom(double salaryCap, double committed) { return salaryCap - committed; }

std::string averageFreeCap(double salaryCap, double committed, int signedPlayers) {
    // A full list has no free place to share the room among, and the division below would be by
    // zero.
    if (signedPlayers == kCapListPlaces) return moneyText(0);
    return moneyText(capRoom(salaryCap, committed) / (kCapListPlaces - signedPlayers));
}

std::vector<SalarySlot> salarySlots(const TeamListFile& list, const std::vector<std::string>& names, int year,
                                    int baseYear, std::size_t slots) {
    std::vector<SalarySlot> result(slots);
    for (std::size_t k = 0; k < names.size() && k < slots; ++k) {
        const PlayerRecord p = getPlayerFromList(list, names[k]);
        // A skipped player leaves his slot empty, so slot k still belongs to names[k]. From base
        // year 2010 with 2 seasons and 1 pending, 2010 and 2011 show the salary, 2012 the pending
        // one and 2013 nothing.
        if (p.name.empty() || year >= baseYear + p.contract + p.pendingContract) continue;
        const double salary = year < baseYear + p.contract ? p.salary : p.pendingSalary;
        result[k] = {p.name, moneyText(salary)};
    }
    return result;
}

int ageAt(const std::string& dobIso, double date) {
    const auto dob = oleFromIso(dobIso);
    if (!dob || *dob == kEmptyDate) return 0;
    const CivilDate b = civilFromOle(*dob);
    const CivilDate d = civilFromOle(date);
    int age = d.y - b.y;
    // Month and day compare as one number: born on 20 June (620) and asked on 1 March (301), his
    // birthday is still to come, so a year comes off.
    if (b.m * 100 + b.d > d.m * 100 + d.d) --age;
    return age;
}

std::vector<ContractListRow> clubContractRows(Database& seasonStats, const std::string& club, double weekDate) {
    std::vector<ContractListRow> rows;
    for (marketratings::ContractEntry& e : marketratings::contractList(seasonStats, club)) {
        ContractListRow row;
        row.name = std::move(e.name);
        row.contract = e.contract;
        row.salary = e.salary;
        row.pendingContract = e.pendingContract;
        row.pendingSalary = e.pendingSalary;
        for (int k = 0; k < 3; ++k) row.positions[k] = std::move(e.positions[k]);
        // Stored as -1/0, or as the words of older lists.
        row.keyPosition = !(e.keyPos.empty() || e.keyPos == "0" || e.keyPos == "False");
        if (const auto dob = oleFromIso(e.dob); dob && *dob != kEmptyDate) {
            // Rounds to the nearest year, unlike ageAt: 294 months is 24.5 years and gives 25.
            row.age = static_cast<int>(std::floor(dateDiffMonths(*dob, weekDate + 2) / 12.0 + 0.5));
        }
        row.overall = e.overall;
        row.lineupType = std::move(e.lineupType);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string shortPosition(const std::string& position, bool keepOthers) {
    if (const auto p = parsePosition(position)) return std::string(positionCode(*p));
    return keepOthers ? position : std::string();
}

std::string contractGroupQuery(const std::string& club, const std::vector<std::string>& players) {
    return marketratings::contractGroupQuery(club, players);
}

}  // namespace quendara
