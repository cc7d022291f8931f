// Whole matches of every contest with the computer coaching both sides: a
// soak of seeded matches between clubs of varied strength stays free of
// hangs and crashes, keeps sound line-ups and rotates players through the
// bench.

#include <gtest/gtest.h>

#include <string>

#include "data/OleDate.h"
#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchEngine.h"
#include "match/engine/ZoneLists.h"
#include "match/results/MatchInjuries.h"
#include "support/LeagueSuite.h"
#include "support/MatchFixtures.h"

namespace quendara {
namespace {

// With 8 clubs, each ordered pair of different clubs meets once per round, which gives 2 * 8 * 7 =
// 112 matches. The same constant is the stride of the seed formula below.
constexpr int kClubs = 8;

class CoachedLeague : public test::LeagueSuite<kClubs> {
protected:
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    InjuryTable injuryTable;

    void SetUp() override {
        // The config and the injury table are filled before the test body runs, because every
        // match is loaded with this config and every injury hook is built on this table.
        config.injuryChance = 40;
        injuryTable.kinds.push_back({90, true, "hamstring strain", 2, 17});
        injuryTable.kinds.push_back({60, true, "corked thigh", 1, 5});
    }
};

TEST_F(CoachedLeague, SoakWithCoachingOn) {
    int played = 0;
    int benchPlayersUsed = 0;
    int benchPlayers = 0;
    int injuredOff = 0;
    for (int round = 0; round < 2; ++round) {
        for (int home = 0; home < kClubs; ++home) {
            for (int away = 0; away < kClubs; ++away) {
                if (home == away) continue;
                // Gives each match its own seed: home * 8 + away is different for every pair and
                // stays below the step of 1000 between rounds. Round 1, home 2, away 3 gives 7000
                // + 1000 + 16 + 3 = 8019, and a failure label names that number so the match can
                // be replayed.
                const std::uint64_t seed = static_cast<std::uint64_t>(7000 + round * 1000 + home * kClubs + away);
                // The round is part of the sum, so a pair that meets in a final in one round plays
                // a season match in the other: 3 against 4 is a final in round 0 (7 % 7) but not
                // in round 1 (8 % 7).
                const bool final = (home + away + round) % 7 == 0;
                MatchState s;
                test::loadLeagueMatch(s, config, folder(), home, away, final ? MatchStage::Finals : MatchStage::Season,
                                      final ? SeasonPhase::Finals : SeasonPhase::Season);
                // every other match with injuries, which the coach must take off
                const bool injuries = (home + away) % 2 == 0;
                if (injuries) {
                    s.injuriesOn = true;
                    s.matchDate = oleFromYmd(2021, 5, 1);
                    for (TeamState& t : s.teams) {
                        for (int e = 0; e < kLineupSlots; ++e) t.player(e).injTend = 60;
                    }
                }
                // The random source, coach, injury hook and engine are built anew for each match,
                // so its result depends on its own seed and set-up and not on the matches before
                // it.
                Random random(seed);
                NullObserver observer;
                ComputerCoach coach;
                MatchInjuries injuryHook(injuryTable);
                MatchEngine engine(s, random, observer, config, outline, {&coach, &injuryHook, nullptr, nullptr});
                engine.setupGame();
                const std::string label = "seed " + std::to_string(seed);
                // An exception or an end other than full time stops the whole test here, since the
                // checks below read the state of a finished match.
                ASSERT_NO_THROW(ASSERT_EQ(engine.playMatch(), QuarterOutcome::FullTime) << label) << label;
                const int minutes = s.timedMinutes;
                for (Side side : {Side::Team1, Side::Team2}) {
                    const TeamState& t = s.team(side);
                    EXPECT_FALSE(computeBestErrors(t, s.lineup(side))) << label;
                    bool fitOnBench = false;
                    for (int slot = kFirstInterSlot; slot < kLineupSlots; ++slot) {
                        fitOnBench = fitOnBench || t.player(*t.slotEntry(slot)).available != 0;
                    }
                    for (int slot = 0; slot < kFieldSlots; ++slot) {
                        // an injured man plays on only when nobody fit is left to come on
                        if (t.player(*t.slotEntry(slot)).available == 0) {
                            EXPECT_FALSE(fitOnBench) << label;
                        }
                    }
                    for (int k = 0; k < 4; ++k) {
                        const int e = *t.slotEntry(kFirstInterSlot + k);
                        if (t.player(e).available == 0) ++injuredOff;
                        // The check runs one way: a marked bench slot must hold an injured man,
                        // but an injured man without a mark is accepted.
                        if (t.benchInjuryMarked[static_cast<std::size_t>(k)]) EXPECT_EQ(t.player(e).available, 0);
                    }
                    int total = 0;
                    for (int e = 0; e < kLineupSlots; ++e) {
                        const int g = t.player(e).gameTime;
                        ASSERT_GE(g, 0) << label;
                        ASSERT_LE(g, minutes) << label;
                        total += g;
                        // Entries are compared here, not slots. An exchange changes which entry a
                        // slot holds while the player keeps his entry, so this still finds the men
                        // first named on the bench after many rotations.
                        if (e >= kFirstInterSlot) {
                            ++benchPlayers;
                            if (g > 0) ++benchPlayersUsed;
                        }
                    }
                    // Each field slot must be filled by exactly one man for every minute, so the
                    // playing times add up to slots times minutes. A gap, or a man counted twice,
                    // breaks the equality.
                    EXPECT_EQ(total, kFieldSlots * minutes) << label;
                }
                ++played;
            }
        }
    }
    EXPECT_EQ(played, 2 * kClubs * (kClubs - 1));
    // Rotation: nearly every player named on the bench gets time on ground.
    EXPECT_GT(benchPlayersUsed * 10, benchPlayers * 9);
    // Guards the injury checks above against passing for want of a case: at least one man must
    // have ended a match injured on the bench.
    EXPECT_GT(injuredOff, 0);
    RecordProperty("benchPlayersUsed", benchPlayersUsed);
    RecordProperty("injuredOnBenchAtFullTime", injuredOff);
}

}  // namespace
}  // namespace quendara
