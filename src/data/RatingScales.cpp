/*
 * Converts player ratings between the stored scale and the values used in play, and turns a sum of
 * ratings into an overall figure. The kind number picks a table or a small formula; in and out
 * have their own tables, which are not exact inverses. Step tables cover each number, while band
 * tables can have gaps that give 0. The lookups are templates, so that a float or double input is
 * compared with bounds held in its own precision. A NaN or a kind without a rule gives 0.
 */
#include "data/RatingScales.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "data/NumberRules.h"

namespace quendara {

namespace {

// Put as the last bound of each step table, so that a number above the other bounds still finds a
// row.
constexpr double kAbove = std::numeric_limits<double>::infinity();

// A row of an in-table or an upper-bound out-table: the first row whose
// bound is not below the value gives it; the last row's bound is kAbove.
struct Step {
    double bound;
    double value;
};

// A closed band of an out-table.
struct Band {
    double lo;
    double hi;
    double value;
};

// Kind 1 in-values for the stored ratings 30..99.
constexpr std::array<double, 70> kGeneralIn = {
    3.00, 3.05, 3.10, 3.12, 3.16, 3.19, 3.20, 3.21, 3.22, 3.23, 3.24, 3.25, 3.26, 3.27, 3.29, 3.30, 3.32, 3.34,
    3.35, 3.36, 3.38, 3.39, 3.40, 3.41, 3.42, 3.43, 3.45, 3.46, 3.48, 3.49, 3.50, 3.51, 3.52, 3.53, 3.54, 3.56,
    3.57, 3.59, 3.60, 3.62, 3.64, 3.66, 3.68, 3.69, 3.70, 3.72, 3.73, 3.75, 3.77, 3.79, 3.80, 3.81, 3.82, 3.84,
    3.86, 3.87, 3.88, 3.89, 3.90, 3.91, 3.92, 3.93, 3.94, 3.95, 3.96, 3.97, 3.98, 3.99, 4.00, 4.01};

// Built on the first call and shared afterwards. Bounds run from 30 upwards, so 30 or less gives
// 3.00, 30.5 already gives the 3.05 of 31, and anything above 98 gives 4.01.
const std::vector<Step>& generalInSteps() {
    static const std::vector<Step> steps = [] {
        std::vector<Step> s;
        for (std::size_t i = 0; i < kGeneralIn.size(); ++i) {
            const bool last = i + 1 == kGeneralIn.size();
            s.push_back({last ? kAbove : 30.0 + static_cast<double>(i), kGeneralIn[i]});
        }
        return s;
    }();
    return steps;
}

// A rating of 60 passes the bound 58 and stops at 61, giving 0.0122.
const std::vector<Step> kHealthIn = {
    {2, 0.0100},  {9, 0.0111},  {14, 0.0112}, {24, 0.0113}, {32, 0.0114},    {39, 0.0115}, {44, 0.0116}, {49, 0.0117},
    {53, 0.0118}, {54, 0.0119}, {58, 0.0121}, {61, 0.0122}, {63, 0.0123},    {67, 0.0124}, {70, 0.0125}, {73, 0.0126},
    {76, 0.0127}, {78, 0.0128}, {79, 0.0129}, {81, 0.0131}, {82, 0.0132},    {83, 0.0133}, {84, 0.0134}, {85, 0.0135},
    {86, 0.0136}, {87, 0.0137}, {88, 0.0138}, {89, 0.0139}, {90, 0.0141},    {91, 0.0142}, {92, 0.0143}, {94, 0.0144},
    {95, 0.0145}, {96, 0.0146}, {97, 0.0147}, {98, 0.0148}, {kAbove, 0.0149}};

// Rows above 38; up to 1 gives 10 and up to 38 the rating plus 10.
const std::vector<Step> kGoalAccMarkIn = {{43, 49}, {48, 51}, {53, 53}, {58, 55},    {63, 56}, {68, 58},
                                          {72, 59}, {78, 61}, {83, 63}, {88, 64},    {93, 66}, {95, 69},
                                          {96, 74}, {97, 77}, {98, 79}, {kAbove, 80}};

// Values fall as the rating rises. A rating of 50 gives 1.02, which kDefenceOut turns into 52, so
// a round trip may shift a rating.
const std::vector<Step> kDefenceIn = {
    {4, 1.20},  {7, 1.18},  {11, 1.17}, {14, 1.16}, {17, 1.15}, {19, 1.14}, {21, 1.13},    {24, 1.12}, {29, 1.10},
    {33, 1.08}, {36, 1.07}, {39, 1.06}, {42, 1.05}, {45, 1.04}, {48, 1.03}, {51, 1.02},    {54, 1.01}, {59, 1.00},
    {63, 0.99}, {67, 0.98}, {71, 0.97}, {75, 0.96}, {79, 0.95}, {83, 0.94}, {87, 0.93},    {89, 0.92}, {92, 0.91},
    {93, 0.89}, {94, 0.87}, {95, 0.85}, {96, 0.83}, {97, 0.82}, {98, 0.81}, {kAbove, 0.75}};

// The bounds are not on the 30..99 scale but around the results of kind 1: an input of 3.50 stops
// at 3.54 and gives 0.64.
const std::vector<Step> kShortKickFactorIn = {
    {2, 0.40},    {2.5, 0.45},  {3.09, 0.50}, {3.19, 0.53}, {3.29, 0.55}, {3.39, 0.61}, {3.44, 0.62}, {3.49, 0.63},
    {3.54, 0.64}, {3.59, 0.65}, {3.64, 0.66}, {3.69, 0.67}, {3.79, 0.68}, {3.84, 0.70}, {3.89, 0.72}, {3.94, 0.73},
    {3.99, 0.75}, {4.04, 0.77}, {4.09, 0.79}, {4.14, 0.81}, {4.19, 0.83}, {4.29, 0.85}, {4.39, 0.87}, {kAbove, 0.90}};

const std::vector<Step> kLongKickFactorIn = {
    {2, 0.30},    {2.5, 0.40},  {3.09, 0.45}, {3.19, 0.50}, {3.29, 0.51}, {3.39, 0.52}, {3.44, 0.53}, {3.49, 0.54},
    {3.54, 0.55}, {3.59, 0.57}, {3.64, 0.59}, {3.69, 0.61}, {3.79, 0.63}, {3.84, 0.65}, {3.89, 0.66}, {3.94, 0.67},
    {3.99, 0.68}, {4.04, 0.69}, {4.09, 0.70}, {4.14, 0.72}, {4.19, 0.74}, {4.29, 0.76}, {4.39, 0.78}, {kAbove, 0.80}};

// Kind 1 out: band s starts at the in-value of s for 30..80 (band 30 at 0),
// then at the starts below for 81..99; each ends 0.001 below the next start
// and band 99 ends at 10.
constexpr std::array<double, 19> kGeneralOutTopStarts = {3.82, 3.84, 3.87, 3.89, 3.90, 3.91, 3.92, 3.93, 3.95, 3.97,
                                                         3.98, 3.99, 4.00, 4.03, 4.05, 4.10, 4.13, 4.15, 4.17};

// The 51 starts for 30..80 and the 19 for 81..99 make 70 bands, so index i stands for rating 30 +
// i. As the upper starts differ from the in-values, 99 goes in as 4.01 and comes out as 93.
const std::vector<Band>& generalOutBands() {
    static const std::vector<Band> bands = [] {
        std::vector<double> starts;
        for (int s = 30; s <= 80; ++s) starts.push_back(s == 30 ? 0.0 : kGeneralIn[static_cast<std::size_t>(s - 30)]);
        for (double s : kGeneralOutTopStarts) starts.push_back(s);
        std::vector<Band> b;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            // Rounded to the thousandth so that the end is the decimal the
            // table means, not start - 0.001 with its binary error.
            const double hi = i + 1 < starts.size() ? std::round((starts[i + 1] - 0.001) * 1000.0) / 1000.0 : 10.0;
            // Band 30 runs from 0 to 3.049 because band 31 starts at 3.05. A value between those
            // two, such as 3.0495, belongs to neither.
            b.push_back({starts[i], hi, 30.0 + static_cast<double>(i)});
        }
        return b;
    }();
    return bands;
}

const std::vector<Band> kHealthOut = {
    {0, 0.0100, 1},       {0.0110, 0.0111, 2},  {0.0110, 0.0112, 10}, {0.0110, 0.0113, 15}, {0.0110, 0.0114, 25},
    {0.0110, 0.0115, 33}, {0.0110, 0.0116, 40}, {0.0110, 0.0117, 45}, {0.0110, 0.0118, 50}, {0.0110, 0.0119, 54},
    {0.0120, 0.0121, 55}, {0.0121, 0.0122, 59}, {0.0122, 0.0123, 62}, {0.0123, 0.0124, 64}, {0.0124, 0.0125, 68},
    {0.0125, 0.0126, 71}, {0.0126, 0.0127, 74}, {0.0127, 0.0128, 77}, {0.0128, 0.0129, 79}, {0.0130, 0.0131, 80},
    {0.0131, 0.0132, 82}, {0.0132, 0.0133, 83}, {0.0133, 0.0134, 84}, {0.0134, 0.0135, 85}, {0.0135, 0.0136, 86},
    {0.0136, 0.0137, 87}, {0.0137, 0.0138, 88}, {0.0138, 0.0139, 89}, {0.0140, 0.0141, 90}, {0.0141, 0.0142, 91},
    {0.0142, 0.0143, 92}, {0.0143, 0.0144, 93}, {0.0144, 0.0145, 95}, {0.0145, 0.0146, 96}, {0.0146, 0.0147, 97},
    {0.0147, 0.0148, 98}, {0.0148, 0.0149, 99}, {0.0150, 1, 99}};

// Bands end on whole numbers, so 53 gives 50, while 10.5 lies between the first two bands and
// gives 0.
const std::vector<Band> kGoalAccMarkOut = {
    {0, 10, 1},   {11, 14, 5},  {15, 19, 10}, {20, 24, 15}, {25, 29, 20}, {30, 33, 23}, {34, 37, 26}, {38, 39, 29},
    {40, 42, 30}, {43, 45, 33}, {46, 47, 36}, {48, 49, 39}, {50, 50, 42}, {51, 51, 45}, {52, 52, 48}, {53, 53, 50},
    {54, 54, 54}, {55, 55, 57}, {56, 56, 60}, {57, 57, 63}, {58, 58, 66}, {59, 59, 69}, {60, 60, 72}, {61, 61, 75},
    {62, 62, 77}, {63, 63, 80}, {64, 64, 82}, {65, 65, 85}, {66, 66, 87}, {67, 67, 90}, {68, 68, 92}, {69, 69, 94},
    {70, 72, 95}, {73, 75, 96}, {76, 77, 97}, {78, 79, 98}, {80, 100, 99}};

// The result falls as the value grows; 0.99 gives 60, the same rating that kDefenceIn maps to
// 0.99.
const std::vector<Band> kDefenceOut = {
    {0.70, 0.79, 99},  {0.80, 0.81, 98},  {0.811, 0.82, 98}, {0.821, 0.83, 97}, {0.831, 0.84, 96}, {0.841, 0.85, 95},
    {0.851, 0.86, 95}, {0.861, 0.87, 94}, {0.871, 0.88, 94}, {0.881, 0.89, 93}, {0.90, 0.91, 90},  {0.911, 0.92, 88},
    {0.921, 0.93, 84}, {0.931, 0.94, 80}, {0.941, 0.95, 76}, {0.951, 0.96, 72}, {0.961, 0.97, 68}, {0.971, 0.98, 64},
    {0.981, 0.99, 60}, {1.00, 1.01, 55},  {1.011, 1.02, 52}, {1.021, 1.03, 49}, {1.031, 1.04, 46}, {1.041, 1.05, 43},
    {1.051, 1.06, 40}, {1.061, 1.07, 37}, {1.071, 1.08, 34}, {1.081, 1.09, 30}, {1.10, 1.12, 25},  {1.121, 1.13, 22},
    {1.131, 1.14, 20}, {1.141, 1.15, 18}, {1.151, 1.16, 15}, {1.161, 1.17, 12}, {1.171, 1.18, 8},  {1.181, 1.19, 5},
    {1.20, 2, 1}};

// Upper bounds leave no gaps: 50 gives 40 and anything above it up to 52 gives 45.
const std::vector<Step> kKickMaxOut = {{40, 30}, {45, 35}, {50, 40}, {52, 45}, {54, 50},    {55, 55},
                                       {56, 60}, {57, 64}, {58, 68}, {59, 74}, {60, 77},    {61, 82},
                                       {62, 85}, {63, 88}, {64, 90}, {65, 92}, {66, 93},    {67, 94},
                                       {68, 95}, {69, 96}, {70, 97}, {75, 98}, {kAbove, 99}};

const std::vector<Step> kLeadershipOut = {{2, 30},  {4, 35},  {5, 40},  {7, 45},  {9, 50},     {10, 55},
                                          {12, 60}, {15, 64}, {18, 68}, {21, 74}, {24, 77},    {26, 82},
                                          {28, 85}, {31, 88}, {33, 90}, {34, 92}, {36, 93},    {38, 94},
                                          {40, 95}, {43, 96}, {45, 97}, {50, 98}, {kAbove, 99}};

// Stops at 95 rather than 99, for any input above 95.
const std::vector<Step> kTendencyOut = {{5, 30},  {10, 35}, {15, 37}, {20, 39}, {25, 40}, {30, 42},    {35, 44},
                                        {40, 46}, {45, 49}, {50, 52}, {55, 55}, {60, 60}, {65, 67},    {70, 72},
                                        {75, 75}, {80, 78}, {85, 82}, {90, 85}, {95, 90}, {kAbove, 95}};

// A bound as the input's precision holds it.
template <class T>
T at(double bound) {
    // The float nearest 3.80 is slightly below the double 3.80. Compared with the double bounds,
    // it would miss the start of band 80, lie above the 3.799 that ends band 79, and give 0.
    return static_cast<T>(bound);
}

// Rows must be sorted by rising bound, since the search stops at the first one that is not below
// the rating.
template <class T>
double lookupStep(T rating, std::span<const Step> steps) {
    for (const Step& s : steps) {
        if (rating <= at<T>(s.bound)) return s.value;
    }
    // Not reached for a number, as the last bound is infinite; NaN, which fails every comparison,
    // is turned away by the callers.
    return steps.back().value;
}

// Both ends count as inside, so a value shared by two bands goes to the earlier row.
template <class T>
double lookupBand(T rating, std::span<const Band> bands) {
    for (const Band& b : bands) {
        if (at<T>(b.lo) <= rating && rating <= at<T>(b.hi)) return b.value;
    }
    return 0;
}

// Kinds 6 and 7 exist only in this direction, and 8 to 10 only in out; asking the wrong side gives
// 0.
template <class T>
double in(T rating, int kind) {
    if (std::isnan(rating)) return 0;
    switch (kind) {
    case 1: return lookupStep(rating, generalInSteps());
    case 2: return lookupStep(rating, kHealthIn);
    case 3:
        if (rating <= at<T>(1)) return 10;
        // Meets the table without a jump: 38 gives 48 here and 39 gives 49 from its first row.
        if (rating <= at<T>(38)) return static_cast<double>(rating) + 10;
        return lookupStep(rating, kGoalAccMarkIn);
    case 4: return lookupStep(rating, kDefenceIn);
    case 5: return static_cast<double>(rating) / 10;
    case 6: return lookupStep(rating, kShortKickFactorIn);
    case 7: return lookupStep(rating, kLongKickFactorIn);
    default: return 0;
    }
}

// Table results are whole numbers, so the casts to 16 bits drop no fraction.
template <class T>
std::int16_t out(T rating, int kind) {
    if (std::isnan(rating)) return 0;
    switch (kind) {
    case 1: return static_cast<std::int16_t>(lookupBand(rating, generalOutBands()));
    case 2: return static_cast<std::int16_t>(lookupBand(rating, kHealthOut));
    case 3: return static_cast<std::int16_t>(lookupBand(rating, kGoalAccMarkOut));
    case 4: return static_cast<std::int16_t>(lookupBand(rating, kDefenceOut));
    case 5: {
        // Multiplied in the input's own precision, where a float 7.3 becomes exactly 73.
        const T product = rating * static_cast<T>(10);
        // The cap is tested before rounding, so 9.95 gives 99.5 and then 99, never 100.
        if (product > static_cast<T>(99)) return 99;
        return static_cast<std::int16_t>(cint(static_cast<double>(product)));
    }
    case 8: return static_cast<std::int16_t>(lookupStep(rating, kKickMaxOut));
    case 9: return static_cast<std::int16_t>(lookupStep(rating, kLeadershipOut));
    case 10: return static_cast<std::int16_t>(lookupStep(rating, kTendencyOut));
    default: return 0;
    }
}

}  // namespace

// Separate overloads keep a float from being widened before its lookup. A whole-number argument
// must be cast first, as the call would be ambiguous.
double convertRatingIn(double rating, int kind) { return in(rating, kind); }
double convertRatingIn(float rating, int kind) { return in(rating, kind); }
std::int16_t convertRatingOut(double rating, int kind) { return out(rating, kind); }
std::int16_t convertRatingOut(float rating, int kind) { return out(rating, kind); }

// Piecewise scale from 10 to 99 with whole-number division. The pieces join without a gap: 1155
// gives 11 + 254 / 15 = 27 and 1156 gives 28. A sum of 1300 gives 48 + 64 / 5 = 60.
int getOverall(std::int16_t sum) {
    const int s = sum;
    if (s <= 900) return 10;
    // Each line relies on the tests before it, which keep the subtraction from going negative; the
    // order of the lines must stay.
    if (s <= 1155) return 11 + (s - 901) / 15;
    if (s <= 1235) return 28 + (s - 1156) / 4;
    if (s <= 1360) return 48 + (s - 1236) / 5;
    if (s <= 1560) return 73 + (s - 1361) / 10;
    if (s <= 1640) return 93 + (s - 1561) / 20;
    if (s <= 1670) return 97;
    if (s <= 1700) return 98;
    return 99;
}

}  // namespace quendara
