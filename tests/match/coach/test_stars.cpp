/*
 * Tests how star players are drawn and placed. z_StarVal decides by rating and a draw whether a
 * man counts as a star this time, and z_Star moves the stars of a side into their own positions by
 * exchanging slots. Each z_Star test raises a few players to 8 or more, scripts a draw for each of
 * them, and compares the entries in the slots before and after.
 */
#include <gtest/gtest.h>

#include "CoachFixture.h"
#include "match/coach/Stars.h"

namespace quendara {
namespace {

using test::CoachMatch;
using test::pick;
using test::scriptDraws;

double d10(int k) { return pick(k, 10); }

TEST(StarDraw, ChanceByOverall) {
    struct Case {
        float overall;
        int draw;  // 0: no draw is made
        bool star;
    };
    // The highest draw that still makes a star rises with the rating: 7 at 8.0, 8 at 8.5 and 8.9,
    // 9 at 9.0 and 9.6. At 7.9 the random source must not be touched at all.
    const Case cases[] = {
        {7.9f, 0, false}, {9.0f, 9, true}, {9.0f, 10, false}, {9.6f, 9, true},  {8.5f, 8, true},
        {8.5f, 9, false}, {8.9f, 8, true}, {8.0f, 7, true},   {8.0f, 8, false},
    };
    for (const Case& c : cases) {
        Random r = Random::scripted({});
        if (c.draw > 0) r.script({d10(c.draw)});
        EXPECT_EQ(z_StarVal(r, c.overall), c.star) << c.overall << " draw " << c.draw;
        EXPECT_TRUE(r.scriptEmpty());
    }
}

TEST(Stars, TwoStarsInEachOthersGroupsExchange) {
    CoachMatch m;
    PlayerRecord& fwdSlot = m.at(Side::Team1, 2);
    PlayerRecord& backSlot = m.at(Side::Team1, 11);
    fwdSlot.overall = 9;
    fwdSlot.preferredPos = Position::Back;
    backSlot.overall = 9;
    backSlot.preferredPos = Position::Forward;
    const int a = m.entryAt(Side::Team1, 2);
    const int b = m.entryAt(Side::Team1, 11);
    scriptDraws(m.random, {d10(1), d10(1)});
    // One exchange puts both men right. The second star must then be found at home, because moving
    // him again would undo it.
    z_Star(m.t1(), m.random);
    EXPECT_EQ(m.entryAt(Side::Team1, 2), b);
    EXPECT_EQ(m.entryAt(Side::Team1, 11), a);
}

TEST(Stars, StarTakesTheSlotOfTheFirstLesserPlayerInHisPosition) {
    CoachMatch m;
    PlayerRecord& keeper = m.at(Side::Team1, 2);  // rated 8.5 in his own position: never displaced
    keeper.overall = 8.5f;
    PlayerRecord& star = m.at(Side::Team1, 11);
    star.overall = 9;
    star.preferredPos = Position::Forward;
    const int s = m.entryAt(Side::Team1, 11);
    const int k = m.entryAt(Side::Team1, 2);
    const int lesser = m.entryAt(Side::Team1, 3);
    // Both men draw as stars, but the newcomer passes slot 2, whose man is rated 8.5 in his own
    // position, and takes slot 3. The lesser man goes to the slot the star left.
    scriptDraws(m.random, {d10(1), d10(1)});
    z_Star(m.t1(), m.random);
    EXPECT_EQ(m.entryAt(Side::Team1, 2), k);
    EXPECT_EQ(m.entryAt(Side::Team1, 3), s);
    EXPECT_EQ(m.entryAt(Side::Team1, 11), lesser);
}

TEST(Stars, FreshBenchStarComesOnTiredOrInjuredOnesStay) {
    struct Case {
        float fitness;
        int available;
        bool comesOn;
    };
    // A star must be both fresh and available to come on: 0.8 fitness fails the first condition,
    // and available 0 fails the second even at full fitness.
    const Case cases[] = {{1.0f, -1, true}, {0.8f, -1, false}, {1.0f, 0, false}};
    for (const Case& c : cases) {
        CoachMatch m;
        PlayerRecord& star = m.at(Side::Team1, 18);
        star.overall = 9;
        star.fitness = c.fitness;
        star.available = static_cast<std::int16_t>(c.available);
        const int s = m.entryAt(Side::Team1, 18);
        const int centre = m.entryAt(Side::Team1, 6);
        scriptDraws(m.random, {d10(1)});
        z_Star(m.t1(), m.random);
        EXPECT_EQ(m.entryAt(Side::Team1, 6) == s, c.comesOn) << c.fitness << " " << c.available;
        EXPECT_EQ(m.entryAt(Side::Team1, 18) == centre, c.comesOn);
    }
}

TEST(Stars, StarInOneOfHisPositionsStays) {
    CoachMatch m;
    PlayerRecord& p = m.at(Side::Team1, 12);  // a back
    p.overall = 9.5f;
    p.preferredPos = Position::Center;
    // His third position matches the slot he is in, and that is enough: his preference for the
    // centre does not pull him away.
    p.thirdPos = Position::Back;
    const auto before = m.t1().slotEntries();
    scriptDraws(m.random, {d10(1)});
    z_Star(m.t1(), m.random);
    EXPECT_EQ(m.t1().slotEntries(), before);
}

TEST(Stars, SecondaryLikePreferredLeavesTheLaterColumnsEmpty) {
    CoachMatch m;
    PlayerRecord& p = m.at(Side::Team1, 12);  // a back, out of position
    p.overall = 9;
    p.preferredPos = Position::Ruck;
    p.secondaryPos = Position::Ruck;
    p.thirdPos = Position::Forward;  // not a column: he never goes to the forward line
    const auto before = m.t1().slotEntries();
    m.at(Side::Team1, kRuckSlot).overall = 8.2f;  // the ruckman is rated 8+: not displaced
    // The draw of 10 makes the ruckman no star, yet he keeps his slot, because it is his rating of
    // 8.2 that protects him and not the draw.
    scriptDraws(m.random, {d10(1), d10(10)});
    z_Star(m.t1(), m.random);
    EXPECT_EQ(m.t1().slotEntries(), before);
}

}  // namespace
}  // namespace quendara
