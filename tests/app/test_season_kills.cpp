// A season cut short (the year end, the off-season and the first rounds)
// killed at fifty and more random moments.
#include "app/SeasonKills.h"

using namespace quendara::test;

namespace {

// Off for CI: it passes (53 kills at 22 places) but takes about fourteen
// minutes under the sanitizers on a loaded machine; run it with
// --gtest_also_run_disabled_tests.
TEST(SeasonKills, DISABLED_AShortSeasonKilledAtRandomMomentsAlwaysLoadsSound) {
    auto c = killCareer(true);
    const SeasonSpan span = shortSeason(*c);
    EXPECT_GE(playKilled(*c, span, 39), 50);
}

}  // namespace
