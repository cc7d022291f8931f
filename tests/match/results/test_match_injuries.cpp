/*
 * Checks how injuries arise, recur, heal on the bench and lead to a replacement, with the random
 * draws scripted. A test puts players in a zone and queues the draws in the order the code takes
 * them, then calls checkSide or benchCheck and reads the injury entries, the availability and the
 * bench marks. The order of the queue is part of what is tested: an extra draw finds the script
 * empty and throws, and a draw not taken shows where scriptEmpty is checked.
 */
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "match/engine/ZoneLists.h"
#include "match/results/MatchInjuries.h"

namespace quendara {
namespace {

using test::drawFor;
using test::pick;

// With a single kind in the table the picked kind must be number 1, so the tests know the index,
// the name and the 20 days in advance.
InjuryTable oneKind() {
    InjuryTable t;
    t.kinds.push_back({100, false, "hamstring strain", 1, 20});
    return t;
}

// Draws of getInjury on oneKind(): kind 1, accepted, level 0 (20 days).
constexpr double kKind = 0.5;
const double kAccept = pick(1, 100);
const double kLevel0 = drawFor(0, 1, -1);

// Each test gets its own match. The table has to stay declared before the hook, because members
// are built in order of declaration and the hook is built from the table.
struct Injuries : ::testing::Test {
    test::ResultsMatch m;
    InjuryTable table = oneKind();
    MatchInjuries injuries{table};
    const int centre = 6;  // entry and slot of the first centre player

    InjuryEntry& last(Side side, int entry) { return m.player(side, entry).injuries.back(); }
};

// The last roll of 100 picks the sort of injury: 55 and above gives a kind with its length in
// days, 31 to 54 the same kind as a minor knock of length -1, and 30 or less the blood rule, with
// -2 as both index and length.
TEST_F(Injuries, NewInjuryKindByRoll) {
    struct Case {
        int roll;
        const char* type;
        int index;
        int length;
        bool recovers;  // recovery date set to the match date
    };
    for (const Case c : {Case{100, "hamstring strain", 1, 20, false}, Case{55, "hamstring strain", 1, 20, false},
                         Case{54, "hamstring strain", 1, -1, true}, Case{31, "hamstring strain", 1, -1, true},
                         Case{30, "blood rule", -2, -2, true}, Case{1, "blood rule", -2, -2, true}}) {
        // A new match for each case, since an injury left from the case before would be examined
        // for recurrence first and take draws of its own.
        test::ResultsMatch fresh;
        MatchInjuries hook(table);
        PlayerRecord& p = fresh.player(Side::Team1, centre);
        p.injTend = 50;
        fresh.zone(Side::Team1, {centre});
        // A 1 passes the gate of 160 for a player without earlier injuries, and a 50 against a
        // tendency of 50 still passes, so that limit is inclusive.
        fresh.script({pick(1, 160), pick(50, 100), pick(c.roll, 100)});
        // The blood rule needs no kind from the table, so the three further draws are queued only
        // for rolls above 30. A minor knock takes them too, although its length ends up as -1.
        if (c.roll > 30) fresh.random.script({kKind, kAccept, kLevel0});
        hook.checkSide(fresh.ctx, Side::Team1);
        EXPECT_TRUE(fresh.random.scriptEmpty()) << c.roll;

        ASSERT_EQ(p.injuries.size(), 2u) << c.roll;
        const InjuryEntry& e = p.injuries[1];
        EXPECT_EQ(e.injuryType, c.type);
        EXPECT_EQ(e.injuryIndex, c.index);
        EXPECT_EQ(e.injuryLength, c.length);
        // Negative lengths are markers and not days, so the starting length stays 0 for them.
        EXPECT_EQ(e.injuryLengthStart, c.length > 0 ? c.length : 0);
        EXPECT_EQ(e.injuryEffect, 100);
        EXPECT_EQ(e.injuryDate, fresh.s.matchDate);
        EXPECT_EQ(e.injuryRecoverDate, c.recovers ? fresh.s.matchDate : 0.0);
        EXPECT_EQ(p.available, 0);

        // the computer took him off: he sits on the bench marked "+"
        EXPECT_FALSE(onGround(fresh.s, Side::Team1, centre)) << c.roll;
        const int bench = fieldSlotOf(fresh.team(Side::Team1), centre);
        EXPECT_EQ(bench, -1);
        bool marked = false;
        // The test does not fix which bench slot the computer swaps with, so it looks through all
        // four for the injured man and reads the mark of that slot.
        for (int k = 0; k < 4; ++k) {
            if (fresh.team(Side::Team1).slotEntry(kFirstInterSlot + k) == centre) {
                marked = fresh.team(Side::Team1).benchInjuryMarked[static_cast<std::size_t>(k)];
            }
        }
        EXPECT_TRUE(marked);
        // Entries start in the slot of the same number, so a number from the bench range in the
        // centre slot shows that a bench player has come on.
        EXPECT_GE(fresh.team(Side::Team1).slotEntry(centre), kFirstInterSlot);
    }
}

TEST_F(Injuries, HomeAndAwayPlayersRunTheSameRisk) {
    for (Side side : {Side::Team1, Side::Team2}) {
        m.player(side, centre).injTend = 100;
        m.zone(side, {centre});
        // a 2 in 160 passes neither side's gate
        m.script({pick(2, 160)});
        injuries.checkSide(m.ctx, side);
        EXPECT_EQ(m.player(side, centre).injuries.size(), 1u);
        // The final 10 falls in the blood rule range, so no kind draws follow and three values are
        // enough.
        m.script({pick(1, 160), pick(100, 100), pick(10, 100)});
        injuries.checkSide(m.ctx, side);
        EXPECT_EQ(last(side, centre).injuryType, "blood rule");
    }
}

// The band is the highest roll of 160 that lets an old injury come back. An effect of 30 gives 25
// but 29.9 gives 18; below zero, -10 still gives 4 and -10.5 gives 3.
TEST(InjuryBands, ByEffectOfTheOldEntry) {
    struct Case {
        float effect;
        int band;
    };
    for (const Case c : {Case{100, 25}, Case{30, 25}, Case{29.9f, 18}, Case{20, 18}, Case{10, 10}, Case{9.5f, 5},
                         Case{0, 5}, Case{-0.5f, 4}, Case{-10, 4}, Case{-10.5f, 3}, Case{-19.5f, 3}}) {
        EXPECT_EQ(recurrenceBand(c.effect), c.band) << c.effect;
    }
}

// An old injury comes back in full only if it took more than 21 days to heal and the roll of 10 is
// at least 4. So 22 days with a 4 is a re-injury, while 22 with a 3, 21 with a 10, or an injury
// still running is a flare-up.
TEST_F(Injuries, RecurrenceIsAFlareUpOrAReInjury) {
    struct Case {
        int span;  // days from injury to recovery; -1 still running
        int d;
        bool reInjury;
    };
    const double injured = oleFromYmd(2020, 6, 1);
    for (Side side : {Side::Team1, Side::Team2}) {
        for (const Case c :
             {Case{21, 10, false}, Case{22, 4, true}, Case{22, 3, false}, Case{-1, 10, false}, Case{400, 10, true}}) {
            test::ResultsMatch fresh;
            MatchInjuries hook(table);
            PlayerRecord& p = fresh.player(side, centre);
            p.injTend = 60;
            InjuryEntry old;
            old.injuryType = "left hamstring strain";
            old.injuryDate = injured;
            // A recovery date of 0 means the injury has not ended yet.
            old.injuryRecoverDate = c.span < 0 ? 0 : injured + c.span;
            old.injuryEffect = 25;
            old.injuryIndex = 1;
            old.injuryLength = 3;
            p.injuries.push_back(old);
            fresh.zone(side, {centre});
            // An effect of 25 lies in the band of 18, so the 18 just passes, as does the 60
            // against a tendency of 60.
            fresh.script({pick(18, 160), pick(60, 100), pick(c.d, 10)});
            // A re-injury keeps the kind of the old entry and draws only a new level, so one value
            // replaces the three of a new injury. A flare-up draws nothing more.
            if (c.reInjury) fresh.random.script({kLevel0});
            hook.checkSide(fresh.ctx, side);
            EXPECT_TRUE(fresh.random.scriptEmpty());

            ASSERT_EQ(p.injuries.size(), 3u);
            const InjuryEntry& was = p.injuries[1];
            const InjuryEntry& e = p.injuries[2];
            EXPECT_EQ(e.injuryType, "left hamstring strain");
            EXPECT_EQ(e.injuryIndex, 1);
            EXPECT_EQ(e.injuryEffect, 100);
            EXPECT_EQ(e.injuryDate, fresh.s.matchDate);
            EXPECT_EQ(p.available, 0);
            if (c.reInjury) {
                EXPECT_EQ(e.injuryLength, 20);
                EXPECT_EQ(e.injuryLengthStart, 20);
                EXPECT_EQ(e.injuryRecoverDate, 0.0);
                // The old entry is retired when a re-injury takes its place: its effect drops to
                // -20 and it is closed on the match date. A flare-up leaves it as it was, so it
                // can come back again.
                EXPECT_EQ(was.injuryEffect, -20);
                EXPECT_EQ(was.injuryRecoverDate, fresh.s.matchDate);
            } else {
                EXPECT_EQ(e.injuryLength, -1);
                EXPECT_EQ(e.injuryLengthStart, 0);
                EXPECT_EQ(e.injuryRecoverDate, fresh.s.matchDate);
                EXPECT_EQ(was.injuryEffect, 25);
            }
        }
    }
}

// Sixty days of recovery and a roll of 10 would make a re-injury, but index 0 names no kind in the
// table to draw a length from, so it stays a flare-up.
TEST_F(Injuries, ReInjuryOfAnEntryWithoutKindFlaresUp) {
    PlayerRecord& p = m.player(Side::Team1, centre);
    p.injTend = 100;
    InjuryEntry old;
    old.injuryType = "old knock";
    old.injuryDate = oleFromYmd(2020, 1, 1);
    old.injuryRecoverDate = oleFromYmd(2020, 3, 1);
    old.injuryEffect = 40;
    old.injuryIndex = 0;
    p.injuries.push_back(old);
    m.zone(Side::Team1, {centre});
    m.script({pick(1, 160), pick(1, 100), pick(10, 10)});
    injuries.checkSide(m.ctx, Side::Team1);
    EXPECT_EQ(last(Side::Team1, centre).injuryLength, -1);
    EXPECT_EQ(p.injuries[1].injuryEffect, 40);
}

// The retired entry is last in the list but takes no draw and does not set the gate. The gate of
// 18 comes from the entry before it, where a player with no earlier injury would need a 1.
TEST_F(Injuries, LastExaminedEntrySetsTheNewInjuryGate) {
    PlayerRecord& p = m.player(Side::Team1, centre);
    p.injTend = 100;
    InjuryEntry retired;
    retired.injuryEffect = -20;  // never examined again
    InjuryEntry current;
    current.injuryEffect = 25;
    current.injuryIndex = 1;
    p.injuries.push_back(current);
    p.injuries.push_back(retired);
    m.zone(Side::Team1, {centre});
    // escapes its recurrence (19 > 18), then the new-injury gate is 18
    m.script({pick(19, 160), pick(18, 160), pick(1, 100), pick(30, 100)});
    injuries.checkSide(m.ctx, Side::Team1);
    EXPECT_TRUE(m.random.scriptEmpty());
    EXPECT_EQ(last(Side::Team1, centre).injuryType, "blood rule");
}

// With all four bench slots marked nobody can come on, so the side is left before the first draw.
// An empty zone takes no draws either.
TEST_F(Injuries, SideWithAFullInjuredBenchIsSkipped) {
    m.team(Side::Team1).benchInjuryMarked = {true, true, true, true};
    m.zone(Side::Team1, {0, 2, centre});
    injuries.checkSide(m.ctx, Side::Team1);  // the empty script would throw on any draw
    m.zone(Side::Team2, {});
    injuries.checkSide(m.ctx, Side::Team2);
}

TEST_F(Injuries, InjuredBenchPlayersReturn) {
    TeamState& t = m.team(Side::Team1);
    // Marks the man in bench slot k as injured with the given length, in the same state checkSide
    // leaves behind: availability 0 and the slot marked.
    auto bench = [&](int k, std::int16_t length) {
        PlayerRecord& p = t.player(*t.slotEntry(kFirstInterSlot + k));
        InjuryEntry e;
        e.injuryType = "x";
        e.injuryEffect = 100;
        e.injuryLength = length;
        p.injuries.push_back(e);
        p.available = 0;
        t.benchInjuryMarked[static_cast<std::size_t>(k)] = true;
        return &p;
    };
    PlayerRecord* blood = bench(0, -2);
    PlayerRecord* minor = bench(1, -1);
    PlayerRecord* serious = bench(2, 12);

    // a coach review: 1 in 24 for the minor one (missed)
    m.script({pick(2, 24)});
    injuries.benchCheck(m.ctx, false);
    EXPECT_EQ(blood->available, -1);
    EXPECT_EQ(blood->injuries.back().injuryLength, 0);
    EXPECT_EQ(blood->injuries.back().injuryEffect, -30);
    EXPECT_FALSE(t.benchInjuryMarked[0]);
    EXPECT_EQ(minor->available, 0);
    EXPECT_TRUE(t.benchInjuryMarked[1]);

    // a quarter end: 1 in 4
    m.script({pick(1, 4)});
    injuries.benchCheck(m.ctx, true);
    EXPECT_EQ(minor->available, -1);
    EXPECT_FALSE(t.benchInjuryMarked[1]);
    EXPECT_EQ(serious->available, 0);
    EXPECT_TRUE(t.benchInjuryMarked[2]);
    EXPECT_TRUE(m.random.scriptEmpty());
}

TEST_F(Injuries, UserSideChoosesTheReplacement) {
    test::ResultsMatch user(test::Kind{MatchStage::Season, Coaching::Team1});
    // With a delay set the match counts as shown, so each injury also draws its commentary line.
    // That is the fourth value in the script below.
    user.s.matchDelay = 1;
    for (Side side : {Side::Team1, Side::Team2}) {
        user.player(side, centre).injTend = 100;
        user.player(side, 2).injTend = 100;
    }
    user.observer.answer = 1;  // bench slot 2
    user.zone(Side::Team1, {2, centre});
    // gate, tendency, blood rule, then the line (1 of 3)
    const auto blood = [&] { user.script({pick(1, 160), pick(1, 100), pick(1, 100), pick(1, 3)}); };
    // two players of his side: asked twice
    blood();
    blood();
    MatchInjuries hook(table);
    hook.checkSide(user.ctx, Side::Team1);
    ASSERT_EQ(user.observer.asked.size(), 2u);
    EXPECT_EQ(user.observer.asked[0], user.player(Side::Team1, 2).name);
    EXPECT_EQ(user.observer.askedInjury[0], "blood rule");
    // the first swap went through; the second chose the now marked slot
    const TeamState& t = user.team(Side::Team1);
    // The observer gives the same answer both times. Player 2 went to that slot and marked it, so
    // the second request finds it taken by an injured man and the centre player stays on the
    // ground.
    EXPECT_EQ(t.slotEntry(kFirstInterSlot + 1), 2);
    EXPECT_TRUE(t.benchInjuryMarked[1]);
    EXPECT_TRUE(onGround(user.s, Side::Team1, centre));
    ASSERT_EQ(user.observer.lines.size(), 2u);
    EXPECT_EQ(user.observer.lines[0], user.player(Side::Team1, 2).name + " has to go off with the blood rule");

    // the computer's side is not asked
    user.zone(Side::Team2, {centre});
    blood();
    hook.checkSide(user.ctx, Side::Team2);
    EXPECT_EQ(user.observer.asked.size(), 2u);
    EXPECT_FALSE(onGround(user.s, Side::Team2, centre));
}

}  // namespace
}  // namespace quendara
