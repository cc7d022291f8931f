#pragma once

// The year end's retirements: every club's players decide by potential and
// overall whether they retire; the ones who do are marked "ret" in Ratings
// and logged in Retire_log. Roster files keep them: the new season's lists
// act on the mark.

#include <functional>
#include <string>
#include <vector>

#include "career/week/WeekTaskTable.h"

namespace quendara {

class CareerStore;

class Random;

struct Retiree {
    std::string club;
    std::string name;
    std::string age;  // whole months to the week's date / 12, "###0"
};

// True when a player of this potential and overall (0..100) retires. Draws
// random(100, 1) as the chance table needs: none for "always" and "never",
// two in the band above 30 up to 35.
bool hasRetired(double potential, float overall, Random& random);

// The retirements of every club, in club order and, within a club, by name
// from Z to A. Players already retired are not drawn again, nor players
// missing from their club's roster file. Nothing is written.
std::vector<Retiree> runRetire(const CareerState& state, Random& random, CareerStore* store = nullptr);

// Marks each retiree "ret" and logs him, with the year's mark, in one
// transaction of both databases. A retiree without a Ratings row is passed
// over. Does nothing once this year's retirements are stored.
void saveRetire(const CareerState& state, const std::vector<Retiree>& retirees);
bool retirementsStored(const CareerState& state);

// The retirements last logged: this season's log, or once the new season
// has emptied it, the log kept in last year's archive. In log order, each
// with his age at the week's date (empty when Ratings has no row for him).
std::vector<Retiree> loggedRetirees(const CareerState& state);

// The year end's job: calculate, show (unless crazy sim, through `show`,
// which may be empty), save.
using RetireScreen = std::function<void(WeekContext&, const std::vector<Retiree>&)>;
void retirePlayers(WeekContext& context, const RetireScreen& show);

}  // namespace quendara
