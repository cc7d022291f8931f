#include <gtest/gtest.h>

#include <utility>

#include "BallContestSupport.h"
#include "match/engine/contests/DefenceValues.h"

namespace quendara {
namespace {

using test::InPlay;

TEST(DefenceValues, TheFacingSlotDefends) {
    InPlay m;
    // each team-2 entry gets distinct defence ratings: air e, one-on-one 10 + e, ground 20 + e
    for (int e = 0; e < 22; ++e) {
        PlayerRecord& p = m.at(Side::Team2, e);
        p.aggDefAir = static_cast<float>(e);
        p.aggDefOne = static_cast<float>(10 + e);
        p.aggDefGrnd = static_cast<float>(20 + e);
    }
    // team-1 slot -> facing team-2 slot (entries stand in their slots after loading)
    const std::pair<int, int> cases[] = {
        {groupSlot(SlotGroup::BackFifty, 1), groupSlot(SlotGroup::ForwardFifty, 1)},
        {groupSlot(SlotGroup::Center, 3), groupSlot(SlotGroup::Center, 3)},
        {groupSlot(SlotGroup::Forward, 2), groupSlot(SlotGroup::Back, 2)},
        {groupSlot(SlotGroup::ForwardFifty, 2), groupSlot(SlotGroup::BackFifty, 2)},
        {kRuckSlot, kRuckSlot},
    };
    for (const auto& [slot, facing] : cases) {
        const PlayerRef contestant{Side::Team1, slot};
        EXPECT_EQ(facingSlotOf(m.state, contestant), facing);
        EXPECT_DOUBLE_EQ(airDefenceValue(m.state, contestant), facing);
        EXPECT_DOUBLE_EQ(oneOnOneValue(m.state, contestant), 10 + facing);
        EXPECT_EQ(groundDefenceValue(m.state, contestant), 20.0 + facing);
    }

    // after two team-2 players swap slots, the new occupant defends
    TeamState& t2 = m.team(Side::Team2);
    t2.swapSlots(groupSlot(SlotGroup::Back, 2), groupSlot(SlotGroup::Center, 1));
    EXPECT_DOUBLE_EQ(airDefenceValue(m.state, {Side::Team1, groupSlot(SlotGroup::Forward, 2)}),
                     groupSlot(SlotGroup::Center, 1));

    // team 2's contestants face team 1's players
    m.at(Side::Team1, groupSlot(SlotGroup::BackFifty, 1)).aggDefOne = 0.75f;
    EXPECT_DOUBLE_EQ(oneOnOneValue(m.state, {Side::Team2, groupSlot(SlotGroup::ForwardFifty, 1)}), 0.75f);
}

TEST(DefenceValues, NobodyToFace) {
    InPlay m;
    // a player on the bench faces nobody: the ground value is left to the caller
    const PlayerRef bench{Side::Team1, kFirstInterSlot};
    EXPECT_DOUBLE_EQ(airDefenceValue(m.state, bench), 1.0);
    EXPECT_DOUBLE_EQ(oneOnOneValue(m.state, bench), 1.03);
    EXPECT_FALSE(groundDefenceValue(m.state, bench).has_value());
    // an empty facing slot gives the unopposed values
    m.team(Side::Team2).setSlot(groupSlot(SlotGroup::Center, 2), -1);
    const PlayerRef open{Side::Team1, groupSlot(SlotGroup::Center, 2)};
    EXPECT_DOUBLE_EQ(airDefenceValue(m.state, open), 1.0);
    EXPECT_DOUBLE_EQ(oneOnOneValue(m.state, open), 1.03);
    EXPECT_EQ(groundDefenceValue(m.state, open), 1.05);
}

}  // namespace
}  // namespace quendara
