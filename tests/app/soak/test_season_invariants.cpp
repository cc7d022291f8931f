// Two whole seasons of the default league under crazy sim, the career's
// invariants checked after each.
#include "app/SeasonCycleFixture.h"
#include "support/CareerInvariants.h"

using namespace quendara;
using namespace quendara::test;

namespace {

TEST(SeasonInvariantsSoak, TwoSeasonsKeepTheCareerSound) {
    CycleCareer c(true);
    for (int season = 1; season <= 2; ++season) {
        c.playUntil(c.firstYear + season, 1);
        ASSERT_FALSE(HasFatalFailure());
        for (const std::string& fault : checkCareerInvariants(c.root)) ADD_FAILURE() << "season " << season << ": " << fault;
    }
}

}  // namespace
