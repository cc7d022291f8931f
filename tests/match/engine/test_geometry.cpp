/*
 * Checks the ground geometry and the lookup tables behind the match engine: unit conversion,
 * distance and angle to goal, zones, boundary rules, and kick, venue and score values. The ball
 * tests share one fixture: a test writes a position and a previous zone into the match state, then
 * getNewArea derives zone, credits, marker and path from them. The ball's place is held twice, as
 * ballX/ballY in ground units and markerLeft/markerTop in picture units, so several cases set just
 * the pair that decides the branch under test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "match/engine/EngineTables.h"

namespace quendara {
namespace {

// The two end values put 160 ground units on 520 picture units, 3.25 each, after an offset of 43.
// The ground's size is an argument, so the reverse call needs the same size to return to the
// start.
TEST(Geometry, PictureConversionsRoundTrip) {
    EXPECT_DOUBLE_EQ(calcFooty(0, 160), 43);
    EXPECT_DOUBLE_EQ(calcFooty(160, 160), 563);
    EXPECT_DOUBLE_EQ(calcFootyY(165, 165), 391);
    for (double x : {0.0, 12.5, 80.0, 159.0}) EXPECT_NEAR(calcFootyRev(calcFooty(x, 162), 162), x, 1e-9);
    for (double y : {0.0, 40.0, 165.0}) EXPECT_NEAR(calcFootyYRev(calcFootyY(y, 165), 165), y, 1e-9);
}

TEST(Geometry, DistanceAndAngleToGoal) {
    // level with the goal's centre: dy counts as 1
    EXPECT_NEAR(getActualDis(0, 82.5, 30, 82.5), std::sqrt(901.0), 1e-12);
    // The angle is measured away from straight in front, as 90 - atan(dx / dy). With dx 30 and dy
    // raised from 0 to 1 that is 90 - 88.09 = 1.91 degrees.
    EXPECT_NEAR(getAngle(0, 82.5, 30, 82.5), 90 - std::atan(30.0) * 180 / M_PI, 1e-12);
    EXPECT_NEAR(getAngle(0, 82.5, 30, 82.5), 1.909, 1e-3);
    EXPECT_NEAR(getActualDis(160, 82.5, 130, 122.5), 50, 1e-12);
    // beside the goal line the angle nears 90, straight in front 0
    EXPECT_NEAR(getAngle(0, 82.5, 0, 140), 90, 1e-12);
    EXPECT_LT(getAngle(0, 82.5, 40, 83.5), 2);
}

class BallTest : public ::testing::Test {
protected:
    Settings config;
    OvalOutline outline = test::ovalOutline();
    MatchState state;
    Random random{1};
    test::CountingHooks hooks;
    test::RecordingObserver observer;
    // Members are initialised in declaration order, so the context must stay below everything it
    // is built from.
    MatchContext ctx{state, random, observer, config, outline, hooks.hooks()};

    void SetUp() override {
        test::loadFixtureMatch(state, config);
        // getNewArea does nothing in an ended quarter, so the quarter must be open before a ball
        // is placed. The size is set after loading because the cases rely on a halfway line at 80
        // and a goal centre at y 82.5.
        state.quarterState = QuarterState::NoEnd;
        state.groundLength = 160;
        state.groundWidth = 165;
    }
    // Entries and rebounds are judged by comparing the old zone with the new one, so previousZone
    // must be in place before getNewArea overwrites ballZone.
    void placeBall(double x, double y, int previousZone) {
        state.ballX = x;
        state.ballY = y;
        state.ballZone = previousZone;
        getNewArea(ctx, 0);
    }
};

TEST_F(BallTest, ZonesFromThePosition) {
    struct Case {
        double x, y;
        int zone;
    };
    // Zones 1 and 5 reach 50 units from their goal centre, edge included. {140, 10} is only 20
    // from the goal line but 72.5 off centre, about 75 units away, so it stays in zone 4.
    const Case cases[] = {
        {20, 82.5, 1},    {50, 81.5, 2},                                 // 50 units of dy 1: just beyond sqrt(2501)
        {65, 82.5, 2},                                                   // L/2 - 15 exactly
        {65.01, 82.5, 3}, {80, 82.5, 3}, {94.99, 20, 3}, {95, 82.5, 4},  // L/2 + 15 exactly
        {130, 82.5, 5},   {140, 10, 4},
    };
    for (const Case& c : cases) {
        placeBall(c.x, c.y, 3);
        EXPECT_EQ(state.ballZone, c.zone) << c.x << "," << c.y;
    }
    placeBall(30, 82.5 + 40, 3);  // 30-40-50 triangle: exactly 50 units
    EXPECT_EQ(state.ballZone, 1);
}

TEST_F(BallTest, InsideFiftyAndReboundCredits) {
    state.handover.carrier = {Side::Team1, 4};
    placeBall(30, 122.5, 2);  // exactly 50 units: an entry
    EXPECT_EQ(state.ballZone, 1);
    EXPECT_EQ(state.team(Side::Team1).insideFifties, 1);
    EXPECT_EQ(state.team(Side::Team1).player(4).ins50, 1);
    // already in the fifty at exactly 50: the leaving test fires too, but
    // only a team-2 carrier is credited with a rebound
    placeBall(30, 122.5, 1);
    EXPECT_EQ(state.team(Side::Team1).player(4).rbnd, 0);
    state.handover.carrier = {Side::Team2, 9};
    placeBall(30, 122.5, 1);
    EXPECT_EQ(state.ballZone, 1);
    EXPECT_EQ(state.team(Side::Team2).player(9).rbnd, 1);
    // Still 1: the two later calls started from zone 1, so neither was an entry.
    EXPECT_EQ(state.team(Side::Team1).insideFifties, 1);
    // straight from zone 1 into the other half: no rebound
    placeBall(100, 82.5, 1);
    EXPECT_EQ(state.team(Side::Team2).player(9).rbnd, 1);
    // team 2 into its forward fifty
    placeBall(150, 82.5, 4);
    EXPECT_EQ(state.team(Side::Team2).insideFifties, 1);
    EXPECT_EQ(state.team(Side::Team2).player(9).ins50, 1);
    // One record for each credit: team 1's entry, team 2's rebound and team 2's entry.
    EXPECT_EQ(hooks.records, 3);
}

TEST_F(BallTest, NothingHappensOnceTheQuarterHasEnded) {
    state.quarterState = QuarterState::End;
    placeBall(20, 82.5, 3);
    EXPECT_EQ(state.ballZone, 3);
    EXPECT_TRUE(observer.moves.empty());
}

TEST_F(BallTest, BoundaryCodes) {
    const double mid = 82.5;
    struct Case {
        double x, y;
        int code;
    };
    // The posts stand 14 units either side of the centre, and exactly 14 already counts as outside
    // them.
    const Case cases[] = {
        {-1, mid + 13.9, kThroughTeam1End}, {-1, mid + 14.0, kOutOfBounds}, {-1, mid - 13.9, kThroughTeam1End},
        {161, mid, kThroughTeam2End},       {161, mid - 14, kOutOfBounds},  {80, mid, kInPlay},
    };
    for (const Case& c : cases) {
        // The clamped x gives the marker a spot on the ground; ballX alone is then moved past the
        // goal line.
        placeBall(std::clamp(c.x, 0.0, 160.0), c.y, 3);
        state.ballX = c.x;
        EXPECT_EQ(isOOB(state, outline), c.code) << c.x << "," << c.y;
    }
    // between the goal lines the marker decides, the edge itself is in play
    state.ballX = 80;
    // Left 300 belongs to outline column 30. Entry 30 is the upper edge and entry 30 + 62 the
    // lower edge of that column; tops grow downward, so -1 and +1 each step just outside.
    state.markerLeft = 300;
    state.markerTop = outline[30];
    EXPECT_EQ(isOOB(state, outline), kInPlay);
    state.markerTop = outline[30] - 1;
    EXPECT_EQ(isOOB(state, outline), kOutOfBounds);
    state.markerTop = outline[30 + 62];
    EXPECT_EQ(isOOB(state, outline), kInPlay);
    state.markerTop = outline[30 + 62] + 1;
    EXPECT_EQ(isOOB(state, outline), kOutOfBounds);
}

TEST_F(BallTest, KeepingTheBallIn) {
    state.ballX = -3;
    // At exactly 14 the ball is not between the posts, so it is brought 15 units inside the line;
    // at the far end that is 160 - 15 = 145.
    state.ballY = 82.5 + 14;
    keepBallIn(state, outline);
    EXPECT_EQ(state.ballX, 15);
    state.ballX = -3;
    state.ballY = 82.5;
    keepBallIn(state, outline);  // through the posts: left for the score
    EXPECT_EQ(state.ballX, -3);
    state.ballX = 165;
    state.ballY = 0;
    keepBallIn(state, outline);
    EXPECT_EQ(state.ballX, 145);
    // above the oval: y comes 7 units inside the edge, x stays
    state.ballX = 20;
    state.ballY = 1;
    keepBallIn(state, outline);
    // The outline is in picture units, so x is converted to find the column and the edge is
    // converted back before the 7 ground units apply.
    const int c = outlineColumn(calcFooty(20, 160));
    EXPECT_NEAR(state.ballY, calcFootyYRev(outline[static_cast<std::size_t>(c)], 165) + 7, 1e-9);
    EXPECT_EQ(state.ballX, 20);
    state.ballY = 164;
    keepBallIn(state, outline);
    EXPECT_NEAR(state.ballY, calcFootyYRev(outline[static_cast<std::size_t>(c + 62)], 165) - 7, 1e-9);
}

TEST_F(BallTest, WalkingTheBallBackIn) {
    state.markerLeft = kCentreLeft;
    state.markerTop = 5;
    reposBall(ctx);
    EXPECT_EQ(state.markerTop, 5);  // at Left 304 nothing happens
    EXPECT_TRUE(observer.moves.empty());

    state.markerLeft = 500;
    state.markerTop = 2;
    reposBall(ctx);
    // The walk moves the marker sideways too, so the column has to be looked up again.
    const int c = outlineColumn(state.markerLeft);
    EXPECT_GT(state.markerTop, outline[static_cast<std::size_t>(c)]);
    EXPECT_LT(state.markerLeft, 500);
    EXPECT_NEAR(state.ballX, calcFootyRev(state.markerLeft, 160), 1e-9);
    EXPECT_EQ(observer.moves.back().pathMode, 0);

    // exactly on the edge: in play for the boundary test, not inside here
    state.markerLeft = 400;
    state.markerTop = outline[40];
    ASSERT_EQ(isOOB(state, outline), kInPlay);
    reposBall(ctx);
    EXPECT_GT(state.markerTop, outline[40]);
}

TEST_F(BallTest, PathsJoinForOneSideAndClearForTheOther) {
    state.handover.pathSide = Side::Team1;
    placeBall(60, 80, 3);
    EXPECT_TRUE(observer.moves.back().cleared);
    // A move joins the path only if the previous one had the same mode: 0 for no path, 1 for team
    // 1, 2 for team 2.
    state.ballX = 50;
    getNewArea(ctx, 1);
    EXPECT_TRUE(observer.moves.back().cleared);  // from no path to team 1's
    state.ballX = 40;
    getNewArea(ctx, 1);
    EXPECT_FALSE(observer.moves.back().cleared);
    EXPECT_EQ(observer.moves.back().pathMode, 1);
    state.handover.pathSide = Side::Team2;
    state.ballX = 70;
    getNewArea(ctx, 1);
    EXPECT_TRUE(observer.moves.back().cleared);
    EXPECT_EQ(observer.moves.back().pathMode, 2);
    // On a straight scale 70 gives 43 + 227.5 = 270.5, which nearbyint takes to the even 270 in
    // the default rounding mode; std::round would give 271.
    EXPECT_EQ(state.markerLeft, std::nearbyint(calcFooty(70, 160)));
}

TEST(EngineTables, KickSpreadsAndDirections) {
    EXPECT_EQ(shortKickSpread(3, 3).low, -20);
    EXPECT_EQ(shortKickSpread(3, 3).high, -10);
    EXPECT_EQ(shortKickSpread(2, 1).low, -5);
    EXPECT_EQ(shortKickSpread(2, 1).high, 5);
    EXPECT_EQ(longKickSpread(1, 2).low, 13);
    EXPECT_EQ(longKickSpread(1, 2).high, 25);
    // The arguments are target lane, lane kicked from and zone. From lane 1 in zone 1 the shares
    // are 70, 25 and 5.
    EXPECT_EQ(kickDirection(1, 1, 1), 70);
    EXPECT_EQ(kickDirection(3, 1, 1), 5);
    EXPECT_EQ(kickDirection(2, 2, 4), 48);
    EXPECT_EQ(kickDirection(1, 3, 5), 15);
    // The shares split a draw from 1 to 100; a smaller sum would leave some draws without a lane.
    for (int zone = 1; zone <= 5; ++zone)
        for (int from = 1; from <= 3; ++from)
            EXPECT_EQ(kickDirection(1, from, zone) + kickDirection(2, from, zone) + kickDirection(3, from, zone), 100);
}

TEST(EngineTables, Venues) {
    EXPECT_EQ(getGroundLength("mcg"), 162);
    EXPECT_EQ(getGroundLength("Gabba"), 156);
    EXPECT_EQ(getGroundLength("Kardinia Park"), 170);
    EXPECT_EQ(getGroundWidth("MCG"), 165);
    EXPECT_FLOAT_EQ(getHomeGroundAdvantage("Kardinia Park", false), 0.1f);
    EXPECT_FLOAT_EQ(getHomeGroundAdvantage("scg", false), 0.2f);
    EXPECT_FLOAT_EQ(getHomeGroundAdvantage("SCG", true), 0.15f);
    EXPECT_EQ(getForeColour(true), 0);
    EXPECT_EQ(getForeColour(false), 0x800000);
    EXPECT_EQ(getBackColour(), 0xFFFFFF);
}

TEST(EngineTables, MatchScore) {
    PlayerRecord p;
    p.kicks = 10;
    p.hballs = 5;
    p.marks = 4;
    p.tackles = 3;
    p.goals = 2;
    p.behinds = 1;
    p.freeF = 1;
    p.freeA = 1;
    // 30 for kicks, 10 handballs, 12 marks, 12 tackles, 12 goals, 1 behind, 1 free for, less 3 for
    // the free against, makes 75.
    EXPECT_EQ(calcMatchScore(p), 75);
}

}  // namespace
}  // namespace quendara
