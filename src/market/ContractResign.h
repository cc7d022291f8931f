#pragma once

// Re-signing: the computer clubs' weekly turn, the acceptance chance, the
// list limit and the cap, and the one operation that records a new
// contract (as the player's pending contract) for the user and computer.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/db/PendingFiles.h"
#include "market/ContractDemands.h"
#include "market/MarketCareer.h"

namespace quendara {

class Database;
class Random;

// Players a club may have under contract for next season by re-signing.
inline constexpr int kResignLimit = 36;
// A re-signing is refused once the season its contract ends has this much
// committed over the cap.
inline constexpr double kResignCapMargin = 500000;
// "Already Waiting on New Contract": a signed player negotiates no more.
inline constexpr std::int16_t kMoodWaitingForContract = 6;

// Percent chance (0..18 with the defaults) that the player accepts a
// contract whose last season already has `payroll` committed.
int calcResignChance(int contractValue, double payroll, int length, double salaryCap, double resignAcceptScale);

// The lengths 1..5 to try, highest chance first, the shorter first on ties;
// lengths with chance 0 are left out.
std::vector<int> lengthsByChance(const std::array<int, 6>& chanceByLength);

// One computer re-signing, as the summary and Resign_log show it.
struct ResignEntry {
    std::string name;
    std::string team;
    std::string text;  // "Years: <u> Salary/Yr: <s>"
};
std::string resignText(int years, std::int32_t salary);
// By club, ascending; one club's signings keep their order.
void sortByTeam(std::vector<ResignEntry>& entries);

// The computer clubs' turn of a week as one unit: its rows in one
// transaction with a mark that it is done and the list of its files, which
// are written after the commit. The week sets it; unset, each signing
// commits and writes its files at once, as the user's do.
struct ContractTurn {
    // True when this week's turn committed before: its listed files are
    // then written and nobody is signed again.
    std::function<bool(Database& stats)> done;
    // Inside the turn's transaction: marks it done and lists its files.
    std::function<void(Database& stats, const std::vector<FileToWrite>& files)> list;
    // After the commit: writes the listed files.
    std::function<void(Database& stats)> write;
    // The club's record file with `names` taken off its re-sign order.
    std::function<FileToWrite(const std::string& club, const std::vector<std::string>& names)> priorityWithout;
};

// The career root holds history/; empty club names are skipped.
struct ContractWeek : MarketCareer {
    std::filesystem::path gameFolder;  // data/careerStats.mdb
    bool simRestOfWeek = false;
    DemandWeek week;
    double salaryCap = 6000000;
    double resignAcceptScale = 0.2;
    double rookieListFactor = 0.7;
    // The club's stored re-sign order (entry 0 blank) and the removal of a
    // signed name from it; the club record lives above this layer.
    std::function<std::vector<std::string>(const std::string& club)> resignOrder;
    std::function<void(const std::string& club, const std::string& name)> dropFromPriority;
    std::optional<ContractTurn> turn;  // for ai_contracts
};

// Records the new contract ending with season `endYear`: Ratings and, for a
// computer signing (`log` set), its Resign_log row in one transaction;
// then the roster record (pending contract, mood 6) and the priority list.
// A player whose Ratings row already holds a pending contract is not signed
// again (a redone step): his files are brought in line and false returned.
bool signPlayer(const ContractWeek& setup, const std::string& club, const std::string& name, int endYear,
                std::int32_t salary, const std::optional<ResignEntry>& log);

// The computer's turn for every club (the user's too with simRestOfWeek).
// `progress` gets each club's position as it is done.
std::vector<ResignEntry> ai_contracts(const ContractWeek& setup, Random& random,
                                      const std::function<void(int club, int clubs)>& progress = {});

// The week's computer re-signings from Resign_log (this phase and round),
// in signing order.
std::vector<ResignEntry> weekResignings(const std::filesystem::path& careerFolder, SeasonPhase phase, int round);

}  // namespace quendara
