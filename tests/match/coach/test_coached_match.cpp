/*
 * Plays whole matches with a computer coach on both sides and checks what his changes leave
 * behind: minutes on the ground, the line-up and the handling of an injury. CoachedMatch replaces
 * the scripted draws with a seeded generator, spreads the players' ratings and sets up the engine.
 * A test then only has to play quarters or the full match and read the state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CoachFixture.h"
#include "match/engine/MatchEngine.h"
#include "match/engine/ZoneLists.h"

namespace quendara {
namespace {

using test::CoachMatch;

// A hidden career match of two computer clubs, coached on both sides, with
// the stand-in contests.
struct CoachedMatch {
    // The match and the coach are declared before the engine that is given them, so the engine is
    // destroyed first.
    CoachMatch m;
    ComputerCoach coach;
    std::unique_ptr<MatchEngine> engine;

    explicit CoachedMatch(std::uint64_t seed, test::Kind kind = MatchStage::Season) : m(kind) {
        m.random = Random(seed);
        for (TeamState& t : m.state.teams) {
            for (int e = 0; e < kLineupSlots; ++e) {
                PlayerRecord& p = t.player(e);
                p.healthLimit = 0.84;
                // Spreads the ratings between 5.0 and 8.9: entry 8 with seed 11 gives (56 + 11) %
                // 40 = 27, so 7.7. Both clubs get the same ratings entry for entry.
                p.overall = 5.0f + static_cast<float>((e * 7 + seed) % 40) / 10.0f;
            }
        }
        engine = std::make_unique<MatchEngine>(m.state, m.random, m.observer, m.settings, m.outline,
                                               MatchHooks{&coach, nullptr, nullptr, nullptr}, test::standin::table());
        engine->setupGame();
    }
};

TEST(CoachedMatch, RotationShowsInTimeOnGround) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        CoachedMatch c(seed);
        ASSERT_EQ(c.engine->playMatch(), QuarterOutcome::FullTime);
        const int minutes = c.m.state.timedMinutes;
        ASSERT_GT(minutes, 60);
        for (Side side : {Side::Team1, Side::Team2}) {
            const TeamState& t = c.m.team(side);
            EXPECT_FALSE(computeBestErrors(t, c.m.state.lineup(side)));
            int startersOff = 0;
            int benchOn = 0;
            int total = 0;
            for (int e = 0; e < kLineupSlots; ++e) {
                const int played = t.player(e).gameTime;
                total += played;
                if (e < kFieldSlots && played < minutes) ++startersOff;
                if (e >= kFirstInterSlot && played > 0) ++benchOn;
            }
            // the four bench players all got on, the starters shared the rest
            EXPECT_EQ(benchOn, 4);
            EXPECT_GE(startersOff, 4);
            // Each minute must be credited to exactly a full field of players; a change that
            // counted both men, or neither, would upset this sum.
            EXPECT_EQ(total, kFieldSlots * minutes);
        }
    }
}

TEST(CoachedMatch, InjuredPlayerLeavesAtTheNextFullReviewAndComesBackWhenFit) {
    CoachedMatch c(11);
    ASSERT_EQ(c.engine->playQuarter(), QuarterOutcome::Break);
    TeamState& t = c.m.t2();
    // His entry is kept rather than his slot, because the coach moves players between slots.
    const int hurt = *t.slotEntry(8);
    ASSERT_GE(hurt, 0);
    t.player(hurt).available = 0;
    const int afterFirst = t.player(hurt).gameTime;
    ASSERT_EQ(c.engine->playQuarter(), QuarterOutcome::Break);
    // benched at the quarter's first event, he played at most a minute more
    const int minutesBefore = t.player(hurt).gameTime;
    EXPECT_LE(minutesBefore - afterFirst, 1);
    EXPECT_FALSE(onGround(c.m.state, Side::Team2, hurt));
    // Bench marks are counted from the first Inter slot. A negative number would mean he still
    // holds a field slot, so it is ruled out before it is used as an index.
    const int benchSlot = slotOf(t, hurt) - kFirstInterSlot;
    ASSERT_GE(benchSlot, 0);
    EXPECT_TRUE(t.benchInjuryMarked[static_cast<std::size_t>(benchSlot)]);

    // He is made fit by hand and the bench marks are cleared as well; the last two quarters then
    // give the coach time to bring him back.
    t.player(hurt).available = -1;
    t.benchInjuryMarked = {};
    ASSERT_EQ(c.engine->playQuarter(), QuarterOutcome::Break);
    ASSERT_EQ(c.engine->playQuarter(), QuarterOutcome::FullTime);
    EXPECT_GT(t.player(hurt).gameTime, minutesBefore);
}

TEST(CoachedMatch, SameSeedSameLineups) {
    // Each match has its own generator with the same seed, so the two must agree to the end in
    // slots and minutes.
    CoachedMatch a(5);
    CoachedMatch b(5);
    a.engine->playMatch();
    b.engine->playMatch();
    for (Side side : {Side::Team1, Side::Team2}) {
        EXPECT_EQ(a.m.team(side).slotEntries(), b.m.team(side).slotEntries());
        for (int e = 0; e < kLineupSlots; ++e) {
            EXPECT_EQ(a.m.team(side).player(e).gameTime, b.m.team(side).player(e).gameTime);
        }
    }
}

}  // namespace
}  // namespace quendara
