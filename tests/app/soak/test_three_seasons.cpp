// Three whole seasons under crazy sim from the start of the pre-season,
// the first year end and new lists stopped at every part.
#include "app/SeasonCycleFixture.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// Three whole seasons of the default league from the start of the pre-season.
TEST(SeasonCycleSoak, ThreeSeasonsUnderCrazySim) {
    CycleCareer c(true);
    c.playUntil(c.firstYear + 3, 1);
    expectNothingDoubled(c, 3);
}

}  // namespace
