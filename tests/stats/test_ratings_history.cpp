/*
 * Checks how a player's ratings are laid out over time and ranked against the other players.
 * loadRatingsHistory takes start-of-season rows from Ratings_Start and the present ones from
 * Ratings, and returns columns from the oldest to now, with values and ranks that share one index.
 * Ranks count from 0 for the best. The last test covers blocksFor, which turns a value into a
 * block number by bounds that depend on the row.
 */
#include <gtest/gtest.h>

#include "StatsFixture.h"
#include "stats/RatingsHistory.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::StatsFixture;

namespace {

// Positions in the values and ranks of a column.
constexpr int kOverall = 0;
constexpr int kCrumbs = 1;
constexpr int kDisc = 19;

class RatingsHistoryTest : public ::testing::Test {
protected:
    RatingsHistoryTest() {
        // Now: Ann best in overall, Bob and Cy tie below her; Cy the most
        // disciplined (lowest discipline is best).
        StatsFixture::addRatings(f.current(), "Ratings", "Cats", "Ann O'Neil", 80, 90, 60);
        // The numbers are crumbs, overall and discipline, in that order, so Bob and Cy tie on the
        // middle one.
        StatsFixture::addRatings(f.current(), "Ratings", "Cats", "Bob", 70, 70, 50);
        StatsFixture::addRatings(f.current(), "Ratings", "Swans", "Cy", 60, 70, 20);
        StatsFixture::addRatings(f.current(), "Ratings_Start", "Cats", "Ann O'Neil", 75, 85, 60);
        StatsFixture::addRatings(f.archive(2021), "Ratings_Start", "Cats", "Ann O'Neil", 72, 82, 60);
        StatsFixture::addRatings(f.archive(2021), "Ratings_Start", "Cats", "Zed", 99, 99, 60);
    }
    StatsFixture f;
    BrowserOptions options;
};

}  // namespace

TEST_F(RatingsHistoryTest, ColumnsAndRanks) {
    const RatingsHistory h = loadRatingsHistory(f.career(), options, "Ann O'Neil", true, true);
    ASSERT_EQ(h.columns.size(), 3u);
    EXPECT_EQ(h.columns[0].year, 2021);
    EXPECT_EQ(h.columns[0].values[kOverall], 82);
    EXPECT_EQ(h.columns[0].ranks[kOverall], 1) << "Zed was ahead in 2021";
    EXPECT_EQ(h.columns[1].year, 2022);
    EXPECT_EQ(h.columns[2].year, 2022);
    EXPECT_EQ(h.columns[2].ranks[kOverall], 0);
    // Discipline is 60 for Ann, 50 for Bob and 20 for Cy, so two players are ahead of her.
    EXPECT_EQ(h.columns[2].ranks[kDisc], 2) << "lowest discipline ranks first";
    ASSERT_TRUE(h.details);
    EXPECT_EQ(h.details->name, "Ann O'Neil");
    EXPECT_EQ(h.details->keyPosText, "Key Position: No");
    EXPECT_EQ(h.details->ageText, "24 yr");

    const RatingsHistory bob = loadRatingsHistory(f.career(), options, "Bob", false, true);
    const RatingsHistory cy = loadRatingsHistory(f.career(), options, "Cy", false, true);
    EXPECT_EQ(bob.columns.back().ranks[kOverall], 1) << "equal values share the rank";
    EXPECT_EQ(cy.columns.back().ranks[kOverall], 1);
    EXPECT_EQ(cy.columns.back().ranks[kDisc], 0);
    EXPECT_EQ(cy.columns.back().ranks[kCrumbs], 2);
    // No start-of-season row: a single column for now.
    EXPECT_EQ(bob.columns.size(), 1u);
}

TEST_F(RatingsHistoryTest, PastColumnsOnlyWhenAsked) {
    EXPECT_EQ(loadRatingsHistory(f.career(), options, "Ann O'Neil", false, true).columns.size(), 2u);
    // With one year back the same request gives two columns, not the three of the default options.
    options.yearsBack = 1;
    EXPECT_EQ(loadRatingsHistory(f.career(), options, "Ann O'Neil", true, true).columns.size(), 2u);
}

TEST_F(RatingsHistoryTest, NobodyGetsOneColumnOfZeros) {
    const RatingsHistory h = loadRatingsHistory(f.career(), options, "Nobody", true, true);
    // Even an unknown name yields a column, so there is a last one to read.
    ASSERT_EQ(h.columns.size(), 1u);
    EXPECT_EQ(h.columns[0].year, 0);
    EXPECT_EQ(h.columns[0].values[kOverall], 0);
    EXPECT_FALSE(h.details);
}

TEST_F(RatingsHistoryTest, RosterListHasNoStartOfSeason) {
    StatsFixture::addRatings(f.rosterList(), "Ratings", "Cats", "List Man", 50, 55);
    const RatingsHistory h = loadRatingsHistory(f.menu(), options, "List Man", false, true);
    ASSERT_EQ(h.columns.size(), 1u);
    EXPECT_EQ(h.columns[0].year, 2020);
}

TEST(Blocks, BoundsOfEachRow) {
    struct Case {
        int row, value, blocks;
    };
    // Four pairs of cases stand on the two sides of an edge: in row 1, 465 is still block 9 and
    // 466 is block 10. The row matters too: 89 is block 1 in row 4, while 90 is already block 9 in
    // row 0.
    const Case cases[] = {{1, 265, 1},  {1, 266, 2}, {1, 465, 9}, {1, 466, 10}, {5, 221, 9},
                          {5, 222, 10}, {0, 0, 1},   {0, 90, 9},  {0, 91, 10},  {4, 89, 1}};
    for (const Case& c : cases) EXPECT_EQ(blocksFor(c.row, c.value), c.blocks) << c.row << " " << c.value;
}
