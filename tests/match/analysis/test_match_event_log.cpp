#include <gtest/gtest.h>

#include <vector>

#include "match/analysis/MatchEventLog.h"
#include "match/engine/contests/Restarts.h"
#include "match/results/ResultsFixture.h"

namespace quendara {
namespace {

using test::drawFor;

struct EventLog : ::testing::Test {
    test::ResultsMatch m;
    MatchEventLog log;

    EventLog() {
        m.s.ballZone = 3;
        m.s.clockMinutes = 12;
        m.s.clockSeconds = 41;
    }
    void record(Side side, int entry, AnalysisEvent e, int v = 1, int v2 = 1) {
        log.record(m.ctx, side, entry, e, v, v2);
    }
    const GameAnalysisRecord& a1(int e) { return log.analysis(Side::Team1, e); }
    const GameAnalysisRecord& a2(int e) { return log.analysis(Side::Team2, e); }
};

// Entries 0..21 stand in slots 0..21: centre entry 6 faces the other side's
// entry 6, forward fifty entry 0 their back fifty entry 15.

TEST_F(EventLog, ShortKickThenTeamMark) {
    record(Side::Team1, 6, AnalysisEvent::SKick, 80, 90);
    record(Side::Team1, 7, AnalysisEvent::T1UcMark);
    EXPECT_EQ(a1(6).shortKick.count, 1);
    EXPECT_EQ(a1(6).shortKick.teamMark, 1);
    EXPECT_EQ(a1(6).zoneKicks[3], 1);
    ASSERT_EQ(a1(6).disposals.size(), 1u);
    EXPECT_EQ(a1(6).disposals[0], (DisposalPoint{80, 90, 2, 12, 41}));
    EXPECT_EQ(a2(6).oppKicks, 1);
    EXPECT_EQ(a1(7).markUncon, 1);
    EXPECT_EQ(a1(7).zoneMarks[3], 1);
    EXPECT_EQ(a2(7).oppMarks, 1);
    EXPECT_EQ(m.s.handover.lastDisposalKind, AnalysisEvent::None);
}

TEST_F(EventLog, HandballThenOpponentFree) {
    record(Side::Team1, 6, AnalysisEvent::HBall);
    record(Side::Team2, 9, AnalysisEvent::T2Free);
    EXPECT_EQ(a1(6).handball.count, 1);
    EXPECT_EQ(a1(6).handball.oppMark, 1);
    EXPECT_EQ(a1(6).zoneHballs[3], 1);
    EXPECT_EQ(a2(6).oppHballs, 1);
}

// After a behind the other side kicks out: the path turns to its colour,
// but the shot stays its kicker's, and the next mark is booked on him, not
// on the kicking-out side's player with his entry number.
TEST_F(EventLog, AKickOutLeavesTheShotWithItsKicker) {
    record(Side::Team1, 4, AnalysisEvent::SKick);
    ASSERT_EQ(kickOut(m.ctx, Side::Team2).id, ContestId::HasBallMark);
    EXPECT_EQ(m.s.handover.pathSide, Side::Team2);
    record(Side::Team2, 9, AnalysisEvent::T2UcMark);
    EXPECT_EQ(a1(4).shortKick.oppMark, 1);
    EXPECT_EQ(a2(4).shortKick.teamMark + a2(4).shortKick.oppMark, 0);
    EXPECT_EQ(a2(4).shortKick.count, 0);
}

TEST_F(EventLog, PendingDisposalOverTheQuarterBreak) {
    record(Side::Team2, 8, AnalysisEvent::LKick);
    // the siren; the next quarter's first ruck contest reports the stoppage
    m.s.currentQuarter = 3;
    record(Side::Team1, 0, AnalysisEvent::Stop, 0, 0);
    record(Side::Team2, 7, AnalysisEvent::T2Crumb);
    EXPECT_EQ(a2(8).longKick.stop, 1);
    EXPECT_EQ(a2(8).longKick.teamCrumb, 0) << "a disposal is settled once";
}

TEST_F(EventLog, SettlingByEitherSide) {
    struct Case {
        Side disposer;
        AnalysisEvent next;
        int DisposalOutcomes::*counter;
    };
    for (const Case c : {Case{Side::Team1, AnalysisEvent::T1CMark, &DisposalOutcomes::teamMark},
                         Case{Side::Team1, AnalysisEvent::T2UcMark, &DisposalOutcomes::oppMark},
                         Case{Side::Team1, AnalysisEvent::T1Crumb, &DisposalOutcomes::teamCrumb},
                         Case{Side::Team1, AnalysisEvent::T2Crumb, &DisposalOutcomes::oppCrumb},
                         Case{Side::Team2, AnalysisEvent::T1Free, &DisposalOutcomes::oppMark},
                         Case{Side::Team2, AnalysisEvent::T2CMark, &DisposalOutcomes::teamMark},
                         Case{Side::Team2, AnalysisEvent::T1Crumb, &DisposalOutcomes::oppCrumb},
                         Case{Side::Team2, AnalysisEvent::Stop, &DisposalOutcomes::stop}}) {
        log.reset();
        record(c.disposer, 4, AnalysisEvent::SKick);
        record(Side::Team1, 3, AnalysisEvent::HBall);  // replaces it as pending
        record(c.disposer, 4, AnalysisEvent::SKick);
        record(Side::Team1, 0, AnalysisEvent::Tack);  // settles nothing
        record(c.next == AnalysisEvent::T2UcMark || c.next == AnalysisEvent::T2CMark || c.next == AnalysisEvent::T2Crumb
                   ? Side::Team2
                   : Side::Team1,
               5, c.next);
        const DisposalOutcomes& o = log.analysis(c.disposer, 4).shortKick;
        EXPECT_EQ(o.count, 2);
        EXPECT_EQ(o.*c.counter, 1);
        EXPECT_EQ(o.teamMark + o.oppMark + o.teamCrumb + o.oppCrumb + o.stop, 1);
        const DisposalOutcomes& h = a1(3).handball;
        EXPECT_EQ(h.teamMark + h.oppMark + h.teamCrumb + h.oppCrumb + h.stop, 0);
    }
}

TEST_F(EventLog, ScoresAssistsHitOutsAndRuns) {
    record(Side::Team1, 1, AnalysisEvent::GoalMark, 30, 80);
    record(Side::Team1, 1, AnalysisEvent::PointRun, 40, 70);
    record(Side::Team1, 2, AnalysisEvent::Assist, 0, 0);
    record(Side::Team1, -1, AnalysisEvent::Assist, 0, 0);
    record(Side::Team2, 17, AnalysisEvent::Ruck2);
    record(Side::Team2, 17, AnalysisEvent::Ruck4);
    EXPECT_EQ(a1(1).goals, (std::vector<ShotPoint>{{30, 80, ShotFrom::Mark}}));
    EXPECT_EQ(a1(1).behinds, (std::vector<ShotPoint>{{40, 70, ShotFrom::Run}}));
    EXPECT_EQ(a2(16).oppGoals, 1);  // forward fifty 2 faces back fifty 2
    EXPECT_EQ(a2(16).oppBehinds, 1);
    EXPECT_EQ(a1(2).goalAssists, 1);
    EXPECT_EQ(a2(17).hitOutAdv, 1);
    EXPECT_EQ(a2(17).hitOutStop, 1);
    EXPECT_EQ(a1(17).oppHitOuts, 2);
}

// Distances run come from the log's own generator: the match's draws are
// left alone, so a match plays the same with the log on or off, and a log
// set up from the same state runs the same distances.
TEST_F(EventLog, RunsDrawFromTheLogsOwnGenerator) {
    Random match(99);
    m.script({0.5});
    auto runDistances = [&](MatchEventLog& log) {
        MatchContext ctx{m.s, match, m.observer, m.config, m.outline, m.hooks};
        log.onSetup(ctx);
        for (int i = 0; i < 50; ++i) {
            log.record(m.ctx, Side::Team1, 6, AnalysisEvent::Run0, 0, 0);
            log.record(m.ctx, Side::Team2, 9, AnalysisEvent::Run1, 0, 0);
        }
        return std::pair{log.analysis(Side::Team1, 6).distanceRun, log.analysis(Side::Team2, 9).distanceRun};
    };
    const auto [walked, ran] = runDistances(log);
    EXPECT_FALSE(m.random.scriptEmpty());
    EXPECT_GE(walked, 50 * 5);
    EXPECT_LE(walked, 50 * 30);
    EXPECT_GE(ran, 50 * 60);
    EXPECT_LE(ran, 50 * 100);
    EXPECT_GT(walked, 50 * 5 + 100);                                     // not one value over and over
    EXPECT_EQ(match.random(1000000, 1), Random(99).random(1000000, 1));  // seeding the log drew nothing

    MatchEventLog again;
    match = Random(99);
    EXPECT_EQ(runDistances(again), std::pair(walked, ran));
}

// The distances are drawn when the analysis is read: reading after every
// move, only at the end, or with runs given one by one and in batches, a
// bad entry among them, draws the same distances in the same order.
TEST_F(EventLog, RunDistancesDoNotDependOnWhenTheyAreRead) {
    std::vector<RunRecord> move;
    for (int e = 0; e < kLineupSlots; ++e)
        move.push_back({e % 2 == 0 ? Side::Team1 : Side::Team2, static_cast<std::int8_t>(e), e % 3 == 0});
    move.push_back({Side::Team1, static_cast<std::int8_t>(kTeamEntries), true});  // no such entry: no draw
    auto play = [&](MatchEventLog& log, int readEvery, bool oneByOne) {
        Random match(7);
        MatchContext ctx{m.s, match, m.observer, m.config, m.outline, m.hooks};
        log.onSetup(ctx);
        for (int i = 0; i < 40; ++i) {
            if (oneByOne) {
                for (const RunRecord& r : move) {
                    log.record(ctx, r.side, r.entry, r.ran ? AnalysisEvent::Run1 : AnalysisEvent::Run0, 0, 0);
                }
            } else {
                log.recordRuns(ctx, move);
            }
            if (readEvery > 0 && i % readEvery == 0) (void)log.analysis(Side::Team2, 5);
        }
        std::vector<int> metres;
        for (Side side : {Side::Team1, Side::Team2}) {
            for (int e = 0; e < kTeamEntries; ++e) metres.push_back(log.analysis(side, e).distanceRun);
        }
        return metres;
    };
    MatchEventLog atEnd;
    const std::vector<int> expected = play(atEnd, 0, false);
    EXPECT_GT(expected[0], 40 * 5);
    EXPECT_EQ(expected[kTeamEntries - 1], 0);
    for (auto [readEvery, oneByOne] : {std::pair{1, false}, {7, false}, {0, true}, {3, true}}) {
        MatchEventLog other;
        EXPECT_EQ(play(other, readEvery, oneByOne), expected) << readEvery << " " << oneByOne;
    }
    // A log set up again starts from nothing, whatever it had not drawn yet.
    MatchEventLog reused;
    (void)play(reused, 0, false);
    reused.recordRuns(m.ctx, move);
    EXPECT_EQ(play(reused, 0, false), expected);
}

// The records are made up when read: a log read after every event and one
// read only at the end hold the same counts, outcomes and lists in order.
TEST_F(EventLog, RecordsDoNotDependOnWhenTheyAreRead) {
    using E = AnalysisEvent;
    struct Step {
        Side side;
        int entry;
        E event;
    };
    const std::vector<Step> steps = {
        {Side::Team1, 6, E::SKick},    {Side::Team1, 7, E::T1UcMark},  {Side::Team1, 7, E::LKick},
        {Side::Team2, 9, E::T2CMark},  {Side::Team2, 9, E::HBall},     {Side::Team2, 3, E::T2Crumb},
        {Side::Team2, 3, E::GoalRun},  {Side::Team1, 0, E::Stop},      {Side::Team1, 17, E::Ruck1},
        {Side::Team2, 17, E::Ruck3},   {Side::Team1, 6, E::MarkPack},  {Side::Team1, 6, E::HBall},
        {Side::Team1, 2, E::T1Free},   {Side::Team1, 2, E::PointMark}, {Side::Team1, 6, E::Assist},
        {Side::Team2, 12, E::Tack},    {Side::Team1, 12, E::Clng},     {Side::Team2, 14, E::Balk},
        {Side::Team1, 7, E::T2UcMark}, {Side::Team1, 4, E::Ins50},     {Side::Team2, 6, E::SKick},
        {Side::Team1, 6, E::T1Crumb},  {Side::Team2, 20, E::HBall},    {Side::Team2, 5, E::Reb},
    };
    auto play = [&](MatchEventLog& log, bool readEach) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            m.s.ballZone = 1 + static_cast<int>(i % 5);
            m.s.clockSeconds = static_cast<int>(i);
            const Step& st = steps[i];
            log.record(m.ctx, st.side, st.entry, st.event, static_cast<int>(10 * i), static_cast<int>(i));
            if (readEach) (void)log.analysis(st.side, st.entry);
        }
    };
    MatchEventLog atEnd;
    play(atEnd, false);
    MatchEventLog eachEvent;
    play(eachEvent, true);
    for (Side side : {Side::Team1, Side::Team2}) {
        for (int e = 0; e < kTeamEntries; ++e) EXPECT_EQ(eachEvent.analysis(side, e), atEnd.analysis(side, e)) << e;
    }
    const GameAnalysisRecord& six = atEnd.analysis(Side::Team1, 6);
    EXPECT_EQ(six.disposals, (std::vector<DisposalPoint>{{0, 0, 2, 12, 0}, {110, 11, 2, 12, 11}}));
    EXPECT_EQ(six.shortKick.teamMark, 1);
    EXPECT_EQ(six.handball.teamMark, 1);
    EXPECT_EQ(atEnd.analysis(Side::Team2, 6).shortKick.oppCrumb, 1);
    EXPECT_EQ(six.zoneHballs[2], 1);
    EXPECT_EQ(six.markPack, 1);
    EXPECT_EQ(atEnd.analysis(Side::Team2, 9).handball.oppCrumb, 0);
    EXPECT_EQ(atEnd.analysis(Side::Team2, 9).handball.teamCrumb, 1);
    EXPECT_EQ(atEnd.analysis(Side::Team1, 7).markUncon, 1) << "the second side's mark key records nothing";
    EXPECT_EQ(atEnd.analysis(Side::Team1, 7).longKick.oppMark, 1);
    EXPECT_EQ(atEnd.analysis(Side::Team1, 2).behinds, (std::vector<ShotPoint>{{130, 13, ShotFrom::Mark}}));

    // set up again, it starts from nothing
    eachEvent.reset();
    EXPECT_EQ(eachEvent.analysis(Side::Team1, 6), GameAnalysisRecord{});
}

TEST_F(EventLog, DirectOpponentOfEveryEntry) {
    record(Side::Team1, 0, AnalysisEvent::Tack);   // forward fifty 1 against back fifty 1
    record(Side::Team1, 18, AnalysisEvent::Clng);  // on the bench: faces nobody
    EXPECT_EQ(a2(15).oppTackles, 1);
    EXPECT_EQ(a2(0).oppTackles, 0);
    int clangers = 0;
    for (int e = 0; e < kTeamEntries; ++e) clangers += a2(e).oppClangers;
    EXPECT_EQ(clangers, 0);
}

TEST_F(EventLog, MarkKeyOfTheOtherSideRecordsNothing) {
    record(Side::Team2, 7, AnalysisEvent::T1CMark);
    EXPECT_EQ(a2(7).markCon, 0);
    EXPECT_EQ(a2(7).zoneMarks[3], 0);
    EXPECT_EQ(a1(7).oppMarks, 0);
}

TEST_F(EventLog, QuarterPossessionsOfAShownMatch) {
    log.quarterStat(m.ctx, Side::Team1, 6, true);  // no names yet: nothing counted
    log.storeQuarterRosters(m.ctx);
    // ground order: forward fifty, forward, centre, back, back fifty, ruck, bench
    EXPECT_EQ(log.quarterPossessions(Side::Team1, 11).playerName, m.player(Side::Team1, 11).name);
    EXPECT_EQ(log.quarterPossessions(Side::Team2, 21).playerName, m.player(Side::Team2, 21).name);
    EXPECT_EQ(log.quarterPossessions(Side::Team1, 22).playerName, "");
    log.quarterStat(m.ctx, Side::Team1, 6, true);
    log.quarterStat(m.ctx, Side::Team1, 6, false);
    m.s.currentQuarter = 10;
    log.quarterStat(m.ctx, Side::Team1, 6, true);
    const QuarterPossessions& q = log.quarterPossessions(Side::Team1, 6);
    EXPECT_EQ(q.quarterKicks, (std::array<std::int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(q.quarterHandballs, (std::array<std::int32_t, 4>{0, 1, 0, 0}));

    log.onSetup(m.ctx);
    EXPECT_EQ(log.quarterPossessions(Side::Team1, 6), QuarterPossessions{});
}

}  // namespace
}  // namespace quendara
