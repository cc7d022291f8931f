/*
 * Plays complete seeded matches through MatchEngine and compares what the hooked-in MatchEventLog
 * holds with what the match state holds. The engine writes player statistics and scores into the
 * MatchState it was given while the log gathers its own records, so the two can be checked against
 * each other afterwards. Each game loads the fixture match, builds the engine, calls setupGame and
 * then playMatch, and is read once it has ended. Fixed seeds make a failure repeatable.
 */
#include <gtest/gtest.h>

#include "match/analysis/MatchEventLog.h"
#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchEngine.h"
#include "match/results/ResultsFixture.h"

namespace quendara {
namespace {

// Filled twice per match, once from the player records and once from the log, so both sides of a
// comparison have the same shape.
struct Totals {
    long kicks = 0;
    long hballs = 0;
    long marks = 0;
    long goals = 0;
    long behinds = 0;
    long hitOuts = 0;
    long tackles = 0;
};

// A whole match of the engine's contests: what the analysis recorded adds
// up to the players' match statistics.
TEST(MatchAnalysis, EveryEventOfAMatchIsRecorded) {
    for (std::uint64_t seed : {3u, 17u, 42u}) {
        Settings settings = test::factoryConfig();
        const OvalOutline outline = test::ovalOutline();
        MatchState s;
        test::loadFixtureMatch(s, settings, MatchStage::Season, 20);
        ComputerCoach coach;
        MatchEventLog log;
        Random random(seed);
        NullObserver observer;
        MatchEngine engine(s, random, observer, settings, outline, MatchHooks{&coach, nullptr, nullptr, &log});
        engine.setupGame();
        // Anything but full time ends the test here, so totals of a partly played match are not
        // compared.
        ASSERT_EQ(engine.playMatch(), QuarterOutcome::FullTime);

        Totals stats;
        Totals recorded;
        long oppKicks = 0;
        long oppGoals = 0;
        long settled = 0;
        long disposals = 0;
        long points = 0;
        for (Side side : {Side::Team1, Side::Team2}) {
            for (int e = 0; e < kTeamEntries; ++e) {
                const PlayerRecord& p = s.team(side).player(e);
                stats.kicks += static_cast<long>(p.kicks);
                stats.hballs += static_cast<long>(p.hballs);
                stats.marks += static_cast<long>(p.marks);
                stats.goals += static_cast<long>(p.goals);
                stats.behinds += static_cast<long>(p.behinds);
                stats.hitOuts += static_cast<long>(p.hitOuts);
                stats.tackles += static_cast<long>(p.tackles);
                const GameAnalysisRecord& a = log.analysis(side, e);
                recorded.kicks += a.shortKick.count + a.longKick.count;
                recorded.hballs += a.handball.count;
                recorded.marks += a.markCon + a.markUncon;
                recorded.goals += static_cast<long>(a.goals.size());
                recorded.behinds += static_cast<long>(a.behinds.size());
                recorded.hitOuts += a.hitOutDirect + a.hitOutAdv + a.hitOutDis + a.hitOutStop;
                // A tackle is booked on the tackler's direct opponent, so this sum over both sides
                // meets the tackles made only if each tackler faced somebody.
                recorded.tackles += a.oppTackles;
                oppKicks += a.oppKicks;
                oppGoals += a.oppGoals;
                disposals += static_cast<long>(a.disposals.size());
                // A disposal is settled at most once and then raises one of these five counters.
                // One that the next disposal replaces while still pending raises none, so settled
                // can stay below disposals.
                for (const DisposalOutcomes* o : {&a.shortKick, &a.longKick, &a.handball}) {
                    settled += o->teamMark + o->oppMark + o->teamCrumb + o->oppCrumb + o->stop;
                }
            }
            points += s.team(side).score.total();
        }
        EXPECT_EQ(recorded.kicks, stats.kicks) << seed;
        EXPECT_EQ(recorded.hballs, stats.hballs) << seed;
        EXPECT_EQ(recorded.marks, stats.marks) << seed;
        EXPECT_EQ(recorded.goals, stats.goals) << seed;
        EXPECT_EQ(recorded.behinds, stats.behinds) << seed;
        EXPECT_EQ(recorded.hitOuts, stats.hitOuts) << seed;
        EXPECT_EQ(recorded.tackles, stats.tackles) << seed;
        EXPECT_EQ(disposals, stats.kicks + stats.hballs) << seed;
        EXPECT_LE(settled, disposals) << seed;
        // The division is whole-number: of 401 disposals at least 200 must be settled. This
        // catches a log that lists disposals but hardly ever books their outcome.
        EXPECT_GE(settled, disposals / 2) << seed;
        // A kick or goal by an entry that faces nobody, such as one on the bench, is booked on no
        // opponent. These sums may therefore fall short of the statistics but not exceed them.
        EXPECT_LE(oppGoals, stats.goals) << seed;
        EXPECT_LE(oppKicks, stats.kicks) << seed;
        // A match without any score would let the goal and behind totals agree at zero and prove
        // nothing.
        EXPECT_GT(points, 0);
    }
}

// The log draws nothing from the match: with it on or off the same seed
// plays the same match, and on again the same analysis.
TEST(MatchAnalysis, TheLogChangesNothingOfTheMatch) {
    const Settings settings = test::factoryConfig();
    const OvalOutline outline = test::ovalOutline();
    struct Played {
        MatchState s;
        long run = 0;
    };
    // The log object exists in both modes but reaches the engine only when logged is true, so run
    // is meaningful only then. The engine plays on out.s in place, which is how the final
    // statistics get into the returned value.
    auto play = [&](std::uint64_t seed, bool logged) {
        Played out;
        test::loadFixtureMatch(out.s, settings, MatchStage::Season, 20);
        ComputerCoach coach;
        MatchEventLog log;
        Random random(seed);
        NullObserver observer;
        MatchEngine engine(out.s, random, observer, settings, outline,
                           MatchHooks{&coach, nullptr, nullptr, logged ? &log : nullptr});
        engine.setupGame();
        // ASSERT_EQ would not compile here, because on failure it returns without a value and this
        // lambda returns a Played.
        EXPECT_EQ(engine.playMatch(), QuarterOutcome::FullTime);
        for (Side side : {Side::Team1, Side::Team2}) {
            for (int e = 0; e < kTeamEntries; ++e) out.run += log.analysis(side, e).distanceRun;
        }
        return out;
    };
    for (std::uint64_t seed : {5u, 23u}) {
        const Played on = play(seed, true);
        const Played off = play(seed, false);
        const Played again = play(seed, true);
        // Without this, two logs that recorded no runs at all would pass the next check at zero.
        EXPECT_GT(on.run, 0);
        EXPECT_EQ(again.run, on.run) << seed;
        for (Side side : {Side::Team1, Side::Team2}) {
            EXPECT_EQ(on.s.team(side).score.total(), off.s.team(side).score.total()) << seed;
            for (int e = 0; e < kTeamEntries; ++e) {
                const PlayerRecord& a = on.s.team(side).player(e);
                const PlayerRecord& b = off.s.team(side).player(e);
                EXPECT_EQ(a.kicks, b.kicks) << seed << " " << e;
                EXPECT_EQ(a.hballs, b.hballs) << seed << " " << e;
                EXPECT_EQ(a.marks, b.marks) << seed << " " << e;
                EXPECT_EQ(a.tackles, b.tackles) << seed << " " << e;
                EXPECT_EQ(a.gameTime, b.gameTime) << seed << " " << e;
                EXPECT_EQ(a.fitness, b.fitness) << seed << " " << e;
            }
        }
    }
}

}  // namespace
}  // namespace quendara
