#include "editors/roster/SalaryBalancer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/ListRules.h"
#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "editors/roster/RosterEditing.h"
#include "editors/roster/RosterRatings.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Shares of the cap in percent.
constexpr double kTopShare = 19;
constexpr double kSecondShare = 26;
constexpr double kThirdShare = 26;
constexpr double kRestShare = 29;

struct Player {
    std::int64_t rowid = 0;
    std::string name;
    std::string lineupType;
};

// A player's new salary, and contract years when drawn.
struct Planned {
    double salary = 0;
    std::optional<int> years;
    bool rookieMin = false;  // the rookie minimum, not a share of the cap
};

std::vector<Player> clubPlayers(Database& db, const std::string& club) {
    std::vector<Player> out;
    for (const rosterratings::ClubPlayer& p : rosterratings::clubBestFirst(db, club)) {
        out.push_back({p.rowid, p.name, p.lineupType});
    }
    return out;
}

void refuseSmallClub(const std::string& club, std::size_t players) {
    if (players < static_cast<std::size_t>(kFewestSalaryPlayers)) {
        throw RosterEditError("The club " + club + " has " + std::to_string(players) +
                              " players; the salary balancer needs at least " + std::to_string(kFewestSalaryPlayers) +
                              ". Nothing was changed.");
    }
}

std::vector<Planned> planSalaries(const std::vector<Player>& players, const SalaryPlan& plan, Random& random) {
    const int lastPosition = static_cast<int>(players.size()) - 1;
    double top = kTopShare;
    double second = kSecondShare;
    double third = kThirdShare;
    double rest = kRestShare;
    if (lastPosition < 38) {
        const double b = 1.5 * (38 - lastPosition);
        top += b / 3;
        second += b / 3;
        third += b / 3;
        rest -= b;
    }
    // The rest group pays the 21st to the 34th player at most. Its cuts are
    // drawn for those rows alone, so that they add up to zero over what is
    // paid, and its share is split by no fewer rows than it pays, else a
    // small club is paid past its cap. A club of 36 or more keeps its
    // larger divisor: the flat amount pays its players after the 34th.
    const int restPaid = std::min(lastPosition, 33) - 19;
    const std::vector<double> topCuts = createCuts(random, 3, plan.variation);
    const std::vector<double> secondCuts = createCuts(random, 7, plan.variation);
    const std::vector<double> thirdCuts = createCuts(random, 10, plan.variation);
    const std::vector<double> restCuts = createCuts(random, restPaid, plan.variation);
    const double pool = plan.cap * plan.capPercent / 100;
    const double d = std::max(lastPosition > 37 ? 18 : lastPosition - 20, restPaid);
    std::vector<Planned> out;
    for (std::size_t k = 0; k < players.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        double salary = 0;
        const bool rookieMin = plan.setRookiesMin && players[k].lineupType == ratings::list::kRookie;
        if (rookieMin) {
            salary = plan.rookieMin;
        } else if (i <= 3) {
            salary = pool * (top / 3) / 100 * (100 - topCuts[static_cast<std::size_t>(i - 1)]) / 100;
        } else if (i <= 10) {
            salary = pool * (second / 7) / 100 * (100 - secondCuts[static_cast<std::size_t>(i - 4)]) / 100;
        } else if (i <= 20) {
            salary = pool * (third / 10) / 100 * (100 - thirdCuts[static_cast<std::size_t>(i - 11)]) / 100;
        } else if (i <= 34) {
            salary = (100 - restCuts[static_cast<std::size_t>(i - 21)]) / 100 * pool * (rest / d) / 100;
        } else {
            salary = kFlatSalary;
        }
        // Whole dollars, halves to even: the editors list salaries as whole
        // numbers. Not through an int, which would cap a salary off the
        // scale at its own limit.
        Planned planned{std::nearbyint(salary), std::nullopt, rookieMin};
        if (plan.randomYears) {
            planned.years = planned.salary == plan.rookieMin ? 2 : random.random(3, 1);
        }
        out.push_back(planned);
    }
    return out;
}

// Every salary must be one the editors keep; the first off the scale is
// refused by name, with the boxes it came from as typed, before anything
// is written.
void refuseOffScale(const std::string& club, const std::vector<Player>& players, const std::vector<Planned>& planned,
                    const SalaryPlan& plan) {
    for (std::size_t k = 0; k < players.size(); ++k) {
        if (onSalaryScale(planned[k].salary)) continue;
        const std::string from = planned[k].rookieMin ? " as the rookie minimum \"" + plan.typed.rookieMin + "\""
                                                      : " under the salary cap \"" + plan.typed.cap + "\" at \"" +
                                                            plan.typed.capPercent + "\" %";
        throw RosterEditError(players[k].name + " of the " + club + " would earn " + moneyText(planned[k].salary) +
                              from + ", off the salary scale of " + salaryScaleText() +
                              ": change the salary cap, its % or the rookie minimum. Nothing was changed.");
    }
}

void writeSalaries(Database& db, const std::vector<Player>& players, const std::vector<Planned>& planned) {
    for (std::size_t k = 0; k < players.size(); ++k) {
        ratings::ColumnValues values{{std::string(ratings::col::kSalary), planned[k].salary}};
        if (planned[k].years) values.emplace_back(ratings::col::kContract, *planned[k].years);
        rosterratings::updateRowAt(db, ratings::kTable, players[k].rowid, values);
    }
}

}  // namespace

SalaryPlan checkSalaryInputs(const SalaryInputs& in) {
    SalaryPlan plan;
    plan.cap = checkedNumber(in.cap, "The salary cap");
    plan.capPercent = checkedNumber(in.capPercent, "The % of the cap");
    // A cut over 100 % would make a salary negative.
    plan.variation = checkedWhole(in.variation, "The variation", 0, 100);
    plan.rookieMin = checkedNumber(in.rookieMin, "The rookie minimum");
    if (plan.cap < 0 || plan.capPercent < 0 || plan.rookieMin < 0) {
        throw RosterEditError("The salary cap, its % and the rookie minimum cannot be negative.");
    }
    plan.setRookiesMin = in.setRookiesMin;
    plan.randomYears = in.randomYears;
    plan.typed = in;
    return plan;
}

std::vector<double> createCuts(Random& random, int size, int variation) {
    std::vector<double> cuts(static_cast<std::size_t>(std::max(size, 0)), 0.0);
    std::vector<bool> filled(cuts.size(), false);
    for (std::size_t a = 0; a < cuts.size();) {
        const double r = random.random(variation, 0);
        cuts[a] = r;
        filled[a] = true;
        if (a + 1 == cuts.size()) {
            // The last odd entry: its partners are the two before it.
            if (a >= 1) cuts[a - 1] -= r / 2;
            if (a >= 2) cuts[a - 2] -= r / 2;
            ++a;
        } else {
            cuts[a + 1] = -r;
            filled[a + 1] = true;
            a += 2;
        }
    }
    return cuts;
}

SalaryBalancer::SalaryBalancer(fs::path slotFolder) : db_(slotDatabase(slotFolder)) {}

std::vector<std::string> SalaryBalancer::clubs() const {
    Database db(db_, OpenMode::ReadOnly);
    std::vector<std::string> out;
    for (const std::string& club : rosterratings::clubsByName(db)) {
        out.push_back(properCase(club));
    }
    return out;
}

std::vector<SalaryRow> SalaryBalancer::showTeam(const std::string& club) const {
    Database db(db_, OpenMode::ReadOnly);
    std::vector<SalaryRow> out;
    for (const rosterratings::ClubPlayer& p : rosterratings::clubBySalary(db, club)) {
        out.push_back({p.name, p.overall.value_or(0), p.salary.value_or(0)});
    }
    return out;
}

double SalaryBalancer::totalSalary(const std::vector<SalaryRow>& rows) {
    double total = 0;
    for (const SalaryRow& r : rows) {
        total += cint(r.salary);
    }
    return total;
}

void SalaryBalancer::balanceSalary(const std::string& club, const SalaryPlan& plan, Random& random) {
    Database db(db_);
    const std::vector<Player> players = clubPlayers(db, club);
    refuseSmallClub(club, players.size());
    const std::vector<Planned> planned = planSalaries(players, plan, random);
    refuseOffScale(club, players, planned, plan);
    Transaction t = db.transaction();
    writeSalaries(db, players, planned);
    t.commit();
}

void SalaryBalancer::balanceAll(const SalaryPlan& plan, Random& random) {
    Database db(db_);
    std::vector<std::pair<std::string, std::vector<Player>>> all;
    for (const std::string& club : clubs()) {
        all.emplace_back(club, clubPlayers(db, club));
        refuseSmallClub(club, all.back().second.size());
    }
    std::vector<std::vector<Planned>> planned;
    for (const auto& [club, players] : all) {
        planned.push_back(planSalaries(players, plan, random));
        refuseOffScale(club, players, planned.back(), plan);
    }
    Transaction t = db.transaction();
    for (std::size_t c = 0; c < all.size(); ++c) {
        writeSalaries(db, all[c].second, planned[c]);
    }
    t.commit();
}

}  // namespace quendara
