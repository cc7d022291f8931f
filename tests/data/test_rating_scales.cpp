/*
 * Pins the rating scales at the edges of their bands. convertRatingIn takes a stored rating to the
 * internal value of a kind, convertRatingOut takes such a value back to a rating, and getOverall
 * turns a sum of ratings into an overall. Argument type is part of the contract: the same number
 * can land in another band as a float than as a double, so the cases pick their type on purpose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/RatingScales.h"

using namespace quendara;

namespace {

struct InCase {
    double rating;
    int kind;
    double expected;
};

// The rating is a float because the band bounds are matched in single precision for floats. A
// double field would change results: 3.05f gives 31 as a float but 0 once widened.
struct OutCase {
    float rating;
    int kind;
    int expected;
};

}  // namespace

TEST(RatingScales, InConversionBandEdges) {
    const InCase cases[] = {
        // kind 1: whole numbers, clamps, fractions take the next row up
        {30, 1, 3.00},
        {31, 1, 3.05},
        {67, 1, 3.59},
        {99, 1, 4.01},
        {120, 1, 4.01},
        {10, 1, 3.00},
        {-5, 1, 3.00},
        {30.5, 1, 3.05},
        {80, 1, 3.80},
        {98.01, 1, 4.01},
        // kind 2: shared and skipped values
        {2, 2, 0.0100},
        {3, 2, 0.0111},
        {54, 2, 0.0119},
        {55, 2, 0.0121},
        {93, 2, 0.0144},
        {94, 2, 0.0144},
        {98, 2, 0.0148},
        {99, 2, 0.0149},
        // kind 3: the rating plus 10 up to 38
        {1, 3, 10},
        {2, 3, 12},
        {38, 3, 48},
        {39, 3, 49},
        {0, 3, 10},
        {96, 3, 74},
        {99, 3, 80},
        // kind 4: a higher rating gives a lower value
        {4, 4, 1.20},
        {5, 4, 1.18},
        {59, 4, 1.00},
        {93, 4, 0.89},
        {98, 4, 0.81},
        {99, 4, 0.75},
        // kind 5
        {73, 5, 7.3},
        {99, 5, 9.9},
        // kinds 6 and 7 on double inputs
        {2, 6, 0.40},
        {2.5, 6, 0.45},
        {5, 6, 0.90},
        {2, 7, 0.30},
        {5, 7, 0.80},
        // unknown kinds
        {50, 0, 0},
        {50, 8, 0},
        {50, 11, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(convertRatingIn(c.rating, c.kind), c.expected) << c.rating << " kind " << c.kind;
    }
    // NaN has no place on the scale and must come out as 0, not as one of the clamped ends 3.00 or
    // 4.01.
    EXPECT_EQ(convertRatingIn(std::numeric_limits<double>::quiet_NaN(), 1), 0);
    EXPECT_DOUBLE_EQ(convertRatingIn(std::int16_t{45}, 1), 3.30);
}

// The kick factors read the single-precision internal kick: 3.69 lands on
// the bound 3.69 only when the bound is rounded to single precision too.
TEST(RatingScales, KickFactorsCompareInSinglePrecision) {
    struct Case {
        int stored;
        double shortFactor;
        double longFactor;
    } cases[] = {{73, 0.67, 0.61}, {97, 0.75, 0.68}, {99, 0.77, 0.69}, {30, 0.50, 0.45}, {31, 0.50, 0.45}};
    for (const auto& c : cases) {
        // The cast is what brings in the single-precision comparison. 3.69f is slightly above
        // 3.69, so the widened value checked at the end passes the bound and takes the next long
        // factor, 0.63 instead of 0.61.
        const float internal = static_cast<float>(convertRatingIn(c.stored, 1));
        EXPECT_DOUBLE_EQ(convertRatingIn(internal, 6), c.shortFactor) << c.stored;
        EXPECT_DOUBLE_EQ(convertRatingIn(internal, 7), c.longFactor) << c.stored;
    }
    // The same value held as a double misses the bound.
    EXPECT_DOUBLE_EQ(convertRatingIn(static_cast<double>(3.69f), 7), 0.63);
}

TEST(RatingScales, OutConversionBandEdges) {
    const OutCase cases[] = {
        // kind 1
        {3.05f, 1, 31},
        {3.095f, 1, 31},
        {3.57f, 1, 66},
        {3.585f, 1, 66},
        {3.59f, 1, 67},
        {3.81f, 1, 80},
        {4.01f, 1, 93},
        {11.0f, 1, 0},
        {-0.5f, 1, 0},
        {0.0f, 1, 30},
        {3.0f, 1, 30},
        {3.0995f, 1, 0},
        {3.82f, 1, 81},
        {4.17f, 1, 99},
        {10.0f, 1, 99},
        // kind 2: the successive steps from 0.0110 and the gaps
        {0.0100f, 2, 1},
        {0.0105f, 2, 0},
        {0.0110f, 2, 2},
        {0.0112f, 2, 10},
        {0.0119f, 2, 54},
        {0.01195f, 2, 0},
        {0.0121f, 2, 55},
        {0.0135f, 2, 85},
        {0.0149f, 2, 99},
        {0.5f, 2, 99},
        {1.5f, 2, 0},
        // kind 3
        {48, 3, 39},
        {50.5f, 3, 0},
        {10, 3, 1},
        {10.5f, 3, 0},
        {50, 3, 42},
        {69, 3, 94},
        {100, 3, 99},
        // kind 4
        {1.25f, 4, 1},
        {2.5f, 4, 0},
        {0.895f, 4, 0},
        {0.75f, 4, 99},
        {1.0f, 4, 55},
        {0.81f, 4, 98},
        // kind 5
        {7.3f, 5, 73},
        {9.95f, 5, 99},
        {12, 5, 99},
        {0.25f, 5, 2},
        {0.35f, 5, 4},
        // kinds 8 to 10
        {80, 8, 99},
        {35, 8, 30},
        {75, 8, 98},
        {96, 10, 95},
        {95, 10, 90},
        {1, 10, 30},
        {51, 9, 99},
        {2, 9, 30},
        // unknown kinds
        {50, 0, 0},
        {3.5f, 6, 0},
        {3.5f, 7, 0},
        {50, 11, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertRatingOut(c.rating, c.kind), c.expected) << c.rating << " kind " << c.kind;
    }
    // Compared in double precision 3.05 falls between two bands.
    EXPECT_EQ(convertRatingOut(static_cast<double>(3.05f), 1), 0);
    // A double that was never narrowed meets the bound exactly. 3.05f is slightly below 3.05,
    // which is why its widened form misses the band starting there.
    EXPECT_EQ(convertRatingOut(3.05, 1), 31);
    EXPECT_EQ(convertRatingOut(std::numeric_limits<float>::quiet_NaN(), 1), 0);
}

TEST(RatingScales, InThenOutKeepsKindOneUpTo80) {
    for (int s = 30; s <= 80; ++s) {
        const float internal = static_cast<float>(convertRatingIn(s, 1));
        EXPECT_EQ(convertRatingOut(internal, 1), s);
    }
    // Above 80 the two scales part. 99 goes in as 4.01, which reads out as 93, so a high rating
    // sent in and out again loses points.
    EXPECT_EQ(convertRatingOut(static_cast<float>(convertRatingIn(99, 1)), 1), 93);
    EXPECT_LT(convertRatingOut(static_cast<float>(convertRatingIn(81, 1)), 1), 81);
}

// Neighbouring sums straddle the upper edge of a band, which belongs to the lower overall: 900
// gives 10 and 901 gives 11, 915 still gives 11 and 916 gives 12. The result stays within 10 to
// 99, even for a negative sum or the largest 16-bit one.
TEST(RatingScales, OverallFromTheRatingSum) {
    const std::pair<int, int> cases[] = {{0, 10},    {900, 10},  {901, 11},  {915, 11},  {916, 12},  {1155, 27},
                                         {1156, 28}, {1159, 28}, {1235, 47}, {1236, 48}, {1360, 72}, {1361, 73},
                                         {1560, 92}, {1561, 93}, {1580, 93}, {1640, 96}, {1641, 97}, {1670, 97},
                                         {1700, 98}, {1701, 99}, {-300, 10}, {32767, 99}};
    for (const auto& [sum, overall] : cases) {
        EXPECT_EQ(getOverall(static_cast<std::int16_t>(sum)), overall) << sum;
    }
}
