/*
 * Follows the user's trade slots as they are filled and stored in a running TradeWeek. A slot is
 * only a draft until store succeeds; then the week holds the proposal and marks its players as
 * pending. A failed store must leave both the earlier proposal and the marks as they were.
 */
#include <gtest/gtest.h>

#include "data/Random.h"
#include "market/TradeFixtures.h"
#include "market/TradeSlots.h"
#include "market/TradeWeek.h"
#include "support/TempDir.h"

namespace quendara {

TEST(TradeSlots, ARefusedStoreKeepsTheTradeStoredBefore) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Cats", "Crows"});
    Random random(1);
    TradeWeek week(career.setup("Cats"), random);
    week.start();
    TradeSlots slots(week);
    // addPlayer returns a refusal, so an empty result means the player was added.
    EXPECT_FALSE(slots.addPlayer(0, "Cats Player1", "Cats"));
    EXPECT_FALSE(slots.addPlayer(0, "Crows Player3", "Crows"));
    // The changes are in cap room, the user's club first: the Cats send 120000 and take on 160000,
    // losing 40000.
    EXPECT_EQ(slots.capChanges(0), std::make_pair(120000 - 160000, 160000 - 120000));
    ASSERT_TRUE(slots.store(0).stored);

    // A second slot with the same club makes the first one's next store fail.
    EXPECT_FALSE(slots.addPlayer(1, "Crows Player2", "Crows"));
    EXPECT_FALSE(slots.addPlayer(0, "Cats Player2", "Cats"));
    const TradeSlots::Stored again = slots.store(0);
    EXPECT_FALSE(again.stored);
    ASSERT_EQ(again.failures.size(), 1u);
    const TradeProposal* kept = week.storedTrade(0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->items1, TradeSide{test::P("Cats Player1")});
    EXPECT_EQ(week.markOf("Crows", "Crows Player3"), 'P');
    // The refused version must not mark its added player.
    EXPECT_EQ(week.markOf("Cats", "Cats Player2"), 0);

    // A player now pending cannot go into another slot; a pick goes in once.
    const auto refused = slots.addPlayer(2, "Crows Player3", "Crows");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "This player is currently involved in another trade deal so cannot be added");
    EXPECT_FALSE(slots.addPick(2, 1, true, "Crows"));
    // Adding the same pick twice is no refusal, but the slot keeps it once.
    EXPECT_FALSE(slots.addPick(2, 1, true, "Crows"));
    EXPECT_EQ(slots.slot(2).give, TradeSide{TradeItem::pick(1, 2021)});
}

}  // namespace quendara
