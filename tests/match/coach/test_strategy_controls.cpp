// The user's picks and swaps, the key role, the kick-out takers and the
// auto-coach switch.

#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "match/coach/StrategyControls.h"

namespace quendara {
namespace {

using test::CoachMatch;

// Slot numbers as the tests click them. Bench slots start at 18, so bench index 0 is slot 18 and
// index 2 is slot 20.
constexpr int kForward2 = 3;  // forward slot 2
constexpr int kBack3 = 13;    // back slot 3
constexpr int kCentre1 = 6;
constexpr int kInter1 = 18;
constexpr int kInter2 = 19;
constexpr int kInter3 = 20;

// GoogleTest builds a new Coached for each test, so a pick left waiting or a swapped line-up never
// reaches the next one. Only Team 1 is coached at the start. t1 refers into m and must stay
// declared after it.
struct Coached : ::testing::Test {
    CoachMatch m{test::Kind{MatchStage::Practice, Coaching::Team1}};
    // The pick lives here and not in the match state, so two clicks make a swap only when they go
    // through the same LineupPicks.
    LineupPicks picks;
    TeamState& t1 = m.t1();
    PickResult click(int slot, Side side = Side::Team1) { return picks.click(m.state, side, slot); }
};

TEST_F(Coached, FieldSwapsGoBothWaysAndTheKeyRoleStaysWithTheSlot) {
    // The entries are read before any click. Afterwards the slots hold other people, and only
    // these numbers still name the two players.
    const int fwd = m.entryAt(Side::Team1, kForward2);
    const int back = m.entryAt(Side::Team1, kBack3);
    // The two flags start out different, because with equal flags a swap that left them alone
    // would look the same as one that exchanged them.
    t1.player(fwd).matchKeyPos = true;
    t1.player(back).matchKeyPos = false;
    t1.player(fwd).area = {1, 2, 3, 4, 5};
    t1.player(fwd).aggression = 70;

    EXPECT_EQ(click(kForward2), PickResult::Picked);
    EXPECT_EQ(picks.picked(Side::Team1), kForward2);
    EXPECT_EQ(click(kBack3), PickResult::Swapped);
    // -1 means nobody is picked. A completed swap uses up the pick, so the next click starts a new
    // one.
    EXPECT_EQ(picks.picked(Side::Team1), -1);
    EXPECT_EQ(m.entryAt(Side::Team1, kForward2), back);
    EXPECT_EQ(m.entryAt(Side::Team1, kBack3), fwd);
    EXPECT_TRUE(t1.player(back).matchKeyPos);
    EXPECT_FALSE(t1.player(fwd).matchKeyPos);
    // Areas and aggression go with the player.
    EXPECT_EQ(t1.player(fwd).area, (AreaSet{1, 2, 3, 4, 5}));
    EXPECT_EQ(t1.player(fwd).aggression, 70);

    // And back again, the other way round.
    EXPECT_EQ(click(kBack3), PickResult::Picked);
    // The forward now stands in slot 13, so the first click picked him there and this one brings
    // him back to slot 3, where the key role waits.
    EXPECT_EQ(click(kForward2), PickResult::Swapped);
    EXPECT_EQ(m.entryAt(Side::Team1, kForward2), fwd);
    EXPECT_TRUE(t1.player(fwd).matchKeyPos);
}

TEST_F(Coached, SecondClickOnThePickedLabelReleasesIt) {
    const auto before = t1.slotEntries();
    EXPECT_EQ(click(kCentre1), PickResult::Picked);
    EXPECT_EQ(click(kCentre1), PickResult::Released);
    EXPECT_EQ(picks.picked(Side::Team1), -1);
    EXPECT_EQ(t1.slotEntries(), before);
}

TEST_F(Coached, BenchPickMovesThenTheRuckmanGoesToTheBench) {
    const int ruck = m.entryAt(Side::Team1, kRuckSlot);
    const int third = m.entryAt(Side::Team1, kInter3);
    const auto benchBefore = t1.slotEntries();
    EXPECT_EQ(click(kInter1), PickResult::Picked);
    // The pick moves from slot 18 to slot 20 instead of making a swap. The next click therefore
    // brings on the player from slot 20, and the one in 18 has no part in it.
    EXPECT_EQ(click(kInter3), PickResult::Picked);
    EXPECT_EQ(picks.picked(Side::Team1), kInter3);
    EXPECT_EQ(t1.slotEntries(), benchBefore) << "two bench players are never exchanged";
    EXPECT_EQ(click(kRuckSlot), PickResult::Swapped);
    EXPECT_EQ(m.entryAt(Side::Team1, kInter3), ruck);
    EXPECT_EQ(m.entryAt(Side::Team1, kRuckSlot), third);
}

TEST_F(Coached, InjuredBenchPlayerIsNeitherPickedNorBroughtOn) {
    // Index 1 is the second bench place, slot 19, the one clicked as kInter2 below.
    t1.benchInjuryMarked[1] = true;
    const auto before = t1.slotEntries();
    EXPECT_EQ(click(kInter2), PickResult::Ignored);
    EXPECT_EQ(picks.picked(Side::Team1), -1);
    EXPECT_EQ(click(kCentre1), PickResult::Picked);
    // The same injured player as the second click: the swap is refused, but the pick made on the
    // field is not lost, so the user can go on to another slot.
    EXPECT_EQ(click(kInter2), PickResult::Ignored);
    EXPECT_EQ(picks.picked(Side::Team1), kCentre1) << "the field pick waits on";
    EXPECT_EQ(t1.slotEntries(), before);
}

TEST_F(Coached, TheSideNotCoachedIgnoresClicksAndPicksNeverCrossSides) {
    const auto other = m.t2().slotEntries();
    EXPECT_EQ(click(1, Side::Team2), PickResult::Ignored);
    EXPECT_EQ(click(kForward2), PickResult::Picked);
    // Team 1's pick is still waiting here. A click on the other side must neither complete it as a
    // swap nor clear it.
    EXPECT_EQ(click(kBack3, Side::Team2), PickResult::Ignored);
    EXPECT_EQ(m.t2().slotEntries(), other);
    EXPECT_EQ(picks.picked(Side::Team1), kForward2);

    // Coaching both: each side keeps its own pick.
    m.state.coaching = Coaching::Both;
    // The coaching mode was changed on the running match, and the same LineupPicks follows it at
    // the next click. Team 1's pick of slot 3 is still held from before.
    EXPECT_EQ(click(11, Side::Team2), PickResult::Picked);
    EXPECT_EQ(picks.picked(Side::Team1), kForward2);
    EXPECT_EQ(picks.picked(Side::Team2), 11);
}

TEST_F(Coached, KeyRoleGoesToThePlayerAndHisDirectOpponent) {
    const int fwd = m.entryAt(Side::Team1, kForward2);
    // Forward 2 is slot 3 and the back line starts at slot 11, so the man facing him stands in
    // slot 12 of team 2.
    const int opp = m.entryAt(Side::Team2, facingSlot(kForward2));  // team 2's back 2
    setMatchKey(m.state, Side::Team1, fwd, true);
    EXPECT_TRUE(t1.player(fwd).matchKeyPos);
    EXPECT_TRUE(m.t2().player(opp).matchKeyPos);
    // Taking the role away must reach both players as well, or the opponent would keep a key role
    // with nobody to play it against.
    setMatchKey(m.state, Side::Team1, fwd, false);
    EXPECT_FALSE(t1.player(fwd).matchKeyPos);
    EXPECT_FALSE(m.t2().player(opp).matchKeyPos);
}

TEST_F(Coached, KeyRoleOfABenchPlayerLeavesTheOtherSideAlone) {
    const int bench = m.entryAt(Side::Team1, kInter1);
    // Entry 0 starts without the role, so that a bench player's missing opponent taken for entry 0
    // would show up in the comparison below.
    m.t2().player(0).matchKeyPos = false;
    const auto before = m.t2().players;
    setMatchKey(m.state, Side::Team1, bench, true);
    EXPECT_TRUE(t1.player(bench).matchKeyPos);
    for (int e = 0; e < kTeamEntries; ++e)
        EXPECT_EQ(m.t2().player(e).matchKeyPos, before[static_cast<std::size_t>(e)].matchKeyPos);
}

TEST_F(Coached, KickOutChoiceNamesThePlayerInItsMessage) {
    const int e = m.entryAt(Side::Team1, kBack3);
    // The name is read from the record, so the expected message holds whatever the fixture calls
    // the player.
    const std::string& name = t1.player(e).name;
    EXPECT_EQ(chooseKickOut(t1, 1, e), name + " set to first option Kickout player");
    EXPECT_EQ(t1.kickOutPlayer1, e);
    // The number chooses which of the two fields is set. The same player may hold both options,
    // and choosing him for the second leaves the first in place.
    EXPECT_EQ(chooseKickOut(t1, 2, e), name + " set to second option Kickout player");
    EXPECT_EQ(t1.kickOutPlayer2, e);
}

}  // namespace
}  // namespace quendara
