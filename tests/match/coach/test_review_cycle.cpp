/*
 * Exercises the coach's review cycle: when a review is due, which sides get one, and what it does
 * to the line-up, the player flags and the list of moves. The schedule is tested as plain
 * arithmetic on the event count, then through tick, which works from the count in the match state.
 * Other tests call computeBest or its single steps directly. A review of one side makes 22 draws
 * when no player is of star class, so the scripts are sized by the number of reviews, and an empty
 * script afterwards proves how many ran.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoachFixture.h"
#include "match/coach/ComputerCoach.h"
#include "match/engine/ZoneLists.h"

namespace quendara {
namespace {

using test::CoachMatch;
using test::pct;
using test::scriptRepeated;

TEST(ReviewSchedule, FullAndBenchEventsByInterval) {
    struct Case {
        int interval;
        int count;
        ReviewKind kind;
    };
    // Full reviews fall on multiples of the interval, bench reviews on multiples of half of it,
    // with a half rounded to the even number: 45 gives 22.5 and so 22, 47 gives 23.5 and so 24.
    // Full is tested first, so count 46 at interval 46 is Full although it is also 2 * 23.
    // Intervals of 1 and 0 make every count Full.
    const Case cases[] = {
        {46, 0, ReviewKind::Full},   {46, 23, ReviewKind::Bench}, {46, 46, ReviewKind::Full},
        {46, 69, ReviewKind::Bench}, {46, 22, ReviewKind::None},  {46, 92, ReviewKind::Full},
        {45, 22, ReviewKind::Bench}, {45, 44, ReviewKind::Bench}, {45, 45, ReviewKind::Full},
        {45, 90, ReviewKind::Full},  {45, 23, ReviewKind::None},  {47, 24, ReviewKind::Bench},
        {47, 47, ReviewKind::Full},  {47, 48, ReviewKind::Bench}, {47, 23, ReviewKind::None},
        {1, 7, ReviewKind::Full},    {0, 5, ReviewKind::Full},    {2, 3, ReviewKind::Bench},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reviewKindAt(c.count, c.interval), c.kind) << "N " << c.interval << " count " << c.count;
    }
}

// Asked at every event, the schedule answers as asked afresh: counts that
// run on, start again from 0 (a new quarter), jump back or go below 0.
TEST(ReviewSchedule, AskedEveryEventItAnswersAsAskedAfresh) {
    // Half of 1 or of 0 rounds to 0, and no remainder can be taken by 0, so the short intervals
    // need handling of their own.
    for (const int interval : {46, 45, 47, 3, 2, 1, 0}) {
        // One object serves the whole run of counts, so whatever next keeps from one call to the
        // following must not spoil its answer when the count jumps.
        ReviewTimes times(interval);
        std::vector<int> counts;
        for (int n = 0; n < 150; ++n) counts.push_back(n);
        for (int n = 0; n < 60; ++n) counts.push_back(n);
        // 2147483647 is the largest 32-bit int: adding even an interval of 1 to it to find the
        // next review would overflow.
        for (const int n : {100, 24, 23, 22, 90, 91, -1, -46, -23, 0, 1, 2147483600, 2147483647, 5})
            counts.push_back(n);
        for (const int n : counts) {
            EXPECT_EQ(times.next(n), times.at(n)) << "N " << interval << " count " << n;
        }
    }
}

// Counts the calls of benchCheck made while play goes on. Calls with end set are left out, so the
// total can be compared with the checks that tick makes.
class BenchCheckCounter : public InjuryHook {
public:
    int during = 0;
    void benchCheck(MatchContext&, bool end) override {
        if (!end) ++during;
    }
};

TEST(ReviewSchedule, WhichSidesAreReviewed) {
    struct Case {
        MatchStage stage;
        Coaching coaching;
        bool auto1, auto2;
        int count;
        bool reviewed1, reviewed2;  // a review of the side ran
        // Tells the kind of event, not that a side was reviewed: it is also true in the row where
        // the user coaches both sides and neither is reviewed. The checks on aggression therefore
        // combine it with reviewed1 or reviewed2.
        bool full;                  // full reviews (aggression reset)
        int benchChecks;
    };
    using K = MatchStage;
    using U = Coaching;
    // A side is reviewed when no user coaches it or when its autoCoach is set. The bench check
    // belongs to the full event itself: it runs once even when neither side is reviewed, and not
    // at the bench events 23 and 69. Count 10 is no event, so nothing happens.
    const Case cases[] = {
        {K::Season, U::Nobody, false, false, 0, true, true, true, 1},
        {K::Season, U::Nobody, false, false, 23, true, true, false, 0},
        {K::Season, U::Nobody, false, false, 10, false, false, false, 0},
        {K::Practice, U::Nobody, false, false, 92, true, true, true, 1},
        {K::Finals, U::Nobody, false, false, 69, true, true, false, 0},
        {K::Season, U::Team1, false, false, 0, false, true, true, 1},
        {K::Season, U::Team1, false, false, 23, false, true, false, 0},
        {K::Season, U::Team1, true, false, 0, true, true, true, 1},
        {K::PreSeason, U::Team2, false, false, 46, true, false, true, 1},
        {K::Finals, U::Team2, false, true, 23, true, true, false, 0},
        {K::Practice, U::Both, false, false, 0, false, false, true, 1},
        {K::Practice, U::Both, true, false, 23, true, false, false, 0},
        {K::Practice, U::Both, true, true, 0, true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(static_cast<int>(c.stage)) + " coaching " +
                     std::to_string(static_cast<int>(c.coaching)) + " count " + std::to_string(c.count));
        CoachMatch m({c.stage, c.coaching});
        m.t1().autoCoach = c.auto1;
        m.t2().autoCoach = c.auto2;
        m.state.eventCount = c.count;
        // Every player fresh and below star class: a review makes exactly
        // the interchange's 22 draws.
        const int sides = (c.reviewed1 ? 1 : 0) + (c.reviewed2 ? 1 : 0);
        scriptRepeated(m.random, pct(100), 22 * sides);
        BenchCheckCounter injuries;
        ComputerCoach coach;
        MatchContext ctx = m.ctx({&coach, &injuries, nullptr, nullptr});
        coach.tick(ctx);
        EXPECT_TRUE(m.random.scriptEmpty());
        EXPECT_EQ(injuries.during, c.benchChecks);
        // A review snapshots the line-up; a full one also sets the centres'
        // aggression from their weak opponents (30).
        EXPECT_EQ(coach.snapshot(Side::Team1)[5] == 5, c.reviewed1);
        EXPECT_EQ(coach.snapshot(Side::Team2)[5] == 5, c.reviewed2);
        EXPECT_EQ(m.at(Side::Team1, 6).aggression == 30, c.reviewed1 && c.full);
        EXPECT_EQ(m.at(Side::Team2, 6).aggression == 30, c.reviewed2 && c.full);
    }
}

TEST(Restore, BrokenLineupGoesBackToTheSnapshotOnEitherSide) {
    for (Side side : {Side::Team1, Side::Team2}) {
        CoachMatch m;
        TeamState& t = m.team(side);
        const LineupNames& names = m.state.lineup(side);
        // This is a copy of the slots, so the damage done below does not reach it and it can be
        // put back several times.
        const LineupSnapshot before = t.slotEntries();
        EXPECT_FALSE(computeBestErrors(t, names));
        EXPECT_FALSE(restoreIfBroken(t, names, before));
        // the whole line-up stands, also after a swap: the review's shortcut
        t.swapSlots(2, 19);
        EXPECT_TRUE(standsWhole(t));
        t.setSlotEntries(before);
        EXPECT_TRUE(standsWhole(t));

        // a name stands twice and another is lost
        t.setSlot(4, t.slotEntries()[3]);
        EXPECT_FALSE(standsWhole(t));
        EXPECT_TRUE(computeBestErrors(t, names));
        EXPECT_TRUE(restoreIfBroken(t, names, before));
        EXPECT_EQ(t.slotEntries(), before);

        t.setSlot(20, -1);
        EXPECT_FALSE(standsWhole(t));
        EXPECT_TRUE(restoreIfBroken(t, names, before));
        EXPECT_EQ(t.slotEntries(), before);

        for (const char* bad : {"", "x", " "}) {
            // Entry 22 is the first one past the line-up's 0 to 21, so standsWhole refuses it by
            // number, while computeBestErrors has to object with each of these unusable names.
            // Putting the slots back ends each pass, so the altered name no longer stands in the
            // line-up.
            t.setSlot(9, 22);
            t.player(22).name = bad;
            EXPECT_FALSE(standsWhole(t));
            EXPECT_TRUE(computeBestErrors(t, names)) << "'" << bad << "'";
            t.setSlotEntries(before);
        }
    }
}

TEST(KickOut, TwoBestLongKickersOfCentreAndDefence) {
    CoachMatch m;
    TeamState& t = m.t1();
    // The loop runs over all entries of the team, not just the line-up, so the kickers named below
    // are the only ones with a factor above 0.
    for (int e = 0; e < kTeamEntries; ++e) t.player(e).longKickFactor = 0;
    m.at(Side::Team1, 0).longKickFactor = 5;  // a forward is never chosen
    m.at(Side::Team1, 7).longKickFactor = 1.2f;
    m.at(Side::Team1, 12).longKickFactor = 1.2f;  // equal: the centre keeps his place
    m.at(Side::Team1, 16).longKickFactor = 1.1f;
    computeBestKickOut(t);
    // Slots 7 and 12 tie at 1.2 and the earlier slot comes first. Slot 16 with 1.1 misses out, and
    // the 5 of slot 0 counts for nothing because he is a forward.
    EXPECT_EQ(t.kickOutPlayer1, m.entryAt(Side::Team1, 7));
    EXPECT_EQ(t.kickOutPlayer2, m.entryAt(Side::Team1, 12));

    for (int e = 0; e < kTeamEntries; ++e) t.player(e).longKickFactor = 0;
    m.at(Side::Team1, 15).longKickFactor = 0.5f;
    computeBestKickOut(t);
    EXPECT_EQ(t.kickOutPlayer1, m.entryAt(Side::Team1, 15));
    // A factor of 0 does not qualify, so with one kicker left the second place must be emptied and
    // not keep the man from the first run.
    EXPECT_EQ(t.kickOutPlayer2, std::nullopt);
}

TEST(KeyPositions, ForwardsOwnFlagDefendersFollowTheirForward) {
    CoachMatch m;
    m.at(Side::Team2, 2).keyPos = true;  // team 2 forward 1, faced by team 1 back 1
    m.at(Side::Team2, 1).keyPos = true;  // team 2 forward fifty 2 faces team 1 back fifty 2
    // Set beforehand to show that the flag is worked out afresh: this centre must lose it, while
    // the bench player in slot 20 keeps his.
    m.at(Side::Team1, 6).matchKeyPos = true;
    m.at(Side::Team1, 20).matchKeyPos = true;  // bench flags stay
    computeBestKeyPos(m.state, Side::Team2, false);
    computeBestKeyPos(m.state, Side::Team1, false);
    EXPECT_TRUE(m.at(Side::Team1, 11).matchKeyPos);
    EXPECT_TRUE(m.at(Side::Team1, 16).matchKeyPos);
    EXPECT_FALSE(m.at(Side::Team1, 12).matchKeyPos);
    EXPECT_FALSE(m.at(Side::Team1, 6).matchKeyPos);
    EXPECT_TRUE(m.at(Side::Team1, kRuckSlot).matchKeyPos);
    EXPECT_TRUE(m.at(Side::Team1, 20).matchKeyPos);

    // defenders only: the forwards keep what the user gave them
    m.at(Side::Team2, 3).keyPos = true;
    // The two flags are made to disagree on purpose. A full run would copy keyPos over, so the
    // false that survives proves that the defenders-only run passes the forwards by.
    m.at(Side::Team2, 3).matchKeyPos = false;
    computeBestKeyPos(m.state, Side::Team2, true);
    EXPECT_FALSE(m.at(Side::Team2, 3).matchKeyPos);
}

TEST(Review, InjuredPlayerGoesOffAndHisBenchMarkShows) {
    CoachMatch m;
    ComputerCoach coach;
    MatchContext ctx = m.ctx({&coach, nullptr, nullptr, nullptr});
    const int hurt = m.entryAt(Side::Team1, 7);
    m.t1().player(hurt).available = 0;
    scriptRepeated(m.random, pct(100), 22);
    coach.computeBest(ctx, Side::Team1, true);
    EXPECT_EQ(m.entryAt(Side::Team1, 18), hurt);  // benched in bench slot 1
    EXPECT_TRUE(m.t1().benchInjuryMarked[0]);
    // a review never hides a mark, and never brings him back
    m.t1().player(hurt).available = -1;
    m.t1().player(hurt).fitness = 0.1f;
    scriptRepeated(m.random, pct(100), 22);
    coach.computeBest(ctx, Side::Team1, true);
    EXPECT_TRUE(m.t1().benchInjuryMarked[0]);
}

TEST(MoveList, ShownMatchListsGroupChangesOnly) {
    CoachMatch m;
    m.state.matchDelay = 1;
    ComputerCoach coach;
    coach.showOppositionMoves = true;
    MatchContext ctx = m.ctx({&coach, nullptr, nullptr, nullptr});
    PlayerRecord& hurt = m.at(Side::Team2, 8);
    // The name is copied before the review, since slot 18 holds another man afterwards. The
    // reference to the injured player stays with his record when the slots change, so his name can
    // be read later.
    const std::string onName = m.at(Side::Team2, 18).name;
    hurt.available = 0;
    scriptRepeated(m.random, pct(100), 22);
    coach.computeBest(ctx, Side::Team2, true);
    // The man going off is listed before the man coming on, each line ends in \r\n, and the place
    // is given as the group and not the slot.
    EXPECT_EQ(coach.interMoves(), hurt.name + " has been benched\r\n" + onName + " has moved to the Center\r\n");
    EXPECT_TRUE(coach.interMovesShown());

    CoachMatch h;
    h.state.matchDelay = 0;  // hidden: no list at all
    ComputerCoach quiet;
    quiet.showOppositionMoves = true;
    MatchContext hctx = h.ctx({&quiet, nullptr, nullptr, nullptr});
    h.at(Side::Team1, 8).available = 0;
    scriptRepeated(h.random, pct(100), 22);
    quiet.computeBest(hctx, Side::Team1, true);
    EXPECT_TRUE(quiet.interMoves().empty());
    EXPECT_FALSE(quiet.interMovesShown());
}

TEST(MoveList, TeamTwoLinesFollowTeamOnes) {
    CoachMatch m;
    m.state.matchDelay = 1;
    ComputerCoach coach;
    coach.showOppositionMoves = true;
    MatchContext ctx = m.ctx({&coach, nullptr, nullptr, nullptr});
    m.at(Side::Team1, 8).available = 0;
    m.at(Side::Team2, 9).available = 0;
    const std::string hurt1 = m.at(Side::Team1, 8).name;
    const std::string hurt2 = m.at(Side::Team2, 9).name;
    // Two reviews follow, one per side, at 22 draws each.
    scriptRepeated(m.random, pct(100), 44);
    coach.computeBest(ctx, Side::Team1, true);
    coach.computeBest(ctx, Side::Team2, true);
    const std::string& text = coach.interMoves();
    const auto p1 = text.find(hurt1 + " has been benched");
    const auto p2 = text.find(hurt2 + " has been benched");
    // Both positions are checked first because npos is the largest value: if team 2's line were
    // absent, the comparison below would still pass.
    ASSERT_NE(p1, std::string::npos);
    ASSERT_NE(p2, std::string::npos);
    EXPECT_LT(p1, p2);
}

}  // namespace
}  // namespace quendara

namespace quendara {
namespace {

// After an injury the side gets one full review, seen in the 22 draws used and the aggression of
// 30. The areas then go back to their defaults, so the forward's made-up set of ones is replaced
// by his defaultAreaF.
TEST(ReplaceInjured, FullReviewThenDefaults) {
    test::CoachMatch m;
    ComputerCoach coach;
    MatchContext ctx = m.ctx({&coach, nullptr, nullptr, nullptr});
    PlayerRecord& hurt = m.at(Side::Team2, 3);
    const std::string hurtName = hurt.name;
    hurt.available = 0;
    PlayerRecord& fwd = m.at(Side::Team2, 4);
    fwd.area = {1, 1, 1, 1, 1};
    test::scriptRepeated(m.random, test::pct(100), 22);
    coach.replaceInjured(ctx, Side::Team2);
    EXPECT_TRUE(m.random.scriptEmpty());
    EXPECT_FALSE(onGround(m.state, Side::Team2, m.t2().findEntry(hurtName)));
    EXPECT_EQ(fwd.area, fwd.defaultAreaF);
    EXPECT_EQ(m.at(Side::Team2, 6).aggression, 30);  // set from its weak opponent
}

}  // namespace
}  // namespace quendara
