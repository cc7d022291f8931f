// A season cut short (the year end, the off-season and the first rounds)
// killed at fifty and more random moments.
#include "app/SeasonKills.h"

using namespace quendara::test;

namespace {

// Off until the short season's lists are mended: with the skipped season's
// contracts extended a year, five clubs keep 40 to 43 on the current list
// through the new lists into the pre-season, killed or not.
TEST(SeasonKills, DISABLED_AShortSeasonKilledAtRandomMomentsAlwaysLoadsSound) {
    auto c = killCareer(true);
    const SeasonSpan span = shortSeason(*c);
    EXPECT_GE(playKilled(*c, span, 39), 50);
}

}  // namespace
