// A short season killed once in each kind of step it takes: a load, the
// year end, the new year's first week, the trade, re-signing and draft
// weeks, the new lists and a round of matches of each phase (the soak kills
// it over and over). The steps are fixed and the write moments in them
// seeded, so each run kills at the same moments on any machine; after every
// kill the career loads sound, and the season ends as one played through.
// The same checks as the random kills of the soaks, at a price CI can pay.
#include "app/SeasonKills.h"

using namespace quendara;
using namespace quendara::test;

namespace {

TEST(SeasonKills, AShortSeasonKilledInEveryKindOfStepAlwaysLoadsSound) {
    auto c = killCareer(true);
    const SeasonSpan span = shortSeason(*c, 3);
    const std::vector<KillAim> aims = killsInEveryKindOfStep(*c, false);
    EXPECT_EQ(playKilledAt(*c, span, aims, 39, QUENDARA_SEASON_PLAYER), killsAimed(aims));
}

}  // namespace
