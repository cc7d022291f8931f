// A short season killed in each kind of step it takes: a load, the year
// end, the new year's first week, the trade, re-signing and draft weeks,
// the new lists and a round of matches of each phase, once each (the soaks
// kill each several times over). The steps are fixed and the write moments
// in them seeded, so each run kills at the same moments on any machine;
// after every kill the career loads sound, and the season ends as one
// played through. The same checks as the soaks, at a price CI can pay.
#include "app/SeasonKills.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// One kill in each kind of step: each lands early in its step, where the
// steps before it have left the most undone.
// The child of the trades' kill trades the Kangaroos to 39 signed players
// for the new season, unkilled too: picks given for players.
TEST(SeasonKills, AShortSeasonKilledOnceInEveryKindOfStepLoadsSound) {
    auto c = killCareer(true);
    const SeasonSpan span = shortSeason(*c, 3);
    std::vector<KillAim> aims = shortSeasonAims(c->firstYear);
    for (KillAim& aim : aims) aim.times = 1;
    EXPECT_EQ(playKilledAt(*c, span, aims, 39, QUENDARA_SEASON_PLAYER), static_cast<int>(aims.size()));
}

}  // namespace
