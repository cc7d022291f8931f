/*
 * Checks what the reserves screen gets when its data is incomplete: a club without a roster still
 * gives a full set of slots plus a message, and a missing player or club gives an empty line.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "career/FullTimeFixtures.h"
#include "career/round/ReservesScreen.h"

using namespace quendara;

TEST(ReservesScreen, AnUnreadableRosterIsSaidAndTheSquadStillPlaced) {
    test::FullTimeCareer c;
    const ReservesSquad squad{{"Cats Player1", "", 5}};
    const PlacedReserves read = placeReserves(c.root, squad, "Cats");
    EXPECT_FALSE(read.unreadRoster);
    EXPECT_NE(std::find(read.names.begin(), read.names.end(), "Cats Player1"), read.names.end());

    // No roster exists for this club, so the message has to name it, and the slot array keeps its
    // full size.
    const PlacedReserves unread = placeReserves(c.root, squad, "Nowhere");
    ASSERT_TRUE(unread.unreadRoster);
    EXPECT_NE(unread.unreadRoster->find("Nowhere"), std::string::npos) << *unread.unreadRoster;
    EXPECT_EQ(unread.names.size(), static_cast<std::size_t>(kReservesSlots));
}

TEST(ReservesScreen, LastReservesGamesOrNothing) {
    test::FullTimeCareer c;
    PlayerRecord p = readListPlayer(nullptr, c.lists(), "Cats", "Cats Player1");
    // The blank third verdict is shown as "DNP".
    p.lastReserveGames = {"Excellent", "Ok", ""};
    ASSERT_TRUE(writeListPlayer(nullptr, c.lists(), "Cats", "Cats Player1", p));
    EXPECT_EQ(lastReservesGames(c.root, "Cats", "Cats Player1"), "Excellent, Ok, DNP");
    EXPECT_EQ(lastReservesGames(c.root, "Cats", "Nobody Here"), "");
    EXPECT_EQ(lastReservesGames(c.root, "Nowhere", "Cats Player1"), "") << "no roster file: no line";
}
