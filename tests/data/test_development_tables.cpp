/*
 * Pins the values of constant tables that are looked up by index, with getMoodText as the
 * range-checked way into the mood texts. Spot values are checked by zone or level, and the rating
 * list must point at the weight tables themselves.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/db/DevelopmentTables.h"

using namespace quendara;

TEST(DevelopmentTables, MoodTexts) {
    EXPECT_EQ(getMoodText(0), "Desperate to Sign");
    EXPECT_EQ(getMoodText(3), "Prefer Another Time");
    EXPECT_EQ(getMoodText(6), "Already Waiting on New Contract");
    EXPECT_THROW(getMoodText(7), std::out_of_range);
    EXPECT_THROW(getMoodText(-1), std::out_of_range);
}

TEST(DevelopmentTables, LevelThresholdsRiseFromZeroTo20000) {
    EXPECT_EQ(levelThresholds[0], 0);
    EXPECT_EQ(levelThresholds[10], 20000);
    // The rise is strict, so two levels sharing a threshold would fail here.
    for (std::size_t i = 1; i < levelThresholds.size(); ++i) EXPECT_GT(levelThresholds[i], levelThresholds[i - 1]);
}

TEST(DevelopmentTables, WeightTablesByZone) {
    EXPECT_EQ(ratingWeightTables.size(), 28u);
    EXPECT_EQ(crumbsWeights[devZoneC], 32);
    EXPECT_EQ(clearanceWeights[devZoneC], 36);
    EXPECT_EQ(hoWeights[devZoneR], 50);
    EXPECT_EQ(hoWeights[devZoneK], 30);
    EXPECT_EQ(markContestWeights[devZoneFF], 35);
    EXPECT_EQ(healthWeights[devZoneNK], 22);
    EXPECT_EQ(defOneWeights[devZoneBF], 30);
    EXPECT_EQ(ratingWeightTables[13].rating, "HO");
    // Compares addresses, so an equal copy of hoWeights would not pass.
    EXPECT_EQ(ratingWeightTables[13].weights, &hoWeights);
    EXPECT_EQ(ratingWeightTables[27].rating, "Run Per");
    // The last four ratings carry no weight in any zone.
    for (std::size_t i = 24; i < 28; ++i) {
        for (auto w : *ratingWeightTables[i].weights) EXPECT_EQ(w, 0);
    }
}
