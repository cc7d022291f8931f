// Ten whole seasons of the default league under crazy sim, the career's
// invariants checked after each. QUENDARA_SOAK_SEASONS asks for another
// count.
#include <cstdlib>

#include "app/CheckedWalk.h"
#include "app/SeasonCycleFixture.h"
#include "app/SeasonKills.h"
#include "support/CareerInvariants.h"

using namespace quendara;
using namespace quendara::test;

namespace {

int soakSeasons() {
    const char* env = std::getenv("QUENDARA_SOAK_SEASONS");
    return env != nullptr && std::atoi(env) > 0 ? std::atoi(env) : 10;
}

TEST(SeasonInvariantsSoak, TenSeasonsKeepTheCareerSound) {
    CycleCareer c(true);
    const int seasons = soakSeasons();
    for (int season = 1; season <= seasons; ++season) {
        c.playUntil(c.firstYear + season, 1);
        ASSERT_FALSE(HasFatalFailure());
        for (const std::string& fault : checkCareerInvariants(c.root))
            ADD_FAILURE() << "season " << season << ": " << fault;
    }
    expectNothingDoubled(c, seasons);
}

// Two seeded years of the default league, the checker run after every
// step of every week: it finds nothing at any of them.
TEST(SeasonInvariantsSoak, EveryStepOfTwoYearsKeepsTheCareerSound) {
    CycleCareer c(true);
    EXPECT_GT(playChecked(c, c.firstYear + 2, 1), 2 * kCalendarWeeks);
}

// The default league from its grand final through the year end, the
// trades, the roll-over, the drafts and the new lists to the pre-season:
// the checker finds nothing at any step (but in the stand-in grand final's
// year).
TEST(SeasonInvariantsSoak, EveryStepOfTheOffSeasonKeepsTheCareerSound) {
    auto c = killCareer(true);
    shortSeason(*c);
    const std::string standIn = std::to_string(c->firstYear) + ": ";
    const int pre = weekOf(buildCalendar(c->firstYear + 1), "Pre", 1);
    EXPECT_GT(playChecked(*c, c->firstYear + 1, pre, [&](const std::string& f) { return f.rfind(standIn, 0) == 0; }),
              pre);
}

}  // namespace
