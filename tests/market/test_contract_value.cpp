/*
 * Pins down how a player's contract value is worked out. Overall rating and potential are each
 * turned into a band, the mean of the two bands is multiplied by ten, and the rookie factor and
 * the mood then lower the result before it is rounded. The first two tests hold one band still
 * while they walk the edges of the other.
 */
#include <gtest/gtest.h>

#include "market/ContractValue.h"

using namespace quendara;

// An edge belongs to the lower band: 1.0 is still band 0 and 1.1 is band 1. An overall of 8.5 is
// band 10, which gives 11 x 5 = 55.
TEST(ContractValue, OverallBandEdges) {
    // Potential 10 adds band 1; the value is (band + 1) / 2 x 10.
    const std::pair<float, int> cases[] = {{0.0f, 0},  {1.0f, 0},  {1.1f, 1},  {3.0f, 1},  {5.0f, 2},
                                           {6.0f, 3},  {6.5f, 4},  {7.0f, 5},  {7.5f, 6},  {8.0f, 8},
                                           {8.5f, 10}, {9.0f, 11}, {9.5f, 13}, {9.6f, 15}, {10.0f, 15}};
    for (const auto& [overall, band] : cases) {
        EXPECT_EQ(calcContractValue(overall, 10, 0, "n", 0.7), (band + 1) * 5) << overall;
    }
}

// Edges belong to the lower band here too, so 95 is band 13 and 95.01 jumps to 15. A potential of
// 0 still counts as band 1, which is why the value never reaches 0 in this table.
TEST(ContractValue, PotentialBandEdges) {
    // Overall 1.0 adds band 0.
    const std::pair<double, int> cases[] = {{0, 1},   {10, 1},  {10.5, 2}, {20, 2},     {30, 3},
                                            {40, 4},  {50, 6},  {60, 7},   {70, 8},     {80, 9},
                                            {85, 11}, {90, 12}, {95, 13},  {95.01, 15}, {100, 15}};
    for (const auto& [potential, band] : cases) {
        EXPECT_EQ(calcContractValue(1.0f, potential, 0, "n", 0.7), band * 5) << potential;
    }
}

// Two top bands of 15 give 15 x 10 = 150. Mood 2 lowers the ten to 7.5 and moods from 3 to 6, and
// mood 1 costs nothing.
TEST(ContractValue, RookieFactorMoodAndRounding) {
    struct Case {
        float overall;
        double potential;
        std::int16_t mood;
        const char* type;
        int value;
    } cases[] = {
        {0.0f, 0, 0, "n", 5},       // the lowest normal value
        {0.0f, 0, 0, "r", 4},       // 3.5 to the even neighbour
        {10.0f, 100, 0, "n", 150},  // the highest
        {10.0f, 100, 0, "r", 105}, {10.0f, 100, 1, "n", 150},
        {10.0f, 100, 2, "n", 112},  // 112.5 to the even neighbour
        {10.0f, 100, 3, "n", 90},  {10.0f, 100, 6, "n", 90},
        {8.0f, 50, 2, "n", 52},  // bands 8 and 6: 7 x 7.5 = 52.5, halves to even
        {7.5f, 50, 2, "n", 45},    {7.5f, 50, 3, "n", 36},
        {7.5f, 50, 0, "R", 60},  // only lower-case "r" is the rookie list
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calcContractValue(c.overall, c.potential, c.mood, c.type, 0.7), c.value)
            << c.overall << " " << c.potential << " " << c.mood << " " << c.type;
    }
    // The rookie discount comes wholly from the factor passed in, so 1.0 removes it.
    EXPECT_EQ(calcContractValue(10.0f, 100, 0, "r", 1.0), 150);
}
