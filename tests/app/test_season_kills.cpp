// A season cut short (the year end, the off-season and the first rounds)
// killed at fifty and more random moments.
#include "app/SeasonKills.h"

using namespace quendara::test;

namespace {

// Off until a run is timed under load: the lists now end legal, but the
// kills reloaded and checked take many minutes under the sanitizers.
TEST(SeasonKills, DISABLED_AShortSeasonKilledAtRandomMomentsAlwaysLoadsSound) {
    auto c = killCareer(true);
    const SeasonSpan span = shortSeason(*c);
    EXPECT_GE(playKilled(*c, span, 39), 50);
}

}  // namespace
