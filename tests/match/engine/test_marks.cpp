// Marking contests: the whistle bands, the threshold a mark must reach,
// rain, intercepts and the contest where nobody is under the ball.

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "match/engine/contests/Mark.h"

namespace quendara {
namespace {

using test::drawFor;

// Team 1 has kicked from the centre: the kicker (entry 6) and one lead
// (entry 7) stand in zone 3, and team 2 has entry 6 there.
struct MarkFixture : test::PlayFixture {
    MarkFixture(bool isLong, double quality, double distance) {
        ballAt(80, 82);
        onlyInZone(Side::Team1, {6, 7}, 3, 1);
        onlyInZone(Side::Team2, {6}, 3, 5);
        state.handover.carrier = {Side::Team1, 6};
        team(Side::Team1).eventPlayer = 6;
        state.handover.lastKickType = isLong ? 2 : 1;
        (isLong ? state.handover.longKickQuality : state.handover.shortKickQuality) = quality;
        (isLong ? state.handover.longKickDistance : state.handover.shortKickDistance) = distance;
    }
};

// markFreeKickChance 3: draws 1..3 a free kick to the kicking side, 4..6 to
// the other side, 7 on a contest.
TEST(Mark, WhistleBands) {
    for (const auto& [draw, next] : {std::pair{1, NextContest::of(ContestId::FreeKick, Side::Team1)},
                                     std::pair{3, NextContest::of(ContestId::FreeKick, Side::Team1)},
                                     std::pair{4, NextContest::of(ContestId::FreeKick, Side::Team2)},
                                     std::pair{6, NextContest::of(ContestId::FreeKick, Side::Team2)}}) {
        MarkFixture f(false, 14, 50);
        f.draws({drawFor(draw, 100, 1)});
        EXPECT_EQ(markContest(f.ctx(), Side::Team1), next) << draw;
        EXPECT_TRUE(f.random.scriptEmpty());
    }
    MarkFixture f(false, 14, 50);
    f.draws({drawFor(7, 100, 1), drawFor(10, 15, 5), 0.5, drawFor(4, 12, 4), 0.5, drawFor(50, 100, 1)});
    EXPECT_EQ(markContest(f.ctx(), Side::Team1).id, ContestId::HasBallMark);
}

// After a short kick the kicking side's lead (3.5 x 10 = 35 against 14)
// marks when 35 x quality reaches 490 - (distance - draw) x 7; rain takes
// its amount off both sides' values and so raises the bar.
TEST(Mark, ThresholdOfAShortKick) {
    struct Case {
        double quality;
        double distance;
        int r;
        int rain;
        bool marked;
    };
    const Case cases[] = {
        {14, 50, 50, 0, true},  {13.9, 50, 50, 0, false}, {13, 50, 45, 0, true},
        {13, 50, 46, 0, false}, {14, 50, 50, 10, false},  {20, 50, 50, 10, true},
    };
    for (const Case& c : cases) {
        MarkFixture f(false, c.quality, c.distance);
        f.state.rainAmount = c.rain;
        f.draws({drawFor(50, 100, 1), drawFor(10, 15, 5), 0.5, drawFor(4, 12, 4), 0.5, drawFor(c.r, 100, 1)});
        const NextContest next = markContest(f.ctx(), Side::Team1);
        EXPECT_TRUE(f.random.scriptEmpty());
        if (c.marked) {
            EXPECT_EQ(next, NextContest::of(ContestId::HasBallMark, Side::Team1)) << c.quality << " " << c.r;
            EXPECT_EQ(f.team(Side::Team1).eventPlayer, 7);
            EXPECT_EQ(f.player(Side::Team1, 7).marks, 1.0f);
            EXPECT_EQ(f.team(Side::Team1).assistIndex, 6);  // the kicker
            EXPECT_EQ(f.log.count(AnalysisEvent::T1UcMark), 1);
        } else {
            EXPECT_EQ(next.id, ContestId::Crumbs) << c.quality << " " << c.r;
            EXPECT_EQ(f.player(Side::Team1, 7).marks, 0.0f);
            EXPECT_FLOAT_EQ(f.player(Side::Team1, 7).confidence, 0.99f);
        }
    }
}

// Equal values go to the kicking side.
TEST(Mark, EqualValuesGoToTheKickingSide) {
    MarkFixture f(false, 28, 50);  // 17.5 x 28 = 490
    f.draws({drawFor(50, 100, 1), drawFor(5, 15, 5), 0.5, drawFor(5, 12, 4), 0.5, drawFor(50, 100, 1)});
    EXPECT_EQ(markContest(f.ctx(), Side::Team1), NextContest::of(ContestId::HasBallMark, Side::Team1));
}

// An intercept of a short kick costs the kicker a clanger on 4 draws of 5;
// an intercept of a long kick never does.
TEST(Mark, InterceptsAndTheKickersClanger) {
    for (const int clangerDraw : {4, 5}) {
        MarkFixture f(false, 14, 50);
        f.draws({drawFor(50, 100, 1), drawFor(5, 15, 5), 0.5, drawFor(12, 12, 4), 0.5, drawFor(50, 100, 1),
                 drawFor(clangerDraw, 5, 1)});
        EXPECT_EQ(markContest(f.ctx(), Side::Team1), NextContest::of(ContestId::HasBallMark, Side::Team2));
        EXPECT_EQ(f.team(Side::Team2).eventPlayer, 6);
        EXPECT_EQ(f.player(Side::Team1, 6).cLng, clangerDraw < 5 ? 1 : 0);
        EXPECT_EQ(f.log.count(AnalysisEvent::Clng), clangerDraw < 5 ? 1 : 0);
        EXPECT_EQ(f.team(Side::Team1).assistIndex, std::nullopt);
    }
    MarkFixture f(true, 100, 50);
    f.draws({drawFor(50, 100, 1), drawFor(4, 15, 4), 0.5, drawFor(15, 15, 3), 0.5, drawFor(50, 100, 1)});
    EXPECT_EQ(markContest(f.ctx(), Side::Team1), NextContest::of(ContestId::HasBallMark, Side::Team2));
    EXPECT_EQ(f.player(Side::Team1, 6).cLng, 0);
    // 14 against 52.5: nobody of the kicking side came close
    EXPECT_EQ(f.log.count(AnalysisEvent::T2UcMark), 1);
}

// A long kick's mark is contested when the other side's best under the
// ball came within a sixth of the marker's value. A short kick's mark never
// is, however close the other side came.
TEST(Mark, ContestedOnlyAfterALongKickWithAnOpponentWithinASixth) {
    struct Case {
        bool isLong;
        int lead;      // the kicking side's lead: 3.5 x this
        int opponent;  // the other side's player: 3.5 x this
        AnalysisEvent marked;
    };
    const Case cases[] = {
        {false, 10, 9, AnalysisEvent::T1UcMark},  // 31.5 of 35
        {false, 10, 8, AnalysisEvent::T1UcMark},  // 28 of 35
        {false, 9, 10, AnalysisEvent::T2UcMark},  // an intercept: 31.5 of 35
        {true, 14, 12, AnalysisEvent::T1CMark},   // 42 of 49
        {true, 14, 11, AnalysisEvent::T1UcMark},  // 38.5 of 49
        {true, 13, 15, AnalysisEvent::T2CMark},   // an intercept: 45.5 of 52.5
    };
    for (const Case& c : cases) {
        MarkFixture f(c.isLong, 100, 50);
        const double lead = c.isLong ? drawFor(c.lead, 15, 4) : drawFor(c.lead, 15, 5);
        const double opponent = c.isLong ? drawFor(c.opponent, 15, 3) : drawFor(c.opponent, 12, 4);
        const bool intercept = c.marked == AnalysisEvent::T2CMark || c.marked == AnalysisEvent::T2UcMark;
        if (c.isLong && !intercept) {  // then the assist's draw
            f.draws({drawFor(50, 100, 1), lead, 0.5, opponent, 0.5, drawFor(50, 100, 1), drawFor(2, 3, 1)});
        } else if (!c.isLong && intercept) {  // then the clanger's draw
            f.draws({drawFor(50, 100, 1), lead, 0.5, opponent, 0.5, drawFor(50, 100, 1), drawFor(5, 5, 1)});
        } else {
            f.draws({drawFor(50, 100, 1), lead, 0.5, opponent, 0.5, drawFor(50, 100, 1)});
        }
        markContest(f.ctx(), Side::Team1);
        EXPECT_TRUE(f.random.scriptEmpty()) << c.lead << " " << c.opponent;
        EXPECT_EQ(f.log.count(c.marked), 1) << c.isLong << " " << c.lead << " " << c.opponent;
    }
}

// After a long kick of either side every rated player of both packs gets a
// "markpack" record.
TEST(Mark, EveryPackPlayerAfterALongKickOfEitherSide) {
    for (const Side kicking : {Side::Team1, Side::Team2}) {
        test::PlayFixture f;
        f.ballAt(80, 82);
        f.onlyInZone(kicking, {6, 7, 8}, 3, kicking == Side::Team1 ? 1 : 5);
        f.onlyInZone(otherSide(kicking), {6, 9}, 3, kicking == Side::Team1 ? 5 : 1);
        f.state.handover.carrier = {kicking, 6};
        f.state.handover.lastKickType = 2;
        f.state.handover.longKickQuality = 0;  // nobody can hold it
        f.state.handover.longKickDistance = 0;
        f.draws({drawFor(50, 100, 1), 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, drawFor(100, 100, 1)});
        EXPECT_EQ(markContest(f.ctx(), kicking).id, ContestId::Crumbs);
        EXPECT_TRUE(f.random.scriptEmpty());
        EXPECT_EQ(f.log.count(AnalysisEvent::MarkPack), 4);  // two leads and two opponents
    }
}

// Nobody under the ball: the kicking side has only the kicker there and the
// other side's player cannot reach the least value. The kicker does not
// mark his own kick: the ball spills and nobody's figures change.
TEST(Mark, NobodyUnderTheBallSpills) {
    MarkFixture f(false, 100, 100);
    f.onlyInZone(Side::Team1, {6}, 3, 1);
    f.player(Side::Team2, 6).aggMarkUncontest = 0;
    f.draws({drawFor(50, 100, 1), 0.5, 0.5, 0.5, drawFor(1, 100, 1)});
    EXPECT_EQ(markContest(f.ctx(), Side::Team1).id, ContestId::Crumbs);
    EXPECT_TRUE(f.random.scriptEmpty());
    for (Side side : {Side::Team1, Side::Team2}) {
        for (int e = 0; e < kTeamEntries; ++e) EXPECT_EQ(f.player(side, e).marks, 0.0f);
    }
    EXPECT_FLOAT_EQ(f.player(Side::Team1, 6).confidence, 1.0f);
    EXPECT_EQ(f.team(Side::Team1).assistIndex, std::nullopt);
    EXPECT_TRUE(f.log.entries.empty());
}

}  // namespace
}  // namespace quendara
