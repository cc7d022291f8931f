#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTestSupport.h"
#include "match/engine/Conditions.h"
#include "match/engine/EngineTables.h"
#include "match/engine/contests/RuckContest.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

using test::TestMatch;

// A possession that only takes its 3 seconds: the clock runs down in even
// steps and nobody scores unless `scorer` is set.
struct Possessions {
    int played = 0;
    // Points to a variable of the test, which must live until the goal is credited. The next
    // possession that gets its time adds one goal and clears the pointer, so setting it once gives
    // exactly one goal.
    Side* scorer = nullptr;

    // The possession contest keeps a pointer to this object, so the object must outlive the engine
    // that plays the table. For the same reason a test can set `scorer` after the engine has been
    // made and still have it take effect.
    ContestTable table() {
        ContestTable t;
        t.set(ContestId::Ruck, [](MatchContext& ctx, Side) {
            // A false result means that the siren has gone, and a stop is the answer the engine
            // accepts then; a stop before the siren makes `playQuarter` throw.
            if (!takeClockTime(ctx, kRuckSeconds)) return NextContest::stop();
            return NextContest::of(ContestId::HasBallRun, Side::Team1);
        });
        t.set(ContestId::HasBallRun, [this](MatchContext& ctx, Side side) {
            if (!takeClockTime(ctx, kPossessionSeconds)) return NextContest::stop();
            ++played;
            if (scorer != nullptr) {
                ++ctx.state.team(*scorer).score.goals;
                scorer = nullptr;
            }
            return NextContest::of(ContestId::HasBallRun, side);
        });
        return t;
    }
};

TEST(Clock, TimedEventsBorrowMinutesAndEndTheQuarterAtZero) {
    TestMatch m(MatchStage::Season);
    Possessions p;
    m.make(p.table());
    m.engine->setupGame();
    MatchState& s = m.state;
    s.quarterState = QuarterState::NoEnd;

    s.clockMinutes = 3;
    s.clockSeconds = 2;
    // 3:02 less 3 seconds borrows a minute and gives 2:59.
    EXPECT_TRUE(takeClockTime(m.ctx(), kPossessionSeconds));
    EXPECT_EQ(s.clockMinutes, 2);
    EXPECT_EQ(s.clockSeconds, 59);

    s.clockMinutes = 1;
    s.clockSeconds = 2;
    EXPECT_TRUE(takeClockTime(m.ctx(), kPossessionSeconds));
    EXPECT_EQ(s.clockMinutes, 0);
    EXPECT_EQ(s.clockSeconds, 59);

    // a ball-up at 0:10 is not played: the quarter ends
    s.clockMinutes = 0;
    s.clockSeconds = 10;
    const int quarter = s.currentQuarter;
    // The siren is handled inside this call: by the time it returns false, the quarter number,
    // event count and clock already belong to the next quarter. A contest has to return at once
    // and must not read them as those of the quarter just played.
    EXPECT_FALSE(takeClockTime(m.ctx(), kRuckSeconds));
    EXPECT_TRUE(s.quarterEnded());
    EXPECT_EQ(s.currentQuarter, quarter + 1);
    EXPECT_EQ(s.eventCount, 0);
    EXPECT_EQ(s.clockMinutes, s.matchQuarterLength);  // set for the next quarter
    EXPECT_EQ(s.clockSeconds, 0);

    s.quarterState = QuarterState::NoEnd;
    s.clockMinutes = 0;
    s.clockSeconds = 2;
    // 2 seconds cannot cover a possession of 3. The clock does not go below zero; the quarter ends
    // instead.
    EXPECT_FALSE(takeClockTime(m.ctx(), kPossessionSeconds));
    EXPECT_TRUE(s.quarterEnded());
}

TEST(Clock, PeriodicJobsRunOnTheirCountsButNotOnAFullClock) {
    TestMatch m(MatchStage::Season, 3);
    m.state.reportsOn = true;
    m.state.injuriesOn = true;
    // the first event takes no time, so its tick sees the full clock
    bool first = true;
    ContestTable t;
    t.set(ContestId::Ruck, [&first](MatchContext& ctx, Side) {
        // `first` is a local of the test caught by reference. Only the opening contest is free,
        // and the chain then stays with possessions.
        if (!takeClockTime(ctx, first ? 0 : kRuckSeconds)) return NextContest::stop();
        first = false;
        return NextContest::of(ContestId::HasBallRun);
    });
    t.set(ContestId::HasBallRun, [](MatchContext& ctx, Side) {
        if (!takeClockTime(ctx, kPossessionSeconds)) return NextContest::stop();
        return NextContest::of(ContestId::HasBallRun);
    });
    m.make(std::move(t), true);
    m.engine->setupGame();
    EXPECT_EQ(m.counting.setupKeyPositionsCalls, 1);
    EXPECT_EQ(m.counting.setupDefaultsCalls, 1);
    m.engine->playQuarter();
    // 180 s in 3-second events after the free first one: counts 0..59 tick
    EXPECT_EQ(m.counting.ticks, 60);
    EXPECT_EQ(m.counting.reportEvents, (std::vector<int>{35}));
    EXPECT_EQ(m.counting.injuryDraws, 1);
    EXPECT_EQ(m.counting.benchChecksAtQuarterEnd, 1);

    // switched off, nothing is drawn
    TestMatch off(MatchStage::Season, 3);
    Possessions p;
    off.make(p.table(), true);
    off.engine->setupGame();
    off.engine->playQuarter();
    // The ticks checked below show that the counting hooks were in place, so the zeros come from
    // the switches being off.
    EXPECT_EQ(off.counting.reportDraws, 0);
    EXPECT_EQ(off.counting.injuryDraws, 0);
    EXPECT_GT(off.counting.ticks, 0);
}

TEST(QuarterFlow, FourQuartersThenFullTimeAndADrawStandsOutsideFinals) {
    for (test::Kind kind : {test::Kind{MatchStage::Season}, test::Kind{MatchStage::Finals, Coaching::Team1}}) {
        TestMatch m(kind, 2);
        // Both matches end level at 0. The second is a final by its stage, but its phase is
        // `Season`, and it is the phase that brings extra time; compare the next test.
        m.state.seasonPhase = SeasonPhase::Season;
        Possessions p;
        m.make(p.table());
        m.engine->setupGame();
        EXPECT_EQ(m.engine->playQuarter(), QuarterOutcome::Break);
        EXPECT_EQ(m.state.currentQuarter, 2);
        EXPECT_EQ(m.engine->playQuarter(), QuarterOutcome::Break);
        EXPECT_EQ(m.engine->playQuarter(), QuarterOutcome::Break);
        EXPECT_EQ(m.engine->playQuarter(), QuarterOutcome::FullTime);
        EXPECT_EQ(m.state.currentQuarter, 5);
        EXPECT_EQ(m.observer.fullTimes, 1);
        // Quarter 5 marks a finished match, and asking for another quarter then is an error.
        EXPECT_THROW(m.engine->playQuarter(), std::logic_error);
    }
}

TEST(QuarterFlow, ADrawnFinalGoesToExtraTimeUntilSomebodyLeads) {
    TestMatch m(test::Kind{MatchStage::Finals, Coaching::Team1}, 1);
    m.state.seasonPhase = SeasonPhase::Finals;
    // Weather moves the wind by at most 5 at a time, so from 100 it cannot cross zero by itself in
    // these few quarters. A change of sign below can then only come from the teams changing ends.
    m.state.windStrength = 100;
    Possessions p;
    m.make(p.table());
    m.engine->setupGame();
    for (int q = 1; q <= 3; ++q) ASSERT_EQ(m.engine->playQuarter(), QuarterOutcome::Break);
    ASSERT_EQ(m.engine->playQuarter(), QuarterOutcome::ExtraTimeBreak);
    EXPECT_EQ(m.state.currentQuarter, 10);
    // Five minutes, held as 4:60 rather than 5:00, so code that reads this clock must expect 60 in
    // the seconds.
    EXPECT_EQ(m.state.clockMinutes, 4);
    EXPECT_EQ(m.state.clockSeconds, 60);
    EXPECT_EQ(m.observer.lines.back(), "The siren goes and it's a draw so we need extra time!!");

    const int windBefore = m.state.windStrength;
    ASSERT_EQ(m.engine->playQuarter(), QuarterOutcome::ExtraTimeBreak);
    EXPECT_EQ(m.state.currentQuarter, 11);
    EXPECT_LT(m.state.windStrength * windBefore, 0);  // the wind turned for quarter 10
    EXPECT_EQ(m.observer.lines.back(), "The siren goes and that's the first half of extra time");
    EXPECT_EQ(m.state.clockMinutes, 4);
    EXPECT_EQ(m.state.clockSeconds, 60);

    // After a level second half the number goes back from 11 to 10, and another pair of halves
    // begins.
    ASSERT_EQ(m.engine->playQuarter(), QuarterOutcome::ExtraTimeBreak);
    EXPECT_EQ(m.state.currentQuarter, 10);
    EXPECT_EQ(m.observer.lines.back(), "The siren goes and we need even more extra time!!!");

    Side away = Side::Team2;
    p.scorer = &away;
    // Team 2 scores in this first half, and still the result is a break: a lead is judged only
    // after the second half, so both are played.
    ASSERT_EQ(m.engine->playQuarter(), QuarterOutcome::ExtraTimeBreak);
    ASSERT_EQ(m.engine->playQuarter(), QuarterOutcome::FullTime);
    EXPECT_EQ(m.state.currentQuarter, 5);
    EXPECT_NE(std::find(m.observer.lines.begin(), m.observer.lines.end(),
                        "The siren goes and that's the end of extra time and the game!"),
              m.observer.lines.end());
    // Index 4 holds the final score, with the goals of extra time included.
    EXPECT_EQ(m.state.team(Side::Team2).scoreAtQuarterEnd[4].goals, 1);
}

TEST(QuarterFlow, ExtraTimeCreditsTheMinutesActuallyPlayed) {
    TestMatch m(MatchStage::PreSeason, 1);
    m.state.seasonPhase = SeasonPhase::Pre;
    Possessions p;
    m.make(p.table());
    m.engine->setupGame();
    for (int q = 1; q <= 4; ++q) m.engine->playQuarter();
    ASSERT_EQ(m.state.currentQuarter, 10);
    // References into the match state, taken once and read again after later quarters to see the
    // minutes grow.
    const PlayerRecord& field = m.state.team(Side::Team1).player(6);
    const PlayerRecord& bench = m.state.team(Side::Team1).player(19);
    EXPECT_EQ(field.gameTime, 4);
    m.engine->playQuarter();
    // the last check of the half comes at 0:09: five minutes begun
    EXPECT_EQ(field.gameTime, 4 + 5);
    EXPECT_EQ(field.minutesC, 4 + 5);
    EXPECT_EQ(field.minutesNonKey, 4 + 5);
    m.engine->playQuarter();
    EXPECT_EQ(field.gameTime, 4 + 10);
    // Four quarters of one minute and two halves of five give 4 + 10 = 14 for those on the field.
    // The bench player gets none. Entry 6 collects his as centre and non-key minutes, and entry 17
    // as key minutes.
    EXPECT_EQ(bench.gameTime, 0);
    EXPECT_EQ(m.state.team(Side::Team1).player(17).minutesKey, 4 + 10);
}

TEST(QuarterFlow, FitnessAndConfidenceRecoverAtQuarterStarts) {
    TestMatch m(test::Kind{MatchStage::Season, Coaching::Team1}, 1);
    Possessions p;
    m.make(p.table());
    m.engine->setupGame();
    EXPECT_EQ(m.state.team(Side::Team1).player(0).confidence, 0.9f);  // copied in a career match
    m.state.team(Side::Team1).player(0).fitness = 0.6f;
    m.engine->playQuarter();
    m.state.team(Side::Team1).player(0).fitness = 0.6f;  // stood still all quarter
    m.state.team(Side::Team1).player(3).confidence = 0.7f;
    m.engine->playQuarter();  // quarter 2: +0.1
    EXPECT_NEAR(m.state.team(Side::Team1).player(0).fitness, 0.7f, 1e-6);
    EXPECT_EQ(m.state.team(Side::Team1).player(3).confidence, 1.0f);
    m.state.team(Side::Team1).player(0).fitness = 0.6f;
    // The start of quarter 3 brings fitness from 0.6 straight to 1, where quarter 2 added only
    // 0.1.
    m.engine->playQuarter();  // quarter 3: half time
    EXPECT_EQ(m.state.team(Side::Team1).player(0).fitness, 1.0f);
}

TEST(QuarterFlow, ContinuousModeNeverReachesFullTime) {
    TestMatch m(MatchStage::Practice, 1);
    m.state.seasonPhase = SeasonPhase::Finals;
    Possessions p;
    m.make(p.table());
    m.engine->setupGame();
    m.state.continuousMode = true;
    // The score is level and the phase is `Finals`, which would otherwise lead to extra time. In
    // continuous mode quarter 4 is followed by quarter 1.
    for (int q = 1; q <= 4; ++q) EXPECT_EQ(m.engine->playQuarter(), QuarterOutcome::Break);
    EXPECT_EQ(m.state.currentQuarter, 1);
    EXPECT_EQ(m.observer.lines.back(), "The siren goes and that's the end of quarter number 4");
    EXPECT_EQ(m.observer.fullTimes, 0);
    // Without a full time the loop over quarters would have no end, so `playMatch` refuses this
    // mode.
    EXPECT_THROW(m.engine->playMatch(), std::logic_error);
}

TEST(QuarterFlow, ExitStopsTheQuarterAtTheNextContest) {
    TestMatch m(test::Kind{MatchStage::Practice, Coaching::Team1}, 20);
    int contests = 0;
    ContestTable t;
    t.set(ContestId::Ruck, [&](MatchContext& ctx, Side) {
        if (!takeClockTime(ctx, kRuckSeconds)) return NextContest::stop();
        return NextContest::of(ContestId::HasBallRun);
    });
    t.set(ContestId::HasBallRun, [&](MatchContext& ctx, Side) {
        if (!takeClockTime(ctx, kPossessionSeconds)) return NextContest::stop();
        // The contest still finishes and names its successor; the engine notices the request
        // before playing it, so the count stays at 10. These possessions use only half a minute of
        // the 20, which keeps the siren out of the result.
        if (++contests == 10) m.engine->requestExit();  // as from a wait
        return NextContest::of(ContestId::HasBallRun);
    });
    m.make(std::move(t));
    m.engine->setupGame();
    EXPECT_EQ(m.engine->playQuarter(), QuarterOutcome::Exited);
    EXPECT_EQ(contests, 10);
    EXPECT_EQ(m.state.currentQuarter, 1);
}

// The screen's Exit at the siren: full time is told before the siren's
// last lines are said, and an Exit during them leaves a finished match,
// whether it ends after quarter 4 or after a final's deciding siren.
TEST(QuarterFlow, AnExitAtTheSirenLeavesTheMatchFinished) {
    struct ExitAtTheSiren : test::RecordingObserver {
        MatchEngine* engine = nullptr;
        void fullTime() override {
            // The base call keeps the count that the test reads. The exit is requested from inside
            // the engine's own callback, while `playQuarter` is still running.
            RecordingObserver::fullTime();
            engine->requestExit();
        }
    };
    for (const bool finals : {false, true}) {
        SCOPED_TRACE(finals ? "a final" : "a season match");
        TestMatch m(test::Kind{finals ? MatchStage::Finals : MatchStage::Season, Coaching::Team1}, 1);
        m.state.seasonPhase = finals ? SeasonPhase::Finals : SeasonPhase::Season;
        Possessions p;
        Side home = Side::Team1;  // one goal up: no extra time
        p.scorer = &home;
        ExitAtTheSiren screen;
        MatchEngine engine(m.state, m.random, screen, m.config, m.outline, {}, p.table());
        // The engine needs its observer when it is built and the observer needs the engine, so the
        // pointer is filled in afterwards. It must be set before the first siren that can tell
        // full time.
        screen.engine = &engine;
        engine.setupGame();
        for (int q = 1; q <= 3; ++q) ASSERT_EQ(engine.playQuarter(), QuarterOutcome::Break);
        // The result is `FullTime` and not `Exited`: a request made once the match is decided does
        // not take the result back.
        EXPECT_EQ(engine.playQuarter(), QuarterOutcome::FullTime);
        EXPECT_GE(screen.fullTimes, 1);
        EXPECT_EQ(m.state.currentQuarter, 5);
        EXPECT_EQ(m.state.team(Side::Team1).scoreAtQuarterEnd[4].goals, 1);
    }
}

TEST(QuarterFlow, ExitDecisions) {
    MatchState s;
    struct Case {
        test::Kind kind;
        int quarter;
        bool votes;
        ExitDecision decision;
    };
    const test::Kind season{MatchStage::Season, Coaching::Team1};
    const test::Kind finals{MatchStage::Finals, Coaching::Team1};
    const test::Kind practice{MatchStage::Practice, Coaching::Team1};
    // A coached season match or final cannot be left while it runs, and quarter 10 counts as
    // running. At 5 it is finished, and only the season match goes on to ask about votes. Practice
    // asks whether to quit even in mid-match, and a match nobody coaches is simply closed.
    const Case cases[] = {
        {season, 3, false, ExitDecision::Refuse},    {finals, 10, false, ExitDecision::Refuse},
        {season, 5, true, ExitDecision::AskVotes},   {finals, 5, true, ExitDecision::AskQuit},
        {practice, 2, false, ExitDecision::AskQuit}, {MatchStage::Season, 2, false, ExitDecision::CloseHidden},
    };
    for (const Case& c : cases) {
        s.stage = c.kind.stage;
        s.coaching = c.kind.coaching;
        s.currentQuarter = c.quarter;
        EXPECT_EQ(exitDecision(s, c.votes), c.decision);
    }
}

TEST(QuarterFlow, AContestChainThatNeverTakesTimeIsStopped) {
    TestMatch m(MatchStage::Season, 1);
    ContestTable t;
    // The ball-up names itself again without touching the clock, so the siren would never come.
    // The engine has to break such a chain with an exception instead of looping for good.
    t.set(ContestId::Ruck, [](MatchContext&, Side) { return NextContest::of(ContestId::Ruck); });
    m.make(std::move(t));
    m.engine->setupGame();
    EXPECT_THROW(m.engine->playQuarter(), std::logic_error);
}

TEST(QuarterFlow, AMissingContestIsNamed) {
    TestMatch m(MatchStage::Season, 1);
    m.make(ContestTable{});
    m.engine->setupGame();
    // The exception is caught by hand because its text matters: it has to name the contest without
    // an entry, here the ball-up that opens a quarter. FAIL is reached only if nothing was thrown.
    try {
        m.engine->playQuarter();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("ruck"), std::string::npos);
    }
}

// A stand-in put over a standard contest is played instead of it, and
// putting the standard one back plays that again.
TEST(QuarterFlow, AStandInOverAStandardContestIsTheOnePlayed) {
    TestMatch m(MatchStage::Season, 1);
    ContestTable t = ContestTable::standard();
    int ruckStandIns = 0;
    t.set(ContestId::Ruck, [&ruckStandIns](MatchContext&, Side) {
        ++ruckStandIns;
        return NextContest::stop();
    });
    // The table is passed as a copy, so `t` can be changed below without touching this engine's
    // contests.
    m.make(t);
    m.engine->setupGame();
    // its stop before the siren is refused
    EXPECT_THROW(m.engine->playQuarter(), std::logic_error);
    EXPECT_EQ(ruckStandIns, 1);

    t.set(ContestId::Ruck, ruck);
    TestMatch again(MatchStage::Season, 1);
    again.make(std::move(t));
    again.engine->setupGame();
    again.engine->playQuarter();
    EXPECT_EQ(ruckStandIns, 1);
    EXPECT_EQ(again.state.currentQuarter, 2);
}

TEST(SetUp, FatigueAndConfidenceByKindAndPracticeOptions) {
    TestMatch practice(test::Kind{MatchStage::Practice, Coaching::Team1});
    practice.make();
    practice.engine->setupGame();
    // Practice keeps a tiny rate instead of zero: with a health of 0.010 a step costs (0.02 -
    // 0.010) x 0.01 = 0.0001.
    EXPECT_EQ(practice.state.fatigueRate, 0.01);
    EXPECT_EQ(practice.state.fatigueOn, 0);
    EXPECT_EQ(practice.state.confidenceRate, 0);
    EXPECT_EQ(practice.state.matchDelay, 1);

    TestMatch career(test::Kind{MatchStage::Season, Coaching::Team1});
    career.make();
    career.engine->setupGame();
    EXPECT_EQ(career.state.fatigueRate, 2.75);
    EXPECT_EQ(career.state.fatigueOn, 1);
    EXPECT_EQ(career.state.confidenceRate, 1);

    TestMatch hidden(MatchStage::Finals);
    hidden.make();
    hidden.engine->setupGame();
    EXPECT_EQ(hidden.state.matchDelay, 0);
    EXPECT_EQ(hidden.state.clockMinutes, 20);
    EXPECT_EQ(hidden.state.ballZone, 3);
    EXPECT_EQ(hidden.state.ballX, 80);
    EXPECT_EQ(hidden.state.ballY, 82.5 - 4);
    EXPECT_EQ(hidden.state.throwInBandWidth, 27);
    // The teams attack opposite ends, so the same slot starts in zone 1 for one side and zone 5
    // for the other.
    EXPECT_EQ(hidden.state.team(Side::Team1).zone(0), 1);
    EXPECT_EQ(hidden.state.team(Side::Team2).zone(0), 5);
}

TEST(SetUp, TheCoachedSideAndItsMenus) {
    const StrategyMenus m2 = strategyMenus(Coaching::Team2);
    EXPECT_TRUE(m2.team2 && m2.autoCoach2);
    EXPECT_FALSE(m2.team1 || m2.both || m2.autoCoach1);

    const StrategyMenus m1 = strategyMenus(Coaching::Team1);
    EXPECT_TRUE(m1.team1 && m1.autoCoach1);
    EXPECT_FALSE(m1.team2 || m1.both || m1.autoCoach2);

    const StrategyMenus mb = strategyMenus(Coaching::Both);
    // Coaching both sides opens both single menus as well as the shared one.
    EXPECT_TRUE(mb.team1 && mb.team2 && mb.both && mb.autoCoach1 && mb.autoCoach2);

    const StrategyMenus mn = strategyMenus(Coaching::Nobody);
    EXPECT_FALSE(mn.team1 || mn.team2 || mn.both);
}

// Both clubs from their roster files, set up and played to full time with
// the stand-in contests.
TEST(WholeMatch, FromRosterFilesToFullTime) {
    test::TempDir dir;
    test::writeClubRoster(dir.path(), "Blues", 0);
    test::writeClubRoster(dir.path(), "Cats", 100);
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    MatchState s;
    s.club(Side::Team1) = "Blues";
    s.club(Side::Team2) = "Cats";
    s.stage = MatchStage::Season;
    s.seasonPhase = SeasonPhase::Season;
    s.groundLength = getGroundLength("MCG");
    loadTeamFromFile(s, Side::Team1, dir.path(), test::clubLineup("Blues"), config);
    loadTeamFromFile(s, Side::Team2, dir.path(), test::clubLineup("Cats"), config);
    Random random(2024);
    test::RecordingObserver observer;
    MatchEngine engine(s, random, observer, config, outline, {}, test::standin::table());
    engine.setupGame();
    EXPECT_EQ(engine.playMatch(), QuarterOutcome::FullTime);
    EXPECT_EQ(s.currentQuarter, 5);
    EXPECT_TRUE(observer.lines.empty());  // hidden: no commentary
    EXPECT_EQ(observer.waits, 0);
    int goals = 0;
    for (const TeamState& t : s.teams) {
        goals += t.score.goals;
        float playerGoals = 0;
        for (const PlayerRecord& p : t.players) playerGoals += p.goals;
        // The sum over the players has to equal the team's score, so a goal credited to nobody, or
        // to two players, shows up here. Comparing floats exactly works because these are small
        // whole numbers.
        EXPECT_EQ(playerGoals, static_cast<float>(t.score.goals));
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            const PlayerRecord& p = t.player(*t.slotEntry(slot));
            // Four quarters of 20 minutes make 80 at most; the lower bound leaves room for 5
            // uncounted minutes.
            EXPECT_GE(p.gameTime, 75);
            EXPECT_LE(p.gameTime, 80);
            EXPECT_GT(p.fitness, 0.0f);
            EXPECT_LE(p.fitness, 1.0f);
        }
        EXPECT_EQ(t.scoreAtQuarterEnd[4], t.score);
    }
    EXPECT_GT(goals, 0);
}

// Plays a shown practice match and flattens it into text: the observer's events, then the total
// score and the players' fitness for both teams. Two runs can then be compared as plain lists, and
// a difference in play shows even if the score is the same.
std::vector<std::string> playShown(std::uint64_t seed) {
    TestMatch m(MatchStage::Practice, 5);
    // The generator is replaced before the engine is made and before set-up, so that no draw comes
    // from the old one.
    m.random = Random(seed);
    m.make();
    m.engine->setupGame();
    m.engine->playMatch();
    std::vector<std::string> events = m.observer.events;
    for (const TeamState& t : m.state.teams) {
        events.push_back(std::to_string(t.score.total()));
        for (const PlayerRecord& p : t.players) events.push_back(std::to_string(p.fitness));
    }
    return events;
}

TEST(WholeMatch, TheSameSeedPlaysTheSameMatch) {
    const auto a = playShown(77);
    EXPECT_EQ(a, playShown(77));
    EXPECT_NE(a, playShown(78));
    // Guards the comparison above, as two empty lists would be equal too.
    EXPECT_GT(a.size(), 300u);
}

}  // namespace
}  // namespace quendara

namespace quendara {
namespace {

TEST(Conditions, TheSkyMovesOneStepAndPouringStays) {
    MatchState s;
    Settings settings;
    OvalOutline outline{};
    NullObserver observer;
    Random random = Random::scripted({});
    MatchContext ctx{s, random, observer, settings, outline, {}};
    s.sky = "Clear";
    s.windStrength = -7;
    s.temperature = 20;
    std::vector<std::string> skies;
    for (int q = 0; q < 5; ++q) {
        // wind +5, temperature -2, sky worse
        random.script({test::pick(11, 11), test::pick(1, 5), test::pick(1, 3)});
        // `conditionsRe` draws wind, temperature and sky in this order. 11 of 11 is +5 and 1 of 5
        // is -2, so five rounds give -7 + 25 = 18 and 20 - 10 = 10. The fifth worsening leaves the
        // sky at Raining: it does not reach Pouring by itself.
        conditionsRe(ctx);
        skies.push_back(s.sky);
    }
    EXPECT_EQ(skies, (std::vector<std::string>{"Patchy", "Cloudy", "Overcast", "Raining", "Raining"}));
    EXPECT_EQ(s.windStrength, -7 + 25);
    EXPECT_EQ(s.temperature, 10);
    // The middle draws, 6 of 11 and 3 of 5, change nothing, and 3 of 3 improves the sky by one
    // step.
    random.script({test::pick(6, 11), test::pick(3, 5), test::pick(3, 3)});
    conditionsRe(ctx);
    EXPECT_EQ(s.sky, "Overcast");
    s.sky = "Pouring";
    random.script({test::pick(6, 11), test::pick(3, 5), test::pick(1, 3)});
    conditionsRe(ctx);
    EXPECT_EQ(s.sky, "Pouring");
}

TEST(Conditions, TheWindTextFollowsItsNewSize) {
    MatchState s;
    Settings settings;
    OvalOutline outline{};
    NullObserver observer;
    Random random = Random::scripted({});
    MatchContext ctx{s, random, observer, settings, outline, {}};
    struct Case {
        int before;
        int change;  // -5..5
        const char* text;
    };
    // The text goes by the size of the new value and ignores its sign: 0 - 5 and -2 - 3 are both
    // Breezy at 5, -16 + 2 is still Breezy at 14, and 12 + 3 = 15 is Windy.
    const Case cases[] = {
        {0, 3, "Light"}, {0, -5, "Breezy"}, {3, -3, "None"}, {12, 3, "Windy"}, {-16, 2, "Breezy"}, {-2, -3, "Breezy"},
    };
    for (const Case& c : cases) {
        s.windStrength = c.before;
        s.windText = "None";
        // Only the wind is varied; 3 of 5 holds the temperature and 2 of 3 the sky.
        random.script({test::drawFor(c.change, 5, -5), test::pick(3, 5), test::pick(2, 3)});
        conditionsRe(ctx);
        EXPECT_EQ(s.windStrength, c.before + c.change);
        EXPECT_EQ(s.windText, c.text) << c.before << " + " << c.change;
    }
}

}  // namespace
}  // namespace quendara
