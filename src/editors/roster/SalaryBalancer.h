#pragma once

// The salary cap balancer: gives every player of a club a salary so that
// the payroll follows a fixed shape under a cap (top three, next seven,
// next ten, the following fourteen, then a flat amount), each group's
// salaries spread by variations that sum to zero.

#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

class Random;

// What the form's boxes hold, as typed.
struct SalaryInputs {
    std::string cap = "6000000";
    std::string capPercent = "100";
    std::string variation = "20";
    std::string rookieMin = "50000";
    bool setRookiesMin = false;
    bool randomYears = false;
};

// The inputs checked as numbers, before any row changes.
struct SalaryPlan {
    double cap = 0;
    double capPercent = 0;
    int variation = 0;
    double rookieMin = 0;
    bool setRookiesMin = false;
    bool randomYears = false;
    // As typed, for the refusals that quote them.
    SalaryInputs typed;
};
// Throws RosterEditError naming the box that holds no fitting number.
SalaryPlan checkSalaryInputs(const SalaryInputs& inputs);

// Variations in percent of one group, entries 0..size-1: pairs +r, -r and a
// last odd entry taking its +r from the two before it, so the group sums to
// zero. A drawn value of any size (1 too) counts as filled.
std::vector<double> createCuts(Random& random, int size, int variation);

struct SalaryRow {
    std::string name;
    double overall = 0;
    double salary = 0;
};

// Fewest players a club needs: the rest group then has two entries and a
// divisor above zero.
inline constexpr int kFewestSalaryPlayers = 22;
// Every player after the 34th earns this.
inline constexpr double kFlatSalary = 55000;

class SalaryBalancer {
public:
    // `slotFolder` is lists/<list>/.
    explicit SalaryBalancer(std::filesystem::path slotFolder);

    // The clubs in proper case, ordered by name.
    std::vector<std::string> clubs() const;
    // The club's players by salary, highest first.
    std::vector<SalaryRow> showTeam(const std::string& club) const;
    static double totalSalary(const std::vector<SalaryRow>& rows);

    // Sets the salaries (and contract years when asked) of one club, or of
    // every club, in one transaction. A club under 22 players, or a salary
    // off the editors' scale, is refused by name before anything is written.
    void balanceSalary(const std::string& club, const SalaryPlan& plan, Random& random);
    void balanceAll(const SalaryPlan& plan, Random& random);

private:
    std::filesystem::path db_;
};

}  // namespace quendara
