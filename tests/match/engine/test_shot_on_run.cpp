/*
 * Tests goalOnRun(), a shot at goal in general play, by scripting its draws and checking the
 * contest it returns and the state it leaves. Shot places the shooter in front of goal, and many
 * tests run for both sides because team 1 kicks towards x = 0 and team 2 towards the far end. Each
 * outcome leads to its own contest: a goal to Ruck, a behind to KickOut, out on the full to
 * FreeKick, a short kick to Crumbs. The last tests cover the text and waits of practice matches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BallContestSupport.h"
#include "match/engine/Geometry.h"
#include "match/engine/contests/ShotOnRun.h"

namespace quendara {
namespace {

using test::InPlay;

const int kF1 = groupSlot(SlotGroup::Forward, 1);

// The shooter: forward 1, accuracy 4.4 (factor 1.0), range 50, `out` units
// straight in front of the goal his side attacks.
struct Shot {
    InPlay m;
    Side side;
    Shot(Side s, double out, test::Kind kind = MatchStage::Season) : m(kind), side(s) {
        // goalOnRun() is given only a side and finds the shooter through eventPlayer, so this must
        // be set before the call.
        m.team(s).eventPlayer = kF1;
        PlayerRecord& p = m.at(s, kF1);
        p.goalAccGrnd = 4.4f;
        p.kickMax = 50;
        m.state.confidenceRate = 1;
        // With confidenceRate 1 this makes a goal worth (1 + 0.1) * 0.015 = 0.0165 of confidence.
        m.state.homeGroundAdvantage = 0.1f;
        m.state.ballX = s == Side::Team1 ? out : m.state.groundLength - out;
        m.state.ballY = m.state.groundWidth / 2.0;
    }
    PlayerRecord& shooter() { return m.at(side, kF1); }
    Score score() const { return m.state.team(side).score; }
};

TEST(ShotOnRun, AGoalScoresAndRestartsInTheCentre) {
    for (Side side : {Side::Team1, Side::Team2}) {
        Shot s(side, 20);
        s.m.team(side).assistIndex = 9;
        for (TeamState& t : s.m.state.teams) t.setZone(3, 5);  // somebody away from home
        s.m.state.handover.throwInContest = true;
        s.m.draws.of(1, 100);
        EXPECT_EQ(goalOnRun(s.m.ctx(), side), NextContest::of(ContestId::Ruck));
        EXPECT_TRUE(s.m.random.scriptEmpty());
        EXPECT_EQ(s.score(), (Score{1, 0}));
        EXPECT_EQ(s.shooter().goals, 1);
        // home-ground advantage counts for whichever side kicks the goal
        EXPECT_FLOAT_EQ(s.shooter().confidence, static_cast<float>(1.0 + 1.1 * 0.015));
        const int x = side == Side::Team1 ? 20 : s.m.state.groundLength - 20;
        // Events carry the spot of the kick, not the centre where the ball ends up; the assist
        // follows the goal and has no position.
        EXPECT_EQ(s.m.recorder.events, (std::vector<test::RecordedEvent>{{side, kF1, AnalysisEvent::GoalRun, x, 82},
                                                                         {side, 9, AnalysisEvent::Assist, 0, 0}}));
        EXPECT_EQ(s.m.state.ballX, centreSpotX(s.m.state.groundLength));
        EXPECT_EQ(s.m.state.ballY, centreSpotY(s.m.state.groundWidth));
        EXPECT_EQ(s.m.state.ballZone, 3);
        EXPECT_EQ(s.m.state.team(Side::Team1).zone(3), homeZone(Side::Team1, 3));
        // Left set, the flag would make the coming ruck count as a throw-in, contested without
        // scatter.
        EXPECT_FALSE(s.m.state.handover.throwInContest);
    }
}

TEST(ShotOnRun, BehindsAndTheKickOut) {
    for (Side side : {Side::Team1, Side::Team2}) {
        Shot s(side, 20);
        // P is about 89.3: behinds on 90..97
        s.m.team(side).assistIndex = 9;
        // 97 is the last behind: goals take 1..89, and from 98 the ball is out on the full. The
        // draw of 2 then picks where the ball is placed for the kick-out.
        s.m.draws.of(97, 100).of(1, 2);
        EXPECT_EQ(goalOnRun(s.m.ctx(), side), NextContest::of(ContestId::KickOut, otherSide(side)));
        EXPECT_EQ(s.score(), (Score{0, 1}));
        EXPECT_EQ(s.shooter().behinds, 1);
        const double L = s.m.state.groundLength;
        EXPECT_EQ(s.m.state.ballX, side == Side::Team1 ? 10 : L - 10);
        EXPECT_EQ(s.m.state.ballY, L / 2 - 18);
        const int x = side == Side::Team1 ? 20 : static_cast<int>(L) - 20;
        EXPECT_EQ(s.m.recorder.events, (std::vector<test::RecordedEvent>{{side, kF1, AnalysisEvent::PointRun, x, 82}}));
        // a miss from 25 or closer costs confidence
        EXPECT_FLOAT_EQ(s.shooter().confidence, static_cast<float>(1.0 - 0.02));
    }
}

TEST(ShotOnRun, OutOnTheFullGivesTheOtherSideAFreeKick) {
    for (Side side : {Side::Team1, Side::Team2}) {
        Shot s(side, 20);
        // 98 is the first draw that goes out on the full; the 2 is the index of the goalTargets
        // spot where the free kick is taken.
        s.m.draws.of(98, 100).at(2, 5, 0);
        EXPECT_EQ(goalOnRun(s.m.ctx(), side), NextContest::of(ContestId::FreeKick, otherSide(side)));
        EXPECT_EQ(s.score(), (Score{0, 0}));
        EXPECT_EQ(s.m.state.handover.freeKickReason, 1);
        const auto& target = s.m.state.goalTargets[static_cast<std::size_t>(sideIndex(side))][2];
        EXPECT_EQ(s.m.state.markerLeft, target[0]);
        EXPECT_EQ(s.m.state.markerTop, target[1]);
        EXPECT_DOUBLE_EQ(s.m.state.ballX, calcFootyRev(target[0], s.m.state.groundLength));
        EXPECT_DOUBLE_EQ(s.m.state.ballY, calcFootyYRev(target[1], s.m.state.groundWidth));
        EXPECT_TRUE(s.m.recorder.events.empty());
    }
}

TEST(ShotOnRun, AShortKickLandsInFrontOfGoalForALooseBall) {
    for (Side side : {Side::Team1, Side::Team2}) {
        Shot s(side, 45);
        // 45 out with range 50: short on a draw of 16 below 5
        s.m.draws.of(4, 16).of(50, 100).of(5, 18).at(80, 96.5, 68.5);
        EXPECT_EQ(goalOnRun(s.m.ctx(), side), NextContest::of(ContestId::Crumbs));
        EXPECT_TRUE(s.m.random.scriptEmpty());
        EXPECT_EQ(s.m.state.ballX, side == Side::Team1 ? 5 : s.m.state.groundLength - 5);
        EXPECT_EQ(s.m.state.ballY, 80);
        EXPECT_EQ(s.m.state.ballZone, side == Side::Team1 ? 1 : 5);
        EXPECT_EQ(s.score(), (Score{0, 0}));
        EXPECT_FLOAT_EQ(s.shooter().confidence, 1.0f);
    }
}

TEST(ShotOnRun, MissesCostConfidenceOnlyFromCloseAndAboveTheFloor) {
    struct Case {
        double out;
        float before, after;
    };
    // 0.57 - 0.02 lands on the floor of 0.55. 0.56 would fall to 0.54, so the whole deduction is
    // dropped, not cut short at 0.55. From 30 out a miss costs nothing.
    const Case cases[] = {{20, 0.57f, 0.55f}, {20, 0.56f, 0.56f}, {30, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        Shot s(Side::Team1, c.out);
        s.shooter().confidence = c.before;
        s.m.draws.of(97, 100).of(1, 2);  // a behind
        goalOnRun(s.m.ctx(), Side::Team1);
        EXPECT_FLOAT_EQ(s.shooter().confidence, c.after) << c.out << " " << c.before;
    }
}

TEST(ShotOnRun, ANilChanceKicksNoGoal) {
    Shot s(Side::Team1, 20);
    s.m.config.goalAccGround = -1.0;  // the ladder's 1.0 cancelled
    // 1 is the lowest draw and would be a goal at any chance of 1 or more, so a behind here shows
    // that the chance is really 0.
    s.m.draws.of(1, 100).of(2, 2);
    EXPECT_EQ(goalOnRun(s.m.ctx(), Side::Team1), NextContest::of(ContestId::KickOut, Side::Team2));
    EXPECT_EQ(s.score(), (Score{0, 1}));
}

TEST(ShotOnRun, GoalsListLine) {
    // Minutes are printed as they are, seconds padded to two digits: 5 becomes 05.
    EXPECT_EQ(goalsListText(2, 14, 5, "Blues Player3", "Blues"), "Qtr: 2  14:05 - Blues Player3 for Blues");
    EXPECT_EQ(goalsListText(4, 0, 59, "A B", "Cats"), "Qtr: 4  0:59 - A B for Cats");

    for (Side side : {Side::Team1, Side::Team2}) {
        Shot s(side, 20, MatchStage::Practice);
        s.m.state.currentQuarter = 2;
        s.m.state.clockMinutes = 14;
        s.m.state.clockSeconds = 8;  // the ruck before took 3 seconds more
        // The text takes draws too: 4 of 5 for the run-in line, then the shot, then 1 of 5 for the
        // goal line.
        s.m.draws.of(4, 5).of(1, 100).of(1, 5);
        goalOnRun(s.m.ctx(), side);
        const std::string club = side == Side::Team1 ? "Blues" : "Cats";
        EXPECT_EQ(s.m.observer.goals, std::vector<std::string>{"Qtr: 2  14:08 - " + club + " Player3 for " + club});
        EXPECT_EQ(s.m.observer.lines, (std::vector<std::string>{club + " Player3 is going to have a ping",
                                                                club + " Player3 has kicked the GOAL!!"}));
        // run-in, then after the goal 4 and 0.5 display delays
        EXPECT_EQ(s.m.observer.waitSeconds, (std::vector<double>{1, 4, 0.5}));
    }
}

TEST(ShotOnRun, TheWaitAfterABehindDiffersBySide) {
    for (Side side : {Side::Team1, Side::Team2}) {
        Shot s(side, 20, MatchStage::Practice);
        // In order: the run-in line, the behind, the kick-out spot, and the line for the behind.
        s.m.draws.of(1, 5).of(97, 100).of(2, 2).of(4, 5);
        goalOnRun(s.m.ctx(), side);
        EXPECT_EQ(s.m.observer.waitSeconds, (std::vector<double>{1, side == Side::Team1 ? 3.0 : 2.0}));
        EXPECT_EQ(s.m.observer.lines.back(), "he kicks badly and just sneaks in a point");
        EXPECT_EQ(s.m.state.ballY, s.m.state.groundLength / 2.0 + 4);
    }
}

}  // namespace
}  // namespace quendara
