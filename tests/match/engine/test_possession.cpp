/*
 * Checks what a player does with the ball: `hasBallRun` takes the possession's time, decides on a
 * shot and otherwise lets `disposalChoice` pick a short kick, long kick, run or handball from his
 * shares. `Carrier` sets up a match with the centre in possession, and the tests queue up to two
 * draws, the first for the shot and the second for the disposal. Other outcomes are read from the
 * returned contest, the player's figures and the recorder.
 */
#include <gtest/gtest.h>

#include "BallContestSupport.h"
#include "match/engine/contests/Possession.h"

namespace quendara {
namespace {

using test::InPlay;

const int kC1 = groupSlot(SlotGroup::Center, 1);

TEST(Possession, DisposalChoiceByTheCarriersShares) {
    PlayerRecord p;
    p.shortKickPer = 30;
    p.longKickPer = 20;
    p.runPer = 10;
    p.hballPer = 90;  // not read: the handball takes what is left
    for (int r = 1; r <= 100; ++r) {
        // The shares are laid end to end: 30, then 30 + 20 = 50, then 50 + 10 = 60, and 61 to 100
        // is left for the handball. In the second half they add up to 100, so nothing is left
        // whatever `hballPer` says.
        const ContestId expected = r <= 30   ? ContestId::ShortKick
                                   : r <= 50 ? ContestId::LongKick
                                   : r <= 60 ? ContestId::Run
                                             : ContestId::Handball;
        EXPECT_EQ(disposalChoice(p, r), expected) << r;
    }
    p.shortKickPer = 50;
    p.longKickPer = 30;
    p.runPer = 20;
    for (int r = 1; r <= 100; ++r) EXPECT_NE(disposalChoice(p, r), ContestId::Handball) << r;
}

// A match with the first centre of the given side on the ball. His shares put the short kick at
// 1..30, the long kick at 31..50, the run at 51..60 and the handball above; tests pick their
// second draw by these bands.
struct Carrier {
    InPlay m;
    explicit Carrier(Side side = Side::Team1) {
        m.team(side).eventPlayer = kC1;
        PlayerRecord& p = m.at(side, kC1);
        p.shortKickPer = 30;
        p.longKickPer = 20;
        p.runPer = 10;
        p.kickMax = 45;
        p.goalSense = 55;
    }
};

TEST(Possession, TheClockAndTheDisposal) {
    // the last 3 seconds: the quarter ends, no disposal is made
    {
        Carrier c;
        // A possession takes 3 seconds, so having exactly 3 left already ends the quarter. No
        // draws are queued, as the clock is settled before the first one is asked for.
        c.m.state.clockMinutes = 0;
        c.m.state.clockSeconds = 3;
        EXPECT_EQ(hasBallRun(c.m.ctx(), Side::Team1), NextContest::stop());
        EXPECT_TRUE(c.m.state.quarterEnded());
        EXPECT_EQ(c.m.state.clockSeconds, 0);
        EXPECT_EQ(c.m.at(Side::Team1, kC1).kicks + c.m.at(Side::Team1, kC1).hballs, 0);
        EXPECT_TRUE(c.m.recorder.events.empty());
    }
    // 1:02 leaves 0:59; the ball far from goal, no shot; a draw of 51 runs
    {
        Carrier c;
        c.m.state.clockMinutes = 1;
        c.m.state.clockSeconds = 2;
        c.m.draws.of(1, 100).of(51, 100);
        EXPECT_EQ(hasBallRun(c.m.ctx(), Side::Team1), NextContest::of(ContestId::Run, Side::Team1));
        EXPECT_EQ(c.m.state.clockMinutes, 0);
        EXPECT_EQ(c.m.state.clockSeconds, 59);
        EXPECT_EQ(c.m.state.handover.carrier, (PlayerRef{Side::Team1, kC1}));
        EXPECT_TRUE(c.m.recorder.events.empty());  // a run records its own outcome
    }
}

TEST(Possession, KicksAndHandballsAreCountedAtTheChoice) {
    struct Case {
        int r2;
        ContestId next;
        AnalysisEvent event;
        int kicks, hballs;
    };
    // 30 is the last draw of the short kick, 31 the first of the long kick and 61 the first of the
    // handball.
    const Case cases[] = {{30, ContestId::ShortKick, AnalysisEvent::SKick, 1, 0},
                          {31, ContestId::LongKick, AnalysisEvent::LKick, 1, 0},
                          {61, ContestId::Handball, AnalysisEvent::HBall, 0, 1}};
    for (const Case& c : cases) {
        for (Side side : {Side::Team1, Side::Team2}) {
            Carrier k(side);
            k.m.state.trackQuarterStats = true;
            k.m.state.ballX = 80.7;
            k.m.state.ballY = 78.5;
            k.m.draws.of(1, 100).of(c.r2, 100);
            EXPECT_EQ(hasBallRun(k.m.ctx(), side), NextContest::of(c.next, side));
            EXPECT_EQ(k.m.at(side, kC1).kicks, c.kicks);
            EXPECT_EQ(k.m.at(side, kC1).hballs, c.hballs);
            // The recorded position drops the fraction instead of rounding: 80.7 becomes 80 and
            // 78.5 becomes 78.
            EXPECT_EQ(k.m.recorder.events, std::vector<test::RecordedEvent>({{side, kC1, c.event, 80, 78}}));
            EXPECT_EQ(k.m.recorder.kickStats, c.kicks);
            EXPECT_EQ(k.m.recorder.handballStats, c.hballs);
            EXPECT_EQ(k.m.state.handover.disposalFromMark, 0);
        }
    }
    // background matches keep no quarter statistics
    Carrier k;
    k.m.draws.of(1, 100).of(1, 100);
    hasBallRun(k.m.ctx(), Side::Team1);
    EXPECT_EQ(k.m.recorder.kickStats, 0);
}

TEST(Possession, ShootsWhenTheDrawIsBelowTheAttemptChanceLessThirty) {
    // 15 out in the corridor, kick range 45, goal sense 55: chance 70 + 15 + 6 = 91
    for (Side side : {Side::Team1, Side::Team2}) {
        // 91 - 30 = 61, and the draw must be below it: 60 shoots, 61 does not.
        for (int r1 : {60, 61}) {
            Carrier c(side);
            const double L = c.m.state.groundLength;
            // Team 2 shoots at the far end, so its distance is measured back from the ground's
            // length. 12 along and 9 across make 15, as 144 + 81 = 225.
            c.m.state.ballX = side == Side::Team1 ? 12 : L - 12;
            c.m.state.ballY = c.m.state.groundWidth / 2.0 + 9;
            c.m.draws.of(r1, 100);
            // A shot ends the decision after one draw; only a refused shot asks for the disposal,
            // and 1 picks the short kick.
            if (r1 == 61) c.m.draws.of(1, 100);
            const NextContest next = hasBallRun(c.m.ctx(), side);
            EXPECT_EQ(next, NextContest::of(r1 == 60 ? ContestId::GoalOnRun : ContestId::ShortKick, side));
            EXPECT_EQ(c.m.at(side, kC1).kicks, 1);
            ASSERT_EQ(c.m.recorder.events.size(), 1u);
            EXPECT_EQ(c.m.recorder.events[0].event, AnalysisEvent::SKick);
        }
    }
    // a chance of 31 never shoots: the far band's 40, a goal sense of 40 (-15) and the bonus 6
    Carrier c;
    c.m.state.ballX = 36;
    c.m.state.ballY = c.m.state.groundWidth / 2.0 + 27;
    c.m.at(Side::Team1, kC1).goalSense = 40;
    c.m.at(Side::Team1, kC1).runPer = 70;
    // 31 - 30 = 1, and even the lowest draw is not below 1. The run's share of 70 reaches from 51
    // past 100, so the second draw of 100 is a run and not a handball.
    c.m.draws.of(1, 100).of(100, 100);
    EXPECT_EQ(hasBallRun(c.m.ctx(), Side::Team1), NextContest::of(ContestId::Run, Side::Team1));
}

TEST(Possession, TheFirstCarrierAfterAStoppageIsCreditedTheClearance) {
    Carrier c;
    c.m.state.handover.afterRuckContest = true;
    c.m.draws.of(1, 100).of(51, 100);
    hasBallRun(c.m.ctx(), Side::Team1);
    EXPECT_EQ(c.m.at(Side::Team1, kC1).clear, 1);
    EXPECT_FALSE(c.m.state.handover.afterRuckContest);
    // he runs on: nothing more
    c.m.state.eventCount = 3;
    // The event count was made odd because on an even one the field moves and would ask for draws
    // that this script does not hold.
    c.m.draws.of(1, 100).of(51, 100);
    hasBallRun(c.m.ctx(), Side::Team1);
    EXPECT_EQ(c.m.at(Side::Team1, kC1).clear, 1);
}

TEST(Possession, TheFieldMovesOnEvenEventsOnly) {
    Carrier c;
    c.m.state.eventCount = 2;
    // the move draws for every slot; the script has only the possession's two
    c.m.draws.of(1, 100).of(51, 100);
    // The exception comes from the exhausted script and is the sign that the field's move was
    // started.
    EXPECT_THROW(hasBallRun(c.m.ctx(), Side::Team1), std::logic_error);
}

TEST(Possession, ABenchedCarrierStillDisposes) {
    Carrier c;
    TeamState& t = c.m.team(Side::Team1);
    // `eventPlayer` names a roster entry, not a slot, so the swap to the bench leaves him the
    // carrier and the kick is still credited to him.
    t.swapSlots(kC1, kFirstInterSlot);
    c.m.draws.of(1, 100).of(1, 100);
    EXPECT_EQ(hasBallRun(c.m.ctx(), Side::Team1), NextContest::of(ContestId::ShortKick, Side::Team1));
    EXPECT_EQ(c.m.at(Side::Team1, kC1).kicks, 1);
}

}  // namespace
}  // namespace quendara
