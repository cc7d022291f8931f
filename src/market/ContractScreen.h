#pragma once

// What the contract screens show, read afresh for each look: the career's
// season statistics (opened read-only, closed again) and the club's roster
// file. The forms only map these rows to their columns and labels.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/records/PlayerRecord.h"
#include "market/ContractDemands.h"
#include "market/ContractFinance.h"
#include "market/ContractResign.h"
#include "market/MarketCareer.h"

namespace quendara {

// The asking tables of the user's club's listed players, this week.
std::vector<ContractDemand> contractDemands(const ContractWeek& setup);

// A contract mood's text for the screens; "N/A" outside the seven moods.
const char* contractMoodName(int mood);

// A player of the contracts grid, with his mood from the roster file.
struct ContractShownRow {
    ContractListRow contract;
    std::optional<int> mood;  // none when the roster file does not hold him
    bool lastYear = false;    // his contract's last season, nothing to follow it
};
std::vector<ContractShownRow> contractsOfClub(const MarketCareer& career, const std::string& club, double weekDate);

// The payroll of six seasons from the career's season statistics.
Payroll clubPayroll(const std::filesystem::path& careerFolder, const std::string& club);

// A season's salary slots of the club's roster file (see salarySlots).
std::vector<SalarySlot> clubSalarySlots(const std::filesystem::path& rosterFolder, const std::string& club,
                                        const std::vector<std::string>& names, int year, int baseYear,
                                        std::size_t count);

// One player's contracts, and whether he will talk about a new one.
struct ContractTalk {
    PlayerRecord player;    // blank (empty name) when the roster file does not hold him
    bool talks = false;     // his mood is better than "Prefer Another Time"
    int signedThrough = 0;  // the last season he is signed for
    std::string note;       // why there is nothing to talk about; empty when he talks
};
ContractTalk contractTalk(const std::filesystem::path& rosterFolder, const std::string& club, const std::string& name,
                          int baseYear);

// Whether the club has re-signed as many players for next season as it may.
bool resignLimitReached(const std::filesystem::path& careerFolder, const std::string& club);

// A stored salary: an amount, or what is stored in its place ("0" for none).
struct StoredSalary {
    std::optional<double> amount;
    std::string text;
};

// A player of the finances grid: his build, season totals and contracts,
// figures as stored ("0" for none).
struct FinanceListRow {
    std::string name;
    int age = 0;  // at the week's date; 0 without a birth date
    std::string height;
    std::string weight;
    std::string position;  // short name of his preferred position; empty for others
    std::string games, disposals, marks, goals, tackles, hitOuts;
    std::string contract;
    StoredSalary salary;
    std::string pendingContract;
    StoredSalary pendingSalary;
    bool lastYear = false;  // one season left and nothing pending
};

// Any club's players not retired, by name, and its payroll from `from`
// seasons after the contracts' first (calcFinance).
struct ClubFinances {
    std::vector<FinanceListRow> players;
    Payroll payroll;
};
ClubFinances clubFinances(const std::filesystem::path& careerFolder, const std::string& club, double weekDate,
                          int from = 0);

}  // namespace quendara
