// Handballs and runs: the outcomes by skill, the boundary, and the
// confidence steps.

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "match/engine/contests/Handball.h"
#include "match/engine/contests/RunTackle.h"

namespace quendara {
namespace {

using test::drawFor;

// A handballer of 3.5: from a mark the skill draw is 7..10 and he always
// finds a team-mate; in general play he fails on draws 1 to 3.
TEST(Handball, OutcomesFromAMarkAndInGeneralPlay) {
    struct Case {
        int fromMark;
        int h;
        bool good;
    };
    const Case cases[] = {{-1, 7, true}, {-1, 10, true}, {0, 3, false}, {0, 1, false}, {0, 4, true}};
    for (const Case& c : cases) {
        test::PlayFixture f;
        f.ballAt(80, 82);
        f.state.handover.disposalFromMark = c.fromMark;
        f.team(Side::Team1).eventPlayer = 7;
        f.team(Side::Team2).assistIndex = 3;
        f.draws({drawFor(c.h, 10, c.fromMark == -1 ? 7 : 1), drawFor(0, 15, -10), drawFor(0, 10, -10)});
        if (!c.good) f.draws({drawFor(2, 5, 1)});
        const NextContest next = handball(f.ctx(), Side::Team1);
        EXPECT_TRUE(f.random.scriptEmpty());
        EXPECT_EQ(f.team(Side::Team2).assistIndex, std::nullopt);
        if (c.good) {
            EXPECT_EQ(next, NextContest::of(ContestId::CrumbsSide, Side::Team1)) << c.h;
            EXPECT_EQ(f.team(Side::Team1).assistIndex, 7);
            EXPECT_TRUE(f.state.handover.handballReceive);
            EXPECT_FLOAT_EQ(f.player(Side::Team1, 7).confidence, 1.005f);
        } else {
            EXPECT_EQ(next.id, ContestId::Crumbs) << c.h;
            EXPECT_EQ(f.team(Side::Team1).assistIndex, std::nullopt);
            EXPECT_EQ(f.player(Side::Team1, 7).cLng, 1);  // draw 2 of 5
            EXPECT_FLOAT_EQ(f.player(Side::Team1, 7).confidence, 0.95f);
        }
    }
}

// Near the boundary a handball in general play can go out; from a mark it
// is held inside. Over team 1's goal line between the posts it is a rushed
// behind with no other effect.
TEST(Handball, BoundaryAndGoalLine) {
    for (const int fromMark : {0, -1}) {
        test::PlayFixture f;
        f.ballAt(80, 3);
        f.state.handover.disposalFromMark = fromMark;
        f.team(Side::Team1).eventPlayer = 7;
        f.draws({drawFor(10, 10, fromMark == -1 ? 7 : 1), drawFor(0, 15, -10), drawFor(-10, 10, -10)});
        const NextContest next = handball(f.ctx(), Side::Team1);
        EXPECT_EQ(next.id, fromMark == -1 ? ContestId::CrumbsSide : ContestId::BoundaryThrow);
    }
    test::PlayFixture f;
    f.ballAt(5, 82);
    f.team(Side::Team1).eventPlayer = 0;
    f.draws({drawFor(1, 10, 1), drawFor(15, 15, -10), drawFor(0, 10, -10)});
    EXPECT_EQ(handball(f.ctx(), Side::Team1), NextContest::of(ContestId::RushedBehind, Side::Team1));
    EXPECT_EQ(f.player(Side::Team1, 0).cLng, 0);
    EXPECT_FLOAT_EQ(f.player(Side::Team1, 0).confidence, 1.0f);
}

// A runner of agility 4 against an even opponent (ground defence 1): caught
// on v = 1, wrapped up on 2 and 3, away from 4; unopposed (1.05) 12.6 on
// v = 3 is still short of 13.
TEST(Run, OutcomesByAgility) {
    struct Case {
        bool unopposed;
        int v;
        ContestId next;
    };
    const Case cases[] = {
        {false, 1, ContestId::FreeKick},   {false, 2, ContestId::Ruck},        {false, 3, ContestId::Ruck},
        {false, 4, ContestId::HasBallRun}, {false, 10, ContestId::HasBallRun}, {true, 3, ContestId::Ruck},
        {true, 4, ContestId::HasBallRun},
    };
    for (const Case& c : cases) {
        test::PlayFixture f;
        f.ballAt(80, 82);
        f.team(Side::Team1).eventPlayer = 6;
        f.player(Side::Team1, 6).agility = 4;
        if (c.unopposed) f.team(Side::Team2).setSlot(6, -1);
        f.state.handover.kickInFlag = -1;
        f.draws({drawFor(5, 8, 5), drawFor(c.v, 10, 1)});
        for (int i = 0; i < 40; ++i) f.draws({0.5});  // tackle, scatter
        const NextContest next = run(f.ctx(), Side::Team1);
        EXPECT_EQ(next.id, c.next) << c.v << (c.unopposed ? " unopposed" : "");
        EXPECT_EQ(f.state.handover.kickInFlag, 0);
        if (c.next == ContestId::FreeKick) {
            EXPECT_EQ(next.side, Side::Team2);
            EXPECT_EQ(f.state.handover.freeKickReason, 2);
            EXPECT_EQ(f.log.count(AnalysisEvent::BalkCaught), 1);
        }
        if (c.next == ContestId::Ruck) EXPECT_EQ(f.log.count(AnalysisEvent::BalkBallup), 1);
        if (c.next == ContestId::HasBallRun) {
            EXPECT_EQ(next.side, Side::Team1);
            EXPECT_LT(f.state.ballX, 80 - 10);  // carried toward team 1's goal
        }
    }
}

// A runner who breaks away gains confidence only while it is at most 1.07,
// on either side; the home side adds its ground advantage.
TEST(Run, BreakAwayConfidenceStopsAbove1_07ForBothSides) {
    for (const Side side : {Side::Team1, Side::Team2}) {
        for (const float start : {1.0f, 1.08f}) {
            test::PlayFixture f;
            f.state.homeGroundAdvantage = 0.5f;
            f.ballAt(80, 82);
            f.team(side).eventPlayer = 6;
            f.player(side, 6).confidence = start;
            f.draws({drawFor(5, 8, 5), drawFor(10, 10, 1), drawFor(1, 6, 1), drawFor(10, 10, 0)});
            EXPECT_EQ(run(f.ctx(), side), NextContest::of(ContestId::HasBallRun, side));
            const float expected = start > 1.07f ? start : (side == Side::Team1 ? 1.03f : 1.02f);
            EXPECT_FLOAT_EQ(f.player(side, 6).confidence, expected);
            // the run and its bobble carry on toward the goal the runner
            // attacks
            const double carried = 3.5 * start * 5 + 10;
            EXPECT_NEAR(f.state.ballX, side == Side::Team1 ? 80 - carried : 80 + carried, 1e-4);
            EXPECT_DOUBLE_EQ(f.state.ballY, 92);
        }
    }
}

}  // namespace
}  // namespace quendara
