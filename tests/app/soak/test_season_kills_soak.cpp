// The short season killed several times in each kind of step, and
// seasons killed at random moments: a short one (the year end, the
// off-season and the first five rounds, about ten minutes under the
// sanitizers) and a whole one from a new career.
#include "app/SeasonKills.h"

using namespace quendara;
using namespace quendara::test;

namespace {

TEST(SeasonKillsSoak, AShortSeasonKilledAtRandomMomentsAlwaysLoadsSound) {
    auto c = killCareer(true);
    const SeasonSpan span = shortSeason(*c, 6);
    EXPECT_GE(playKilled(*c, span, 39), 50);
}

TEST(SeasonKillsSoak, AWholeSeasonKilledAtRandomMomentsAlwaysLoadsSound) {
    auto c = killCareer(true);
    EXPECT_GE(playKilled(*c, wholeSeason(*c), 7), 50);
}

TEST(SeasonKillsSoak, AShortSeasonKilledInEveryKindOfStepAlwaysLoadsSound) {
    auto c = killCareer(true);
    const SeasonSpan span = shortSeason(*c, 3);
    const std::vector<KillAim> aims = shortSeasonAims(c->firstYear);
    int kills = 0;
    for (const KillAim& aim : aims) kills += aim.times;
    EXPECT_GE(kills, 50);
    EXPECT_EQ(playKilledAt(*c, span, aims, 39, QUENDARA_SEASON_PLAYER), kills);
}

}  // namespace
