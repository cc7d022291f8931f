/*
 * Checks what a swap does to a team: the fitness band that z_getSwapVal returns, the exchange of
 * two slots by playerSwap with the areas that follow from the new slot, and the exchange of key
 * flags by swapPlayer. playerSwap takes entry numbers, while swapPlayer finds its players by name.
 * The swap tests each load their own match and hold on to records or entries, which keep naming
 * the same person after he has changed slots.
 */
#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "match/coach/CoachSwaps.h"

namespace quendara {
namespace {

using test::CoachMatch;

TEST(FitnessBand, LimitsOfEachBand) {
    struct Case {
        int available;
        double limit;
        float fitness;
        int band;
    };
    // The bands fit fitness divided by limit: below 0.93 is 0, up to 1.0 is 1, up to 1.15 is 2 and
    // above that 3. With limit 0.86 and fitness 1.0 the quotient is about 1.163, hence band 3.
    // Availability 0 gives -1 whatever the fitness.
    const Case cases[] = {
        {-1, 1.0, 0.92f, 0},  {-1, 1.0, 0.5f, 0}, {-1, 1.0, 0.93f, 1}, {-1, 1.0, 1.0f, 1}, {-1, 1.0, 1.15f, 2},
        {-1, 1.0, 1.151f, 3}, {0, 1.0, 1.5f, -1}, {0, 0.8, 0.1f, -1},  {-1, 0.8, 0.8f, 1}, {-1, 0.86, 1.0f, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(z_getSwapVal(c.available, c.limit, c.fitness), c.band)
            << "fitness " << c.fitness << " limit " << c.limit << " available " << c.available;
    }
}

TEST(PlayerSwap, ExchangesSlotsAndSetsAreasOfTheNewGroup) {
    CoachMatch m;
    TeamState& t = m.t1();
    const int fwd = m.entryAt(Side::Team1, 2);    // forward 1
    const int back = m.entryAt(Side::Team1, 11);  // back 1
    PlayerRecord& f = t.player(fwd);
    PlayerRecord& b = t.player(back);
    f.area = {1, 2, 3, 4, 5};
    // Differs from the stored set below, so an area that was loaded can be told from one that was
    // left alone.
    b.area = {9, 9, 9, 9, 9};
    b.storedAreaF = {11, 22, 33, 44, 55};

    playerSwap(t, fwd, back);
    EXPECT_EQ(t.slotEntry(2), back);
    EXPECT_EQ(t.slotEntry(11), fwd);
    // into the forward line: his stored forward set; into the back line: kept
    EXPECT_EQ(b.area, (AreaSet{11, 22, 33, 44, 55}));
    EXPECT_EQ(f.area, (AreaSet{1, 2, 3, 4, 5}));
}

TEST(PlayerSwap, BenchAndRuckSlots) {
    CoachMatch m;
    TeamState& t = m.t1();
    const int ruck = m.entryAt(Side::Team1, kRuckSlot);
    const int bench = m.entryAt(Side::Team1, 19);
    t.player(bench).storedAreaR = {5, 15, 25, 35, 45};
    t.player(ruck).area = {7, 7, 7, 7, 7};
    playerSwap(t, ruck, bench);
    EXPECT_EQ(t.slotEntry(kRuckSlot), bench);
    EXPECT_EQ(t.slotEntry(19), ruck);
    EXPECT_EQ(t.player(bench).area, (AreaSet{5, 15, 25, 35, 45}));
    EXPECT_EQ(t.player(ruck).area, (AreaSet{7, 7, 7, 7, 7}));  // benched: kept
}

TEST(PlayerSwap, NobodyOrAPlayerInNoSlotChangesNothing) {
    CoachMatch m;
    TeamState& t = m.t1();
    const auto before = t.slotEntries();
    // -1 stands for nobody and is tried in both places, since either one alone must stop the swap.
    playerSwap(t, -1, 3);
    playerSwap(t, 3, -1);
    playerSwap(t, 3, 22);  // the blank entry stands in no slot
    EXPECT_EQ(t.slotEntries(), before);
}

TEST(PlayerSwap, AnUnfilledStoredSetGivesWayToTheDefault) {
    CoachMatch m;
    TeamState& t = m.t1();
    const int c = m.entryAt(Side::Team1, 6);
    const int f = m.entryAt(Side::Team1, 0);
    // An all-zero stored set counts as not filled in. Slot 0 asks for the FF set, so the player
    // coming from slot 6 gets defaultAreaFF instead of zeros.
    t.player(c).storedAreaFF = {};
    t.player(c).defaultAreaFF = {90, 60, 20, 10, 5};
    playerSwap(t, c, f);
    EXPECT_EQ(t.player(c).area, (AreaSet{90, 60, 20, 10, 5}));
}

TEST(SwapPlayer, ExchangesKeyFlagsByName) {
    CoachMatch m;
    TeamState& t = m.t1();
    PlayerRecord& a = m.at(Side::Team1, 3);
    PlayerRecord& b = m.at(Side::Team1, 12);
    a.matchKeyPos = true;
    b.matchKeyPos = false;
    swapPlayer(t, a.name, b.name);
    EXPECT_FALSE(a.matchKeyPos);
    EXPECT_TRUE(b.matchKeyPos);
    // One name that is found is not enough for an exchange: a keeps the false he got from the
    // first swap.
    swapPlayer(t, a.name, "Nobody");
    EXPECT_FALSE(a.matchKeyPos);
}

}  // namespace
}  // namespace quendara
