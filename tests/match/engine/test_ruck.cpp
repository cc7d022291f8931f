/*
 * Tests the ruck contest from its parts up to the whole: the bands made from a base number, the
 * winner of the tap for a given draw, the player who contests for a side, and then ruck() itself.
 * A ruck() test sets up an InPlay, queues the random draws in the order the contest will take
 * them, runs it, and compares the returned NextContest, the state, the player counts and the
 * events. Because the queue is positional, a change in the number or order of draws breaks these
 * tests even if the outcome is the same.
 */
#include <gtest/gtest.h>

#include "BallContestSupport.h"
#include "match/engine/contests/RuckContest.h"

namespace quendara {
namespace {

using test::InPlay;

TEST(RuckBands, FromTheHitOutBase) {
    // The figures fit 50, 95, 98 and 100 percent of the base, rounded to the nearest: for 70 that
    // is 35, 66.5 up to 67, 68.6 up to 69, and 70.
    const RuckBands b70 = ruckBands(70);
    EXPECT_EQ(std::vector<int>({b70.band1, b70.band2, b70.band3, b70.band4}), std::vector<int>({35, 67, 69, 70}));
    const RuckBands b80 = ruckBands(80);
    EXPECT_EQ(std::vector<int>({b80.band1, b80.band2, b80.band3, b80.band4}), std::vector<int>({40, 76, 78, 80}));
}

// The asserted limits lie on one line: the favourite wins on draws up to 150 - 100 * weaker /
// stronger. Equal values give 50, a ratio of 0.8 gives 70, and at 0.5 the limit reaches 100, which
// leaves no draw for the weaker side.
TEST(RuckTap, TheFavouriteWinsByTheRatioOfTheValues) {
    for (int d = 1; d <= 100; ++d) {
        // equal values: team 2 on draws 1..50
        EXPECT_EQ(ruckTapWinner(1.0, 1.0, d), d <= 50 ? Side::Team2 : Side::Team1) << d;
        // the weaker at most half the stronger never wins
        EXPECT_EQ(ruckTapWinner(0.5, 1.2, d), Side::Team2) << d;
        EXPECT_EQ(ruckTapWinner(1.2, 0.5, d), Side::Team1) << d;
        // ratio 0.8: the favourite on 1..70
        EXPECT_EQ(ruckTapWinner(1.0, 0.8, d), d <= 70 ? Side::Team1 : Side::Team2) << d;
        EXPECT_EQ(ruckTapWinner(0.8, 1.0, d), d <= 70 ? Side::Team2 : Side::Team1) << d;
    }
    EXPECT_EQ(ruckTapWinner(0, 0, 50), Side::Team2);
}

TEST(RuckContestants, TheRuckmanAtHisZoneElseTheBestHitOutsInTheBallsZone) {
    InPlay m;
    // The value is ho times fitness, here 2.0 * 0.5 = 1.0.
    m.at(Side::Team1, kRuckSlot).ho = 2.0f;
    m.at(Side::Team1, kRuckSlot).fitness = 0.5f;
    const RuckContestant atCentre = getBestRuck(m.ctx(), Side::Team1);
    EXPECT_EQ(atCentre.entry, kRuckSlot);
    EXPECT_DOUBLE_EQ(atCentre.value, 1.0);
    EXPECT_EQ(m.team(Side::Team1).eventPlayer, kRuckSlot);

    // ball in zone 2, team 1's ruck slot in zone 3: the best of team 1's forwards there
    m.state.ballX = 60;
    m.state.ballZone = 2;
    const int f1 = groupSlot(SlotGroup::Forward, 1);
    const int f3 = groupSlot(SlotGroup::Forward, 3);
    const int f4 = groupSlot(SlotGroup::Forward, 4);
    m.at(Side::Team1, f1).ho = 0.9f;
    m.at(Side::Team1, f3).ho = 1.5f;
    m.at(Side::Team1, f4).ho = 1.5f;  // equal: the later contests
    const RuckContestant forward = getBestRuck(m.ctx(), Side::Team1);
    EXPECT_EQ(forward.entry, f4);
    EXPECT_DOUBLE_EQ(forward.value, 1.5);

    // an empty ruck slot: the zone's best, never a player of an earlier event
    m.state.ballZone = 3;
    m.team(Side::Team1).setSlot(kRuckSlot, -1);
    m.team(Side::Team1).eventPlayer = 3;
    const RuckContestant noRuckman = getBestRuck(m.ctx(), Side::Team1);
    EXPECT_GE(fieldSlotOf(m.team(Side::Team1), *noRuckman.entry), 0);
    EXPECT_EQ(slotGroup(fieldSlotOf(m.team(Side::Team1), *noRuckman.entry)), SlotGroup::Center);
}

struct RuckCase {
    double v1, v2;
    // d decides who wins the tap and h how clean it is: 1..15 clear, 16..30 no clean tap, 31..97
    // slight, above that a new bounce. Only the two middle bands go on to take settle.
    int d, h, settle;  // settle 0: no further draw
    NextContest expected;
    // A clear or slight tap counts as a hit-out even when the other side ends up with the ball;
    // without a clean tap both stay 0.
    int t1HitOuts, t2HitOuts;
    AnalysisEvent tap;  // recorded for the winner's ruckman; None: nothing
};

TEST(RuckContest, OutcomeBands) {
    const NextContest c1 = NextContest::of(ContestId::CrumbsSide, Side::Team1);
    const NextContest c2 = NextContest::of(ContestId::CrumbsSide, Side::Team2);
    const NextContest f1 = NextContest::of(ContestId::FreeKick, Side::Team1);
    const NextContest f2 = NextContest::of(ContestId::FreeKick, Side::Team2);
    const AnalysisEvent none = AnalysisEvent::None;
    // Rows sit on either side of each limit. On equal values the missed tap uses base 70: settle
    // 1..35 is crumbs for team 2, 36..67 crumbs for team 1, 68..69 a free kick to team 2 and 70
    // one to team 1. For team 1's slight tap the limits are 47 for its own crumbs, 77 for team 2's
    // crumbs and 85 for its free kick.
    const RuckCase cases[] = {
        // clear tap
        {1, 1, 50, 15, 0, c2, 0, 1, AnalysisEvent::Ruck1},
        {1, 1, 51, 1, 0, c1, 1, 0, AnalysisEvent::Ruck1},
        // no clean tap: settled by the favourite (team 2 on equal values), not the winner
        {1, 1, 51, 16, 35, c2, 0, 0, none},
        {1, 1, 51, 30, 36, c1, 0, 0, none},
        {1, 1, 51, 30, 67, c1, 0, 0, none},
        {1, 1, 51, 30, 68, f2, 0, 0, none},
        {1, 1, 51, 30, 69, f2, 0, 0, none},
        {1, 1, 51, 30, 70, f1, 0, 0, none},
        // slight tap
        {1, 1, 51, 31, 47, c1, 1, 0, AnalysisEvent::Ruck2},
        {1, 1, 51, 97, 48, c2, 1, 0, AnalysisEvent::Ruck3},
        {1, 1, 51, 97, 77, c2, 1, 0, AnalysisEvent::Ruck3},
        {1, 1, 51, 97, 78, f1, 1, 0, AnalysisEvent::Ruck2},
        {1, 1, 51, 97, 85, f1, 1, 0, AnalysisEvent::Ruck2},
        // team 2 wins the tap against the favourite: the same slight-tap band up to 97
        {1, 0.75, 76, 96, 1, c2, 0, 1, AnalysisEvent::Ruck2},
        {1, 0.75, 76, 97, 1, c2, 0, 1, AnalysisEvent::Ruck2},
        {1, 0.75, 75, 97, 1, c1, 1, 0, AnalysisEvent::Ruck2},
    };
    for (const RuckCase& c : cases) {
        InPlay m;
        m.at(Side::Team1, kRuckSlot).ho = static_cast<float>(c.v1);
        m.at(Side::Team2, kRuckSlot).ho = static_cast<float>(c.v2);
        // Scatter in x and y comes first, 0 each so that the ball stays put, then d and h.
        m.draws.at(0, 8, -8).at(0, 8, -8).of(c.d, 100).of(c.h, 100);
        if (c.settle > 0) m.draws.of(c.settle, 100);
        const NextContest next = ruck(m.ctx(), Side::Team1);
        SCOPED_TRACE(testing::Message() << "d " << c.d << " h " << c.h << " settle " << c.settle);
        EXPECT_EQ(next, c.expected);
        EXPECT_TRUE(m.random.scriptEmpty());
        EXPECT_EQ(m.at(Side::Team1, kRuckSlot).hitOuts, c.t1HitOuts);
        EXPECT_EQ(m.at(Side::Team2, kRuckSlot).hitOuts, c.t2HitOuts);
        EXPECT_TRUE(m.state.handover.afterRuckContest);
        EXPECT_FALSE(m.state.handover.handballReceive);
        EXPECT_EQ(m.state.clockMinutes * 60 + m.state.clockSeconds, 10 * 60 - 14);
        // the stoppage first, then the tap's event
        ASSERT_FALSE(m.recorder.events.empty());
        EXPECT_EQ(m.recorder.events[0].event, AnalysisEvent::Stop);
        if (c.tap == none) {
            EXPECT_EQ(m.recorder.events.size(), 1u);
        } else {
            // ASSERT and not EXPECT, because events[1] is read next and would be out of range in a
            // shorter list.
            ASSERT_EQ(m.recorder.events.size(), 2u);
            const Side winner = c.t1HitOuts > 0 ? Side::Team1 : Side::Team2;
            EXPECT_EQ(m.recorder.events[1], (test::RecordedEvent{winner, kRuckSlot, c.tap, 1, 1}));
        }
    }
}

TEST(RuckContest, ReBouncesCreditATackleAndBounceAgain) {
    // h above 97, a missed tap above band 4, a slight tap's draw above 85
    const std::vector<std::vector<int>> cases = {{98}, {100}, {30, 71}, {31, 86}};
    for (const auto& draws : cases) {
        InPlay m;
        m.onlyInBallZone(Side::Team2, {groupSlot(SlotGroup::Center, 2), kRuckSlot});
        m.state.handover.throwInContest = false;
        m.draws.at(0, 8, -8).at(0, 8, -8).of(60, 100);
        for (int k : draws) m.draws.of(k, 100);
        // the tackle: team 2, its centre and its ruckman rate, then the list's end
        m.draws.of(2, 2).candidate(4, 10).candidate(3, 10).of(2, 3);
        // The new bounce is handed back as another Ruck with no side named; this call does not
        // play it, so no draws are queued for it.
        EXPECT_EQ(ruck(m.ctx(), Side::Team1), NextContest::of(ContestId::Ruck));
        EXPECT_TRUE(m.random.scriptEmpty());
        EXPECT_EQ(m.at(Side::Team2, groupSlot(SlotGroup::Center, 2)).tackles, 1);
        EXPECT_EQ(m.team(Side::Team2).eventPlayer, groupSlot(SlotGroup::Center, 2));
        EXPECT_EQ(m.recorder.count(AnalysisEvent::Tack), 1);
        // Ruck4 marks a slight tap that led to a new bounce; the other three ways record none.
        EXPECT_EQ(m.recorder.count(AnalysisEvent::Ruck4), (draws == std::vector<int>{31, 86}) ? 1 : 0);
    }
}

TEST(RuckContest, TheQuarterEndsBeforeAnyDraw) {
    InPlay m;
    m.state.clockMinutes = 0;
    m.state.clockSeconds = 12;
    EXPECT_EQ(ruck(m.ctx(), Side::Team1), NextContest::stop());
    EXPECT_TRUE(m.state.quarterEnded());
    // currentQuarter already names the next quarter while quarterEnded() is still true, so the two
    // have to be read together.
    EXPECT_EQ(m.state.currentQuarter, 2);
    EXPECT_TRUE(m.recorder.events.empty());
    // an ended quarter plays nothing
    EXPECT_EQ(ruck(m.ctx(), Side::Team1), NextContest::stop());
}

TEST(RuckContest, AThrowInIsContestedWhereItCameInAndOnlyOnce) {
    // A practice match sends text lines to the observer, and choosing a line takes a draw of its
    // own, so these scripts are longer than those above.
    InPlay m(MatchStage::Practice);
    m.state.handover.throwInContest = true;
    m.at(Side::Team1, kRuckSlot).ho = 1;
    m.at(Side::Team2, kRuckSlot).ho = 1;
    const double x = m.state.ballX;
    const double y = m.state.ballY;
    // no scatter and no bounce line: the tap, its winner's line
    m.draws.of(51, 100).of(15, 100).of(3, 5);
    EXPECT_EQ(ruck(m.ctx(), Side::Team1), NextContest::of(ContestId::CrumbsSide, Side::Team1));
    EXPECT_TRUE(m.random.scriptEmpty());
    EXPECT_EQ(m.state.ballX, x);
    EXPECT_EQ(m.state.ballY, y);
    EXPECT_EQ(m.observer.lines, std::vector<std::string>{"Blues Player18 controls the tap"});
    // ruck() clears the flag itself; left set, it would make the next ball-up skip its scatter
    // too.
    EXPECT_FALSE(m.state.handover.throwInContest);

    // the next ball-up scatters and is announced
    m.observer.lines.clear();
    m.draws.at(3, 8, -8).at(-2, 8, -8).of(1, 10).of(50, 100).of(15, 100).of(1, 5);
    EXPECT_EQ(ruck(m.ctx(), Side::Team1), NextContest::of(ContestId::CrumbsSide, Side::Team2));
    EXPECT_EQ(m.state.ballX, x + 3);
    EXPECT_EQ(m.state.ballY, y - 2);
    EXPECT_EQ(m.observer.lines, (std::vector<std::string>{"Blues Player18 and Cats Player18 contest the ruck",
                                                          "Cats Player18 gets a clear tap"}));
}

}  // namespace
}  // namespace quendara
