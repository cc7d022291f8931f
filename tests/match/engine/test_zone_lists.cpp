#include <gtest/gtest.h>

#include <random>

#include "EngineTestSupport.h"

namespace quendara {
namespace {

class ZoneListTest : public ::testing::Test {
protected:
    Settings config;  // all-zero presets
    OvalOutline outline = test::ovalOutline();
    MatchState state;
    Random random{7};
    test::CountingHooks hooks;
    NullObserver observer;
    MatchContext ctx{state, random, observer, config, outline, hooks.hooks()};

    void SetUp() override {
        test::loadFixtureMatch(state, config);
        state.quarterState = QuarterState::NoEnd;
        playerRe(ctx);
    }
    TeamState& t1() { return state.team(Side::Team1); }
    TeamState& t2() { return state.team(Side::Team2); }
    std::vector<int> list(Side side) {
        const ZoneList& l = state.team(side).zonePlayers;
        return {l.begin(), l.end()};
    }
};

TEST_F(ZoneListTest, AtTheCentreBounceTheCentresThenTheRuck) {
    state.ballZone = 3;
    buildZoneList(ctx, Side::Team1);
    EXPECT_EQ(list(Side::Team1), (std::vector<int>{6, 7, 8, 9, 10, 17}));
}

TEST_F(ZoneListTest, SlotOrderPutsBackFiftiesBeforeBacks) {
    state.ballZone = 4;
    t1().setZone(15, 4);  // back fifty 1
    t1().setZone(0, 4);   // forward fifty 1
    buildZoneList(ctx, Side::Team1);
    EXPECT_EQ(list(Side::Team1), (std::vector<int>{0, 15, 11, 12, 13, 14}));
    state.ballZone = 2;
    t1().setZone(11, 3);
    for (int slot = 0; slot < kFieldSlots; ++slot) t1().setZone(slot, slot == 3 || slot == 9 ? 2 : 3);
    buildZoneList(ctx, Side::Team1);
    EXPECT_EQ(list(Side::Team1), (std::vector<int>{3, 9}));
}

// Over many drawn fields (empty slots, any zones), the list is what a plain
// scan of the slots in the list's order finds.
TEST_F(ZoneListTest, TheListIsAPlainScanOfTheSlotsInListOrder) {
    constexpr int kOrder[kFieldSlots] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 11, 12, 13, 14, 17};
    const LineupSlots full = t1().slotEntries();
    std::mt19937 draw(11);
    for (int field = 0; field < 3000; ++field) {
        LineupSlots entries = full;
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            if (draw() % 4 == 0) entries[static_cast<std::size_t>(slot)] = -1;
        }
        t1().setSlotEntries(entries);
        for (int slot = 0; slot < kFieldSlots; ++slot) t1().setZone(slot, static_cast<int>(draw() % 4));
        state.ballZone = static_cast<int>(draw() % 4);
        std::vector<int> expected;
        for (int slot : kOrder) {
            const int entry = entries[static_cast<std::size_t>(slot)];
            if (entry >= 0 && t1().zone(slot) == state.ballZone) expected.push_back(entry);
        }
        fillZoneList(state, Side::Team1);
        ASSERT_EQ(list(Side::Team1), expected) << "field " << field;
    }
}

TEST_F(ZoneListTest, TheSearchMovesCentresFirstUntilOneArrives) {
    state.ballZone = 1;
    for (int slot = 0; slot < kFieldSlots; ++slot) t1().setZone(slot, 3);
    for (auto& p : t1().players) p.area = {100, 100, 100, 100, 100};
    const auto t2Zones = t2().slotZone;
    buildZoneList(ctx, Side::Team1);
    EXPECT_EQ(list(Side::Team1), (std::vector<int>{6, 7, 8, 9, 10}));
    for (int entry = 0; entry < kTeamEntries; ++entry) EXPECT_EQ(t1().player(entry).fitness, entry < 22 ? 1.0f : 0.0f);
    EXPECT_EQ(t2().slotZone, t2Zones);  // team 2's centres stand in zone 3 at 0 percent
    EXPECT_EQ(t1().zone(0), 3);         // nobody but the centres moved
}

TEST_F(ZoneListTest, AFieldNobodyCanCrossStillEndsTheSearch) {
    // every percentage 0 on both sides: no step toward the ball can happen
    state.ballZone = 1;
    for (int slot = 0; slot < kFieldSlots; ++slot) t1().setZone(slot, slot == 17 ? 4 : 3);
    t1().setZone(6, 5);
    buildZoneList(ctx, Side::Team1);
    ASSERT_EQ(t1().zonePlayers.size(), 1);
    // the nearest centre or ruck slot was put in the ball's zone: centre 2
    EXPECT_EQ(list(Side::Team1), (std::vector<int>{7}));
    EXPECT_EQ(t1().zone(7), 1);
}

TEST_F(ZoneListTest, AfterTheQuarterEndsTheListStaysAsItWas) {
    state.ballZone = 3;
    buildZoneList(ctx, Side::Team1);
    state.quarterState = QuarterState::End;
    state.ballZone = 1;
    buildZoneList(ctx, Side::Team1);
    EXPECT_EQ(list(Side::Team1), (std::vector<int>{6, 7, 8, 9, 10, 17}));
}

TEST_F(ZoneListTest, OpponentPositionAndOnGround) {
    // swap two team-2 players so entries and slots differ
    t2().swapSlots(16, 20);
    EXPECT_EQ(findOppIndex(state, Side::Team1, 1), 20);  // forward fifty 2 faces back fifty 2
    EXPECT_EQ(findOppIndex(state, Side::Team2, 20), 1);
    EXPECT_EQ(findOppIndex(state, Side::Team1, 3), 12);  // forward 2 faces back 2
    EXPECT_EQ(findOppIndex(state, Side::Team1, 8), 8);
    EXPECT_EQ(findOppIndex(state, Side::Team1, 17), 17);
    EXPECT_EQ(findOppIndex(state, Side::Team1, 0), 15);              // entry 0 is a real answer
    EXPECT_FALSE(findOppIndex(state, Side::Team1, 19).has_value());  // bench
    EXPECT_FALSE(findOppIndex(state, Side::Team1, 22).has_value());  // blank entry
    EXPECT_FALSE(findOppIndex(state, Side::Team2, 16).has_value());  // now on the bench

    EXPECT_EQ(findPos(state, Side::Team1, 19), SlotGroup::Inter);
    EXPECT_EQ(findPos(state, Side::Team1, 12), SlotGroup::Back);
    EXPECT_EQ(findPos(state, Side::Team2, 20), SlotGroup::BackFifty);
    EXPECT_FALSE(findPos(state, Side::Team1, 22).has_value());
    EXPECT_EQ(positionName(*findPos(state, Side::Team1, 17)), "Ruck");

    EXPECT_TRUE(onGround(state, Side::Team1, 0));
    EXPECT_FALSE(onGround(state, Side::Team1, 18));
    EXPECT_FALSE(onGround(state, Side::Team2, 16));
    EXPECT_FALSE(onGround(state, Side::Team1, 22));
}

// Where a player stands is kept beside the line-up: after any write (a whole
// line-up, a swap, one slot) it must give the first slot holding the entry,
// as a plain scan does, whatever stands in the others (empty slots, an entry
// twice after a broken swap, entries only on the bench).
TEST(FieldSlotOf, FindsTheFirstSlotLikeAPlainScanAfterEveryWrite) {
    std::mt19937 gen(3);
    TeamState team;
    const auto drawEntry = [&] { return static_cast<int>(gen() % 25) - 1; };
    const auto check = [&](int round) {
        for (int entry = -1; entry <= 23; ++entry) {
            int first = -1;
            for (int slot = 0; slot < kLineupSlots && first < 0; ++slot) {
                if (entry >= 0 && team.slotEntry(slot) == entry) first = slot;
            }
            ASSERT_EQ(team.slotOf(entry), first) << "round " << round << " entry " << entry;
            ASSERT_EQ(fieldSlotOf(team, entry), first < kFieldSlots ? first : -1)
                << "round " << round << " entry " << entry;
        }
    };
    for (int round = 0; round < 2000; ++round) {
        LineupSlots slots;
        for (std::int8_t& e : slots) e = static_cast<std::int8_t>(drawEntry());
        team.setSlotEntries(slots);
        check(round);
        team.swapSlots(static_cast<int>(gen() % kLineupSlots), static_cast<int>(gen() % kLineupSlots));
        check(round);
        team.setSlot(static_cast<int>(gen() % kLineupSlots), drawEntry());
        check(round);
    }
    LineupSlots empty;
    empty.fill(-1);
    team.setSlotEntries(empty);
    EXPECT_EQ(fieldSlotOf(team, 255), -1);
    EXPECT_EQ(fieldSlotOf(team, -1), -1);
}

}  // namespace
}  // namespace quendara
