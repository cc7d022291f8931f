#pragma once

// A club's money under the salary cap: the salaries it has committed each
// season, the room the cap leaves, the average room per free list place,
// and the salary slots of a season.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/records/TeamList.h"

namespace quendara {

class Database;

// Salaries committed and players under contract per season: entry i is
// season baseYear + i - 1, for i 1..6.
struct Payroll {
    std::array<double, 7> byYear{};
    std::array<int, 7> signedByYear{};
};
// `from` moves entry 1 on to a later season: entry i is then season
// baseYear + from + i - 1 (a season ended whose contracts have not yet
// rolled over).
Payroll calcFinance(Database& seasonStats, const std::string& club, int from = 0);

// What the cap leaves a club that has `committed` in salaries; below 0 when
// the club is over the cap. Every cap check is made on this room.
double capRoom(double salaryCap, double committed);

// List places the average free cap shares the room among.
inline constexpr int kCapListPlaces = 44;

// (cap - committed) / (44 - signed) as "###,###,###"; "0" with 44 signed.
std::string averageFreeCap(double salaryCap, double committed, int signedPlayers);

struct SalarySlot {
    std::string name;
    std::string salary;  // empty slot: both empty
};

// Slot k for names[k] when he is under contract in `year`: his salary while
// his contract runs, then his pending salary. Seasons count from baseYear.
std::vector<SalarySlot> salarySlots(const TeamListFile& list, const std::vector<std::string>& names, int year,
                                    int baseYear, std::size_t slots);

// Whole years from the birth date (ISO text) to `date`; 0 for no date.
int ageAt(const std::string& dobIso, double date);

// One of a club's players as the contracts grid lists him: his contract,
// the one waiting to follow it, his positions, age and overall.
struct ContractListRow {
    std::string name;
    int contract = 0;  // seasons left
    double salary = 0;
    int pendingContract = 0;
    double pendingSalary = 0;
    std::string positions[3];  // preferred, secondary, third, as stored
    bool keyPosition = false;
    std::optional<int> age;  // to the nearest year at weekDate; none without a birth date
    double overall = 0;
    std::string lineupType;
};

// The club's players not retired, by name, from the career's season
// statistics; an empty value reads as 0 (or no).
std::vector<ContractListRow> clubContractRows(Database& seasonStats, const std::string& club, double weekDate);

// Short position names: "Forward Fifty" -> "FF" ... "Ruck" -> "R"; other
// texts as they stand when `keepOthers`, else empty.
std::string shortPosition(const std::string& position, bool keepOthers);

}  // namespace quendara

namespace quendara {

// The text kept for a contract group of these players (names quoted with
// doubled apostrophes); only its names are ever read back.
std::string contractGroupQuery(const std::string& club, const std::vector<std::string>& players);

}  // namespace quendara
