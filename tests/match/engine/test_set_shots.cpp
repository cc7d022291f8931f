// Possession after a mark and the set shot: the clock when the quarter is
// nearly over, the disposal shares of a kick-out, and the shot's outcomes,
// including a goal chance of 0.

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "match/engine/contests/SetShot.h"

namespace quendara {

namespace {

using test::drawFor;

// Team 1's forward (entry 0) has the ball 10 units out in front of goal:
// he shoots on any draw below his chance.
struct ShotFixture : test::PlayFixture {
    explicit ShotFixture(double x = 10) {
        ballAt(x, 82);
        team(Side::Team1).eventPlayer = 0;
        PlayerRecord& p = player(Side::Team1, 0);
        p.kickMax = 50;
        p.goalSense = 55;
        p.goalAccMark = 80;  // factor 1
        p.shortKickPer = 20;
        p.longKickPer = 20;
        p.runPer = 10;
    }
};

// At 0:15 a player who elects to shoot uses up the time: the kick is
// counted, the quarter ends and no shot is taken.
TEST(SetShot, ElectingToShootAt0_15EndsTheQuarter) {
    ShotFixture f;
    f.state.clockMinutes = 0;
    f.state.clockSeconds = 15;
    f.draws({drawFor(1, 100, 1)});
    EXPECT_EQ(hasBallMark(f.ctx(), Side::Team1), NextContest::stop());
    EXPECT_TRUE(f.state.quarterEnded());
    EXPECT_EQ(f.player(Side::Team1, 0).kicks, 1.0f);
    EXPECT_EQ(f.log.count(AnalysisEvent::SKick), 1);
    EXPECT_EQ(f.player(Side::Team1, 0).goals + f.player(Side::Team1, 0).behinds, 0.0f);
}

// At 0:05 out of range: holding the ball (7 to 12 seconds) ends the
// quarter; playing on (3 seconds) leaves 0:02 and the disposal follows.
TEST(SetShot, HoldingOrPlayingOnAt0_05) {
    {
        ShotFixture f(150);
        f.state.clockMinutes = 0;
        f.state.clockSeconds = 5;
        f.draws({drawFor(1, 100, 1), drawFor(3, 4, 1), drawFor(7, 12, 7)});
        EXPECT_EQ(hasBallMark(f.ctx(), Side::Team1), NextContest::stop());
        EXPECT_TRUE(f.state.quarterEnded());
        EXPECT_TRUE(f.random.scriptEmpty());
    }
    ShotFixture f(150);
    f.state.clockMinutes = 0;
    f.state.clockSeconds = 5;
    f.draws({drawFor(1, 100, 1), drawFor(2, 4, 1), drawFor(1, 100, 1)});
    EXPECT_EQ(hasBallMark(f.ctx(), Side::Team1), NextContest::of(ContestId::ShortKick, Side::Team1));
    EXPECT_EQ(f.state.clockSeconds, 2);
    EXPECT_FALSE(f.state.quarterEnded());
    EXPECT_EQ(f.state.handover.carrier, (PlayerRef{Side::Team1, 0}));
    EXPECT_EQ(f.state.handover.disposalFromMark, -1);
}

// The disposal from a mark: short kicks get 8 more, runs 4 fewer; a
// kick-out is never handballed and its kicks are not counted here.
TEST(SetShot, DisposalSharesAndTheKickOut) {
    struct Case {
        int r;
        bool kickIn;
        ContestId next;
        float kicks;
        float handballs;
    };
    // shares 20 / 20 / 10: short to 28, long to 48, run to 54
    const Case cases[] = {
        {28, false, ContestId::ShortKick, 1, 0}, {29, false, ContestId::LongKick, 1, 0},
        {54, false, ContestId::Run, 0, 0},       {55, false, ContestId::Handball, 0, 1},
        {10, true, ContestId::ShortKick, 0, 0},  {55, true, ContestId::LongKick, 0, 0},
    };
    for (const Case& c : cases) {
        ShotFixture f(150);
        f.state.handover.kickInFlag = c.kickIn ? -1 : 0;
        f.draws({drawFor(1, 100, 1), drawFor(1, 4, 1), drawFor(c.r, 100, 1)});
        EXPECT_EQ(hasBallMark(f.ctx(), Side::Team1), NextContest::of(c.next, Side::Team1)) << c.r;
        EXPECT_EQ(f.player(Side::Team1, 0).kicks, c.kicks) << c.r;
        EXPECT_EQ(f.player(Side::Team1, 0).hballs, c.handballs) << c.r;
    }
}

// From 10 units out the chance is about 94: a goal on a low draw, out on
// the full on 100, a behind between; a shot from near the end of his range
// may fall short.
TEST(SetShot, Outcomes) {
    {
        ShotFixture f;
        f.team(Side::Team1).assistIndex = 5;
        f.draws({drawFor(1, 100, 1)});
        EXPECT_EQ(goalOnMark(f.ctx(), Side::Team1), NextContest::of(ContestId::Ruck, Side::Team1));
        EXPECT_EQ(f.team(Side::Team1).score, (Score{1, 0}));
        EXPECT_EQ(f.player(Side::Team1, 0).goals, 1.0f);
        EXPECT_EQ(f.log.entries.back(), (test::EventLog::Entry{Side::Team1, 5, AnalysisEvent::Assist}));
        EXPECT_DOUBLE_EQ(f.state.ballX, centreSpotX(f.state.groundLength));
        EXPECT_FALSE(f.state.handover.throwInContest);
    }
    {
        ShotFixture f;
        f.draws({drawFor(100, 100, 1), drawFor(2, 5, 0)});
        EXPECT_EQ(goalOnMark(f.ctx(), Side::Team1), NextContest::of(ContestId::FreeKick, Side::Team2));
        EXPECT_EQ(f.state.handover.freeKickReason, 1);
        EXPECT_EQ(f.team(Side::Team1).score, (Score{0, 0}));
        EXPECT_FLOAT_EQ(f.player(Side::Team1, 0).confidence, 0.98f);  // a miss from close in
        EXPECT_EQ(f.state.markerLeft, f.state.goalTargets[0][2][0]);
    }
    {
        ShotFixture f;
        f.draws({drawFor(95, 100, 1), drawFor(1, 2, 1)});
        EXPECT_EQ(goalOnMark(f.ctx(), Side::Team1), NextContest::of(ContestId::KickOut, Side::Team2));
        EXPECT_EQ(f.team(Side::Team1).score, (Score{0, 1}));
        EXPECT_EQ(f.player(Side::Team1, 0).behinds, 1.0f);
    }
    {
        ShotFixture f(45);  // beyond kickMax - 10
        f.draws({drawFor(1, 16, 1), drawFor(50, 100, 1), drawFor(5, 18, 1), drawFor(80, 96.5, 68.5)});
        EXPECT_EQ(goalOnMark(f.ctx(), Side::Team1).id, ContestId::Crumbs);
        EXPECT_DOUBLE_EQ(f.state.ballX, 5);
        EXPECT_EQ(f.team(Side::Team1).score, (Score{0, 0}));
    }
}

// A goal chance of 0 (an accuracy offset that cancels the factor) can
// kick no goal and never divides by it: every draw is a behind.
TEST(SetShot, AGoalChanceOfZeroIsAlwaysABehind) {
    for (const int r : {1, 50, 100}) {
        ShotFixture f;
        f.config.goalAccSetShot = -1.0;
        f.draws({drawFor(r, 100, 1), drawFor(2, 2, 1)});
        EXPECT_EQ(goalOnMark(f.ctx(), Side::Team1), NextContest::of(ContestId::KickOut, Side::Team2)) << r;
        EXPECT_EQ(f.team(Side::Team1).score, (Score{0, 1})) << r;
    }
}

}  // namespace
}  // namespace quendara
