#include <gtest/gtest.h>

#include "BallContestSupport.h"
#include "match/engine/contests/Crumbs.h"

namespace quendara {
namespace {

using test::InPlay;

const int kC1 = groupSlot(SlotGroup::Center, 1);
const int kC2 = groupSlot(SlotGroup::Center, 2);
const int kC3 = groupSlot(SlotGroup::Center, 3);

TEST(CrumbsSide, OnlyAPlayerWhoGoesForTheBallGathersIt) {
    // after a tap to team 1 its ruckman is the only team-1 player there
    for (int draw = 1; draw <= 3; ++draw) {
        InPlay m;
        m.onlyInBallZone(Side::Team1, {kRuckSlot});
        m.state.handover.carrier = {Side::Team1, 3};
        m.team(Side::Team1).eventPlayer = kRuckSlot;  // he contested the tap
        m.draws.of(draw, 3);
        if (draw == 3) m.draws.of(7, 15);
        const NextContest next = crumbsSide(m.ctx(), Side::Team1);
        EXPECT_TRUE(m.random.scriptEmpty());
        if (draw <= 2) {
            // passed over: nobody gathers, the ball is locked up
            EXPECT_EQ(next, NextContest::of(ContestId::Ruck)) << draw;
            EXPECT_EQ(m.team(Side::Team1).eventPlayer, std::nullopt);
            EXPECT_TRUE(m.recorder.events.empty());
        } else {
            EXPECT_EQ(next, NextContest::of(ContestId::HasBallRun, Side::Team1));
            EXPECT_EQ(m.team(Side::Team1).eventPlayer, kRuckSlot);
            EXPECT_EQ(m.recorder.events,
                      std::vector<test::RecordedEvent>({{Side::Team1, kRuckSlot, AnalysisEvent::T1Crumb, 1, 1}}));
        }
    }

    // a handball whose receivers are only the handballer himself
    InPlay m;
    m.onlyInBallZone(Side::Team2, {kC2});
    m.state.handover.carrier = {Side::Team2, kC2};
    m.team(Side::Team2).eventPlayer = kC2;
    m.state.handover.handballReceive = true;
    m.draws.of(3, 3);
    EXPECT_EQ(crumbsSide(m.ctx(), Side::Team2), NextContest::of(ContestId::Ruck));
    EXPECT_TRUE(m.random.scriptEmpty());

    // the carrier is a player of a side: entry 7 of the other side is no carrier
    InPlay other;
    other.onlyInBallZone(Side::Team1, {kC2});
    other.state.handover.carrier = {Side::Team2, kC2};
    other.draws.of(1, 3).of(1, 15);
    EXPECT_EQ(crumbsSide(other.ctx(), Side::Team1), NextContest::of(ContestId::HasBallRun, Side::Team1));
}

TEST(CrumbsSide, TheBestCrumberTakesItTiesToTheLater) {
    InPlay m;
    m.onlyInBallZone(Side::Team1, {kC1, kC2, kC3});
    for (int e : {kC1, kC2, kC3}) m.at(Side::Team1, e).aggCrumbs = 1;
    m.at(Side::Team1, kC2).fitness = 0.5f;
    // values 10, 12 x 0.5 = 6, 10
    m.draws.candidate(10, 15).candidate(12, 15).candidate(10, 15);
    EXPECT_EQ(crumbsSide(m.ctx(), Side::Team1), NextContest::of(ContestId::HasBallRun, Side::Team1));
    EXPECT_EQ(m.team(Side::Team1).eventPlayer, kC3);
    EXPECT_DOUBLE_EQ(m.state.handover.bestCrumbValue, 10);
}

TEST(CrumbsSide, ClearanceWorkRightAfterABallUp) {
    for (bool afterRuck : {true, false}) {
        InPlay m;
        m.onlyInBallZone(Side::Team1, {kC1, kC2});
        m.at(Side::Team1, kC1).clearanceCopy = 3.9f;
        m.at(Side::Team1, kC1).aggCrumbs = 3.0;
        m.at(Side::Team1, kC2).clearanceCopy = 3.0f;
        m.at(Side::Team1, kC2).aggCrumbs = 3.9;
        m.state.handover.afterRuckContest = afterRuck;
        m.draws.candidate(8, 15).candidate(8, 15);
        crumbsSide(m.ctx(), Side::Team1);
        EXPECT_EQ(m.team(Side::Team1).eventPlayer, afterRuck ? kC1 : kC2);
    }
}

TEST(CrumbsSide, CommentaryAfterAHandballOrATap) {
    InPlay m(MatchStage::Practice);
    m.onlyInBallZone(Side::Team1, {kC1});
    m.state.handover.handballReceive = true;
    m.draws.candidate(5, 15).of(7, 15);
    crumbsSide(m.ctx(), Side::Team1);
    m.state.handover.handballReceive = false;
    m.draws.candidate(5, 15).of(24, 24);
    crumbsSide(m.ctx(), Side::Team1);
    m.state.handover.carrier = {Side::Team1, kC1};
    m.draws.of(2, 3).of(2, 3);
    crumbsSide(m.ctx(), Side::Team1);
    EXPECT_EQ(m.observer.lines,
              (std::vector<std::string>{"Blues Player7 receives it", "Blues Player7 is right there for the knock down",
                                        "the ball is going no where"}));
    EXPECT_TRUE(m.random.scriptEmpty());
}

// Team 1's centre 1 against team 2's centre 1, each the other's direct
// opponent with ground defence 1: a value is the rating times the draw.
struct LooseBall {
    InPlay m;
    explicit LooseBall(test::Kind kind = MatchStage::Season) : m(kind) {
        m.onlyInBallZone(Side::Team1, {kC1});
        m.onlyInBallZone(Side::Team2, {kC1});
        for (Side s : {Side::Team1, Side::Team2}) {
            m.at(s, kC1).aggDefGrnd = 1;
            m.at(s, kC1).tack = 1;
        }
        m.state.confidenceRate = 1;
        m.state.homeGroundAdvantage = 0.1f;
    }
    // Values rating1 x k1 and rating2 x k2; a tackle when t is 1 (team 2's
    // centre tackles).
    NextContest play(double rating1, int k1, double rating2, int k2, int t) {
        m.at(Side::Team1, kC1).aggCrumbs = rating1;
        m.at(Side::Team2, kC1).aggCrumbs = rating2;
        m.draws.candidate(k1, 15).candidate(k2, 15).of(t, 3);
        if (t == 1) m.draws.of(2, 2).candidate(5, 10).of(2, 3);
        return crumbs(m.ctx(), Side::Team1);
    }
};

TEST(Crumbs, ThresholdsForEitherSide) {
    const NextContest ballUp = NextContest::of(ContestId::Ruck);
    const NextContest t1 = NextContest::of(ContestId::HasBallRun, Side::Team1);
    const NextContest t2 = NextContest::of(ContestId::HasBallRun, Side::Team2);
    struct Case {
        double r1;
        int k1;
        double r2;
        int k2;
        int t;
        NextContest expected;
    };
    const Case cases[] = {
        {5, 6, 5, 5, 2, ballUp},     // 30 against 25, limit 34
        {5, 5, 5, 6, 2, ballUp},     // 25 against 30: the same rule for team 2's lead
        {5, 5, 5, 6, 1, ballUp},     // and with a tackle
        {5, 8, 5, 8, 2, t1},         // 40 against 40: team 1
        {5, 6, 5, 8, 2, t2},         // 30 against 40
        {5, 8, 5, 6, 1, t1},         // 40 against 30 with a tackle
        {17, 2, 5, 5, 2, t1},        // exactly the limit is enough
        {17, 2, 17, 2, 2, t1},       // 34 against 34
        {16.5, 2, 5, 1, 2, ballUp},  // 33
        {1, 1, 16.5, 2, 2, ballUp},  // 33 for team 2
    };
    for (const Case& c : cases) {
        LooseBall b;
        SCOPED_TRACE(testing::Message() << c.r1 * c.k1 << " against " << c.r2 * c.k2 << " t " << c.t);
        EXPECT_EQ(b.play(c.r1, c.k1, c.r2, c.k2, c.t), c.expected);
        EXPECT_TRUE(b.m.random.scriptEmpty());
        const int crumbEvents = b.m.recorder.count(AnalysisEvent::T1Crumb) + b.m.recorder.count(AnalysisEvent::T2Crumb);
        EXPECT_EQ(crumbEvents, c.expected == ballUp ? 0 : 1);
        EXPECT_EQ(b.m.recorder.count(AnalysisEvent::Tack), c.t == 1 ? 1 : 0);
    }
}

TEST(Crumbs, TheWinnerGainsConfidenceBelowTheCap) {
    struct Case {
        Side winner;
        float before;
        float after;
    };
    const Case cases[] = {
        {Side::Team1, 1.07f, static_cast<float>(1.07f + 1.1f * 0.003)},  // with home-ground advantage
        {Side::Team1, 1.08f, 1.08f},
        {Side::Team2, 1.0f, static_cast<float>(1.0f + 0.003)},
        {Side::Team2, 1.071f, 1.071f},
    };
    for (const Case& c : cases) {
        LooseBall b;
        b.m.at(c.winner, kC1).confidence = c.before;
        const bool t1 = c.winner == Side::Team1;
        b.play(5, t1 ? 8 : 1, 5, t1 ? 1 : 8, 2);
        EXPECT_FLOAT_EQ(b.m.at(c.winner, kC1).confidence, c.after);
        EXPECT_EQ(b.m.recorder.events,
                  std::vector<test::RecordedEvent>(
                      {{c.winner, kC1, t1 ? AnalysisEvent::T1Crumb : AnalysisEvent::T2Crumb, 1, 1}}));
    }
}

TEST(Crumbs, TheDirectOpponentsGroundDefenceWeighs) {
    LooseBall b;
    b.m.at(Side::Team2, kC1).aggDefGrnd = 0.75f;  // team 1's crumber is held to 30
    b.m.at(Side::Team1, kC1).aggDefGrnd = 1.2f;   // team 2's gets 36
    EXPECT_EQ(b.play(5, 8, 5, 6, 2), NextContest::of(ContestId::HasBallRun, Side::Team2));
}

TEST(Crumbs, ATacklerOfTheWinningSideTakesTheBallButNeverNobody) {
    // team 2's centre 2 tackles; its centre 1 was the better crumber
    {
        LooseBall b;
        b.m.onlyInBallZone(Side::Team2, {kC1, kC2});
        b.m.at(Side::Team2, kC2).tack = 1;
        b.m.at(Side::Team2, kC2).aggCrumbs = 1;
        b.m.at(Side::Team1, kC1).aggCrumbs = 1;
        b.m.at(Side::Team2, kC1).aggCrumbs = 5;
        b.m.draws.candidate(1, 15).candidate(8, 15).candidate(1, 15).of(1, 3);
        b.m.draws.of(2, 2).candidate(1, 10).candidate(5, 10).of(2, 3);
        EXPECT_EQ(crumbs(b.m.ctx(), Side::Team1), NextContest::of(ContestId::HasBallRun, Side::Team2));
        EXPECT_EQ(b.m.team(Side::Team2).eventPlayer, kC2);
        EXPECT_EQ(b.m.at(Side::Team2, kC2).tackles, 1);
    }
    // team 2's only player there is its ruckman: he crumbs, but sits out the tackle
    {
        LooseBall b;
        b.m.onlyInBallZone(Side::Team2, {kRuckSlot});
        b.m.at(Side::Team1, kC1).aggCrumbs = 1;
        b.m.at(Side::Team2, kRuckSlot).aggCrumbs = 5;
        b.m.at(Side::Team1, kRuckSlot).aggDefGrnd = 1;
        b.m.draws.candidate(1, 15).candidate(8, 15).of(1, 3);
        b.m.draws.of(2, 2).of(1, 3).of(2, 3);
        EXPECT_EQ(crumbs(b.m.ctx(), Side::Team1), NextContest::of(ContestId::HasBallRun, Side::Team2));
        EXPECT_TRUE(b.m.random.scriptEmpty());
        EXPECT_EQ(b.m.team(Side::Team2).eventPlayer, kRuckSlot);
        EXPECT_EQ(b.m.recorder.count(AnalysisEvent::Tack), 0);
    }
}

TEST(Crumbs, ARuckmanSitsOutOneDrawInThreeAndTheCarrierAlways) {
    LooseBall b;
    b.m.onlyInBallZone(Side::Team1, {kC1, kRuckSlot});
    b.m.state.handover.carrier = {Side::Team1, kC1};
    b.m.at(Side::Team1, kRuckSlot).aggCrumbs = 5;
    b.m.at(Side::Team2, kC1).aggCrumbs = 5;
    // team 1: the carrier is passed over, the ruckman on a draw of 1: nobody (0.1)
    b.m.draws.of(2, 3).of(1, 3).candidate(2, 15).of(3, 3);
    EXPECT_EQ(crumbs(b.m.ctx(), Side::Team1), NextContest::of(ContestId::Ruck));  // team 2's 10 is below the limit
    EXPECT_TRUE(b.m.random.scriptEmpty());
    EXPECT_EQ(b.m.team(Side::Team1).eventPlayer, std::nullopt);
}

}  // namespace
}  // namespace quendara
