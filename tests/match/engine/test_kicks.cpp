// Kicks: the lane the ball goes to, its length, the keep-in draws and the
// ways a kick leaves play.

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "match/engine/EngineTables.h"
#include "match/engine/contests/Kick.h"

namespace quendara {
namespace {

using test::drawFor;

constexpr double kAny = 0.5;

// Team 1 kicks from its forward fifty (zone 1) in lane 1: draws 1..70 aim
// at lane 1, 71..95 lane 2, 96..100 lane 3, each with its sideways spread;
// team 2 does the same from zone 5.
TEST(Kick, LaneAndSpreadFollowTheDirectionTable) {
    struct Case {
        Side side;
        int pick;
        int low;  // sideways spread of the target lane, short kick, zone 1
        int high;
    };
    const Case cases[] = {
        {Side::Team1, 70, 5, 15},   {Side::Team1, 71, -5, 5}, {Side::Team1, 95, -5, 5},
        {Side::Team1, 96, -15, -5}, {Side::Team2, 70, 5, 15}, {Side::Team2, 96, -15, -5},
    };
    for (const Case& c : cases) {
        for (const bool lowEnd : {true, false}) {
            test::PlayFixture f;
            const bool t1 = c.side == Side::Team1;
            f.ballAt(t1 ? 30 : 130, 50);
            ASSERT_EQ(f.state.ballZone, t1 ? 1 : 5);
            f.team(c.side).eventPlayer = 6;
            const int spread = lowEnd ? c.low : c.high;
            f.draws({kAny, drawFor(15, 30, 15), drawFor(c.pick, 100, 1), drawFor(spread, c.high, c.low),
                     drawFor(1, 10, 1)});
            EXPECT_EQ(shortKick(f.ctx(), c.side), NextContest::of(ContestId::Mark, c.side));
            EXPECT_TRUE(f.random.scriptEmpty());
            EXPECT_DOUBLE_EQ(f.state.ballY, 50 + spread) << c.pick;
            // The spread takes its size back off the length.
            EXPECT_DOUBLE_EQ(f.state.ballX, t1 ? 30 - 15 + std::abs(spread) : 130 + 15 - std::abs(spread));
            EXPECT_EQ(f.state.handover.lastKickType, 1);
        }
    }
}

// A short kick goes 15 to 30 units before the spread, less three quarters
// of the rain; a long one from 40 to the kicker's reach (kickMax plus wind),
// less the rain.
TEST(Kick, LengthByKindRainAndWind) {
    struct Case {
        bool isLong;
        float kickMax;
        int wind;
        int rain;
        int draw;     // the length drawn
        double high;  // the draw's bounds
        double low;
        double moved;  // toward team 1's attacking goal
    };
    const Case cases[] = {
        {false, 50, 0, 0, 15, 30, 15, 15},  {false, 50, 0, 0, 30, 30, 15, 30},  {false, 50, 0, 20, 15, 30, 15, 0},
        {false, 50, 0, 20, 30, 30, 15, 15}, {true, 55, 5, 0, 40, 60, 40, 40},   {true, 55, 5, 0, 60, 60, 40, 60},
        {true, 35, -10, 0, 26, 25, 40, 26}, {true, 35, -10, 0, 40, 25, 40, 40}, {true, 50, 0, 10, 40, 50, 40, 30},
    };
    for (const Case& c : cases) {
        test::PlayFixture f;
        f.ballAt(120, 82);  // lane 2
        f.state.windStrength = c.wind;
        f.state.rainAmount = c.rain;
        f.team(Side::Team1).eventPlayer = 6;
        f.player(Side::Team1, 6).kickMax = c.kickMax;
        const int zone = f.state.ballZone;
        const SpreadRange none = c.isLong ? longKickSpread(2, zone) : shortKickSpread(2, zone);
        f.draws({kAny, drawFor(c.draw, c.high, c.low), drawFor(50, 100, 1), drawFor(0, none.high, none.low),
                 drawFor(4, c.isLong ? 4 : 10, 1)});
        c.isLong ? longKick(f.ctx(), Side::Team1) : shortKick(f.ctx(), Side::Team1);
        EXPECT_TRUE(f.random.scriptEmpty());
        EXPECT_DOUBLE_EQ(f.state.ballX, 120 - c.moved) << c.draw;
    }
}

// Held inside the boundary: a kick-in 99 in 100 (short) or 29 in 30 (long);
// a short kick from a mark 9 in 10, in general play 7 in 10; a long kick
// 3 in 4. A kick that is not held goes over the line.
TEST(Kick, KeepInDraws) {
    struct Case {
        bool isLong;
        int kickIn;
        int fromMark;
        int draw;
        int range;
        bool held;
    };
    const Case cases[] = {
        {false, -1, 0, 1, 100, false}, {false, -1, 0, 2, 100, true}, {false, 0, -1, 1, 10, false},
        {false, 0, -1, 2, 10, true},   {false, 0, 0, 3, 10, false},  {false, 0, 0, 4, 10, true},
        {true, -1, 0, 1, 30, false},   {true, -1, 0, 2, 30, true},   {true, 0, -1, 1, 4, false},
        {true, 0, 0, 2, 4, true},
    };
    for (const Case& c : cases) {
        test::PlayFixture f;
        f.ballAt(80, 5);  // centre, lane 1, by the boundary
        f.state.handover.kickInFlag = c.kickIn;
        f.state.handover.disposalFromMark = c.fromMark;
        f.team(Side::Team1).eventPlayer = 6;
        f.player(Side::Team1, 6).shortKickFactor = 1;  // never out on the full
        f.player(Side::Team1, 6).longKickFactor = 1;
        f.player(Side::Team1, 6).kickMax = 50;
        // lane 3 in the centre sends the ball toward the near boundary
        const SpreadRange out = c.isLong ? longKickSpread(3, 3) : shortKickSpread(3, 3);
        f.draws({kAny, drawFor(c.isLong ? 45 : 20, c.isLong ? 50 : 30, c.isLong ? 40 : 15), drawFor(100, 100, 1),
                 drawFor(out.low, out.high, out.low), drawFor(c.draw, c.range, 1), kAny});
        const NextContest next = c.isLong ? longKick(f.ctx(), Side::Team1) : shortKick(f.ctx(), Side::Team1);
        EXPECT_EQ(next.id, c.held ? ContestId::Mark : ContestId::BoundaryThrow) << c.draw << "/" << c.range;
        EXPECT_EQ(f.state.handover.kickInFlag, 0);
    }
}

// Over the boundary: with a distance value of 70 a draw above 70 may be out
// on the full (1 in 9 short, 1 in 5 long), a free kick to the other side
// with the kicker still named; otherwise a throw-in. A value of 100 never
// goes out on the full.
TEST(Kick, OutOnTheFullOrOutOfBounds) {
    struct Case {
        bool isLong;
        float factor;
        int o;
        int f;  // 0: no second draw
        ContestId next;
    };
    const Case cases[] = {
        {false, 0.7f, 71, 1, ContestId::FreeKick},      {false, 0.7f, 71, 2, ContestId::BoundaryThrow},
        {false, 0.7f, 70, 0, ContestId::BoundaryThrow}, {true, 0.7f, 100, 1, ContestId::FreeKick},
        {true, 0.7f, 100, 2, ContestId::BoundaryThrow}, {false, 1.0f, 100, 0, ContestId::BoundaryThrow},
    };
    for (const Case& c : cases) {
        test::PlayFixture f;
        f.ballAt(80, 5);
        f.team(Side::Team1).eventPlayer = 6;
        f.player(Side::Team1, 6).shortKickFactor = c.factor;
        f.player(Side::Team1, 6).longKickFactor = c.factor;
        f.player(Side::Team1, 6).kickMax = 50;
        const SpreadRange out = c.isLong ? longKickSpread(3, 3) : shortKickSpread(3, 3);
        f.draws({kAny, drawFor(c.isLong ? 45 : 20, c.isLong ? 50 : 30, c.isLong ? 40 : 15), drawFor(100, 100, 1),
                 drawFor(out.low, out.high, out.low), drawFor(1, c.isLong ? 4 : 10, 1), drawFor(c.o, 100, 0)});
        if (c.f != 0) f.draws({drawFor(c.f, c.isLong ? 5 : 9, 1)});
        const NextContest next = c.isLong ? longKick(f.ctx(), Side::Team1) : shortKick(f.ctx(), Side::Team1);
        EXPECT_TRUE(f.random.scriptEmpty());
        EXPECT_EQ(next.id, c.next) << c.o << " " << c.f;
        if (c.next == ContestId::FreeKick) {
            EXPECT_EQ(next.side, Side::Team2);
            EXPECT_EQ(f.state.handover.freeKickReason, 1);
            EXPECT_EQ(f.team(Side::Team1).eventPlayer, 6);
            EXPECT_EQ(isOOB(f.state, f.outline), kInPlay);  // walked back inside
        }
    }
}

// A kick through the goal line between the posts is a rushed behind for
// the side whose goal it is; the kick-in flag is cleared.
TEST(Kick, OverTheGoalLineIsARushedBehind) {
    test::PlayFixture f;
    f.ballAt(10, 82);
    f.state.handover.kickInFlag = -1;
    f.team(Side::Team1).eventPlayer = 6;
    const SpreadRange none = shortKickSpread(2, 1);
    f.draws({kAny, drawFor(20, 30, 15), drawFor(50, 100, 1), drawFor(0, none.high, none.low), drawFor(50, 100, 1)});
    EXPECT_EQ(shortKick(f.ctx(), Side::Team1), NextContest::of(ContestId::RushedBehind, Side::Team1));
    EXPECT_EQ(f.state.handover.kickInFlag, 0);
    EXPECT_EQ(f.state.handover.lastKickType, 0);
}

// The kicker's values for the marking contest; a short kick from a mark
// raises the kicking side's marking draw by 4, a long one does not. Team 2
// draws its quality from 1 to 10 after a kick-in, as team 1 does.
TEST(Kick, QualityDistanceAndMarkBonus) {
    for (const bool isLong : {false, true}) {
        test::PlayFixture f;
        f.ballAt(80, 82);
        f.state.handover.disposalFromMark = -1;
        f.state.handover.kickInFlag = -1;
        f.state.rainAmount = 5;
        f.team(Side::Team2).eventPlayer = 7;
        PlayerRecord& k = f.player(Side::Team2, 7);
        k.shortKick = k.longKick = 3.6f;
        k.shortKickFactor = 0.6f;
        k.longKickFactor = 0.5f;
        k.kickMax = 50;
        f.player(Side::Team1, 7).aggDefOne = 0.9f;  // his direct opponent
        f.team(Side::Team1).markBonus = 4;
        const SpreadRange none = isLong ? longKickSpread(2, 3) : shortKickSpread(2, 3);
        f.draws({drawFor(1, 10, 1), drawFor(isLong ? 45 : 20, isLong ? 50 : 30, isLong ? 40 : 15), drawFor(50, 100, 1),
                 drawFor(0, none.high, none.low), drawFor(2, isLong ? 30 : 100, 1)});
        isLong ? longKick(f.ctx(), Side::Team2) : shortKick(f.ctx(), Side::Team2);
        const double quality = 3.6f * 0.9f * 1.0 * 1.0 * 1;
        if (isLong) {
            EXPECT_NEAR(f.state.handover.longKickQuality, quality, 1e-6);
            EXPECT_NEAR(f.state.handover.longKickDistance, 0.5f * 100.0 - 5, 1e-4);
            EXPECT_EQ(f.team(Side::Team2).markBonus, 0);
        } else {
            EXPECT_NEAR(f.state.handover.shortKickQuality, quality, 1e-6);
            EXPECT_NEAR(f.state.handover.shortKickDistance, 0.6f * 100.0 - 5, 1e-4);
            EXPECT_EQ(f.team(Side::Team2).markBonus, 4);
        }
        EXPECT_EQ(f.team(Side::Team1).markBonus, 0);
    }
}

}  // namespace
}  // namespace quendara
