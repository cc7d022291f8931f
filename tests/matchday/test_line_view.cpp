/*
 * Checks how the field slots are shared among the view's lines and how a view steps and zooms.
 */
#include <gtest/gtest.h>

#include <set>

#include "match/engine/TeamLoading.h"
#include "matchday/LineView.h"

namespace quendara {
namespace {

TEST(LineView, TheSixLinesHoldEachFieldSlotOnce) {
    // A multiset keeps repeats, so a slot placed on two lines shows up in the size and in its
    // count.
    std::multiset<int> seen;
    for (int line = 0; line < kViewLines; ++line) {
        for (int slot : lineSlots(line)) seen.insert(slot);
    }
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kFieldSlots));
    for (int slot = 0; slot < kFieldSlots; ++slot) EXPECT_EQ(seen.count(slot), 1u) << slot;
    EXPECT_EQ(lineSlots(0), (std::array<int, 3>{14, 15, 16}));
    EXPECT_EQ(lineSlots(5), (std::array<int, 3>{17, 8, 9}));
}

TEST(LineView, StepsStopAtBothEndsOfTheGround) {
    // up() and down() return whether the line moved; at either end they return false and the line
    // stays.
    LineView v;
    EXPECT_FALSE(v.zoomedIn());
    EXPECT_FALSE(v.up());
    EXPECT_EQ(v.line(), 0);
    for (int i = 1; i < kViewLines; ++i) {
        EXPECT_TRUE(v.down());
        EXPECT_EQ(v.line(), i);
    }
    EXPECT_FALSE(v.down());
    EXPECT_EQ(v.line(), kViewLines - 1);
    EXPECT_EQ(v.cardSlots(), lineSlots(kViewLines - 1));
    v.toggleZoom();
    EXPECT_TRUE(v.zoomedIn());
    v.zoomOut();
    EXPECT_FALSE(v.zoomedIn());
}

}  // namespace
}  // namespace quendara
