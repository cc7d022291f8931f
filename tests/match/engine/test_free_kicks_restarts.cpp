// Free kicks (winner and culprit), and the restarts: the throw-in walk,
// kick-outs and rushed behinds.

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "match/engine/Clock.h"
#include "match/engine/contests/FreeKick.h"
#include "match/engine/contests/Restarts.h"

namespace quendara {
namespace {

using test::drawFor;

constexpr int kBlank = kTeamEntries - 1;

// Out on the full by team 2's entry 9: team 1's best free-kick draw wins,
// and the kicker is the culprit, with no culprit draws.
TEST(FreeKick, OutOnTheFullChargesTheKicker) {
    test::PlayFixture f;
    f.ballAt(80, 82);
    f.onlyInZone(Side::Team1, {6, 7}, 3, 1);
    f.onlyInZone(Side::Team2, {6}, 3, 5);
    f.team(Side::Team2).eventPlayer = 9;
    f.state.handover.freeKickReason = 1;
    f.draws({drawFor(5, 5, 1), drawFor(10, 10, 4), drawFor(5, 5, 1), drawFor(4, 10, 4), drawFor(1, 5, 1)});
    EXPECT_EQ(freeKick(f.ctx(), Side::Team1), NextContest::of(ContestId::HasBallMark, Side::Team1));
    EXPECT_TRUE(f.random.scriptEmpty());
    EXPECT_EQ(f.team(Side::Team1).eventPlayer, 6);
    EXPECT_EQ(f.player(Side::Team1, 6).freeF, 1.0f);
    EXPECT_EQ(f.player(Side::Team2, 9).freeA, 1.0f);
    EXPECT_EQ(f.player(Side::Team2, 9).cLng, 1);
    EXPECT_FLOAT_EQ(f.player(Side::Team2, 9).confidence, 0.97f);
    EXPECT_EQ(f.state.handover.freeKickReason, 0);
    EXPECT_EQ(f.log.entries.front(), (test::EventLog::Entry{Side::Team1, 6, AnalysisEvent::T1Free}));
}

// When the draw passes over the awarded side's only player in the zone,
// its ruckman, the list's blank entry never takes the free kick: the
// ruckman does.
TEST(FreeKick, TheWinnerIsNeverTheBlankEntry) {
    for (const Side awarded : {Side::Team1, Side::Team2}) {
        test::PlayFixture f;
        f.ballAt(80, 82);
        f.onlyInZone(awarded, {kRuckSlot}, 3, awarded == Side::Team1 ? 1 : 5);
        f.onlyInZone(otherSide(awarded), {6}, 3, awarded == Side::Team1 ? 5 : 1);
        f.draws({drawFor(1, 5, 1), drawFor(5, 5, 1), drawFor(5, 5, 1), drawFor(50, 100, 1), drawFor(5, 5, 1)});
        EXPECT_EQ(freeKick(f.ctx(), awarded), NextContest::of(ContestId::HasBallMark, awarded));
        EXPECT_TRUE(f.random.scriptEmpty());
        EXPECT_EQ(f.team(awarded).eventPlayer, kRuckSlot);
        EXPECT_EQ(f.player(awarded, kRuckSlot).freeF, 1.0f);
        EXPECT_EQ(f.player(awarded, kBlank).freeF, 0.0f);
        EXPECT_EQ(f.player(otherSide(awarded), 6).freeA, 1.0f);
    }
}

// Both sides rate their winners with a draw from 4 to 10.
TEST(FreeKick, BothSidesDrawFrom4To10) {
    for (const Side awarded : {Side::Team1, Side::Team2}) {
        test::PlayFixture f;
        f.ballAt(80, 82);
        f.onlyInZone(awarded, {6}, 3, awarded == Side::Team1 ? 1 : 5);
        f.onlyInZone(otherSide(awarded), {6}, 3, awarded == Side::Team1 ? 5 : 1);
        f.state.handover.freeKickReason = 1;
        f.team(otherSide(awarded)).eventPlayer = 6;
        f.draws({drawFor(5, 5, 1), 0.999, drawFor(5, 5, 1)});
        freeKick(f.ctx(), awarded);
        EXPECT_DOUBLE_EQ(f.state.handover.bestFreeValue, 3.5 * 10);
    }
}

// The culprit of another infringement: the penalised side's ruckman is
// passed over on 4 draws of 5.
TEST(FreeKick, CulpritPassesOverTheRuckmanFourTimesInFive) {
    for (const int ruckDraw : {4, 5}) {
        test::PlayFixture f;
        f.ballAt(80, 82);
        f.onlyInZone(Side::Team1, {6}, 3, 1);
        f.onlyInZone(Side::Team2, {6, kRuckSlot}, 3, 5);
        f.draws({drawFor(5, 5, 1), drawFor(7, 10, 4), drawFor(5, 5, 1),            // winner
                 drawFor(5, 5, 1), drawFor(1, 100, 1), drawFor(ruckDraw, 5, 1)});  // culprit
        if (ruckDraw == 5) f.draws({drawFor(100, 100, 1)});
        f.draws({drawFor(3, 5, 1)});
        freeKick(f.ctx(), Side::Team1);
        EXPECT_TRUE(f.random.scriptEmpty());
        const int culprit = ruckDraw == 4 ? 6 : kRuckSlot;
        EXPECT_EQ(f.team(Side::Team2).eventPlayer, culprit);
        EXPECT_EQ(f.player(Side::Team2, culprit).freeA, 1.0f);
        EXPECT_EQ(f.player(Side::Team2, culprit).cLng, 1);
    }
}

// The ball out by the boundary with the marker at (404, 234), inside the
// oval: the walk's slope is 0.5, and a throw of 24 takes 17 steps, 17
// units along and 8.5 across. Level with the centre's Top the ball is
// thrown straight along.
TEST(Restarts, ThrowInWalk) {
    struct Case {
        double top;
        double dx;
        double dy;
    };
    for (const Case& c : {Case{234, -17, -8.5}, Case{184, -25, 0}}) {
        test::PlayFixture f;
        f.state.ballX = calcFootyRev(404, f.state.groundLength);
        f.state.ballY = calcFootyYRev(c.top, f.state.groundWidth);
        moveBall(f.ctx(), 404, c.top, 0);
        const double x0 = f.state.ballX;
        const double y0 = f.state.ballY;
        f.draws({drawFor(24, 28, 20)});
        EXPECT_EQ(boundaryThrow(f.ctx(), Side::Team1).id, ContestId::Ruck);
        EXPECT_TRUE(f.random.scriptEmpty());
        EXPECT_NEAR(f.state.ballX - x0, c.dx, 1e-9);
        EXPECT_NEAR(f.state.ballY - y0, c.dy, 1e-9);
        EXPECT_TRUE(f.state.handover.throwInContest);
        EXPECT_EQ(f.state.clockMinutes * 60 + f.state.clockSeconds, 10 * 60 - kThrowInSeconds);
    }
    // 4 seconds left: the quarter ends before the throw
    test::PlayFixture f;
    f.state.clockMinutes = 0;
    f.state.clockSeconds = 4;
    EXPECT_EQ(boundaryThrow(f.ctx(), Side::Team1), NextContest::stop());
    EXPECT_TRUE(f.state.quarterEnded());
    EXPECT_FALSE(f.state.handover.throwInContest);
}

// The first kick-out player who stands in a centre, back-fifty or back
// slot walks into the goal square and kicks out; one moved to a forward
// slot is not found; without either, the first back-fifty player kicks out.
TEST(Restarts, KickOutPlayers) {
    struct Case {
        std::optional<int> first;
        std::optional<int> second;
        int kicker;
    };
    // entry k stands in slot k: 3 a forward, 12 a back, 8 a centre
    for (const Case& c :
         {Case{8, 12, 8}, Case{3, 12, 12}, Case{3, std::nullopt, 15}, Case{std::nullopt, std::nullopt, 15}}) {
        for (const Side side : {Side::Team1, Side::Team2}) {
            test::PlayFixture f;
            f.team(side).kickOutPlayer1 = c.first;
            f.team(side).kickOutPlayer2 = c.second;
            EXPECT_EQ(kickOut(f.ctx(), side), NextContest::of(ContestId::HasBallMark, side));
            const int square = side == Side::Team1 ? 5 : 1;
            EXPECT_EQ(f.team(side).eventPlayer, c.kicker);
            EXPECT_EQ(f.team(side).zone(c.kicker), square);
            EXPECT_EQ(f.state.ballZone, square);
            EXPECT_DOUBLE_EQ(f.state.ballX, side == Side::Team1 ? f.state.groundLength - 10.0 : 10.0);
            EXPECT_EQ(f.state.handover.kickInFlag, -1);
            if (c.first == 3) EXPECT_EQ(f.team(side).zone(3), homeZone(side, 3));
        }
    }
}

// A rushed behind is the side's behind, credited to nobody; the other side
// kicks out.
TEST(Restarts, RushedBehind) {
    test::PlayFixture f;
    EXPECT_EQ(rushedBehind(f.ctx(), Side::Team1), NextContest::of(ContestId::KickOut, Side::Team2));
    EXPECT_EQ(f.team(Side::Team1).score, (Score{0, 1}));
    EXPECT_EQ(f.team(Side::Team2).score, (Score{0, 0}));
    EXPECT_TRUE(f.log.entries.empty());
    EXPECT_EQ(kickOut(f.ctx(), Side::Team2).side, Side::Team2);
    EXPECT_DOUBLE_EQ(f.state.ballX, 10);
    EXPECT_EQ(f.state.ballZone, 1);
}

}  // namespace
}  // namespace quendara
