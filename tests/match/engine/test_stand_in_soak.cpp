// Many seeded hidden matches with the stand-in contests, on fields where
// players roam freely and on fields where nobody ever steps toward the ball:
// none hangs, and zones, fitness and time on ground stay in range.

#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace quendara {
namespace {

TEST(StandInSoak, SeededMatchesEndAndKeepTheirInvariants) {
    const Settings roaming = test::factoryConfig();
    const Settings still;  // every zone percentage 0
    const OvalOutline outline = test::ovalOutline();
    for (int seed = 1; seed <= 40; ++seed) {
        const Settings& settings = seed % 4 == 0 ? still : roaming;
        MatchState s;
        test::loadFixtureMatch(s, settings, seed % 2 == 0 ? MatchStage::Season : MatchStage::Finals, 5 + seed % 16);
        s.seasonPhase = seed % 2 == 0 ? SeasonPhase::Season : SeasonPhase::Finals;
        Random random(static_cast<std::uint64_t>(seed));
        NullObserver observer;
        MatchEngine engine(s, random, observer, settings, outline, {}, test::standin::table());
        engine.setupGame();
        ASSERT_EQ(engine.playMatch(), QuarterOutcome::FullTime) << "seed " << seed;
        const int matchMinutes = 4 * s.matchQuarterLength + 5 * s.extraHalvesPlayed;
        for (Side side : {Side::Team1, Side::Team2}) {
            const TeamState& t = s.team(side);
            for (int slot = 0; slot < kFieldSlots; ++slot) {
                ASSERT_GE(t.zone(slot), 1);
                ASSERT_LE(t.zone(slot), 5);
            }
            for (int entry = 0; entry < kLineupSlots; ++entry) {
                const PlayerRecord& p = t.player(entry);
                ASSERT_GT(p.fitness, 0.0f) << "seed " << seed;
                ASSERT_LE(p.fitness, 1.0f);
                ASSERT_GE(p.gameTime, 0);
                ASSERT_LE(p.gameTime, matchMinutes);
                ASSERT_EQ(p.minutesKey + p.minutesNonKey, p.gameTime);
            }
        }
        if (s.seasonPhase == SeasonPhase::Finals) {
            EXPECT_NE(s.team(Side::Team1).score.total(), s.team(Side::Team2).score.total());
        }
    }
}

}  // namespace
}  // namespace quendara
