/*
 * Checks how numbers are rounded and turned into text. Tables pair inputs with expected results,
 * and the input is streamed into the failure message so a mismatch names its row while later rows
 * still run. Two rounding rules sit side by side: cint takes halves to the even neighbour, while
 * the pattern, money, count and rating texts take them away from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/NumberRules.h"

using namespace quendara;

namespace {

// Only an exact half is a tie: 1.5 and 2.5 both give 2, but 2.5001 goes up to 3 and 2.4999 down to
// 2.
TEST(NumberRules, CintTakesHalvesToEven) {
    const struct {
        double in;
        int out;
    } cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-0.5, 0},     {-1.5, -2}, {-2.5, -2},
        {36.5, 36}, {37.6, 38}, {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {-0.49, 0}, {7.0, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cint(c.in), c.out) << c.in;
    }
}

// Casting a double beyond int's range is undefined behaviour in C++, so the limits have to be
// applied before the cast. NaN lies near neither limit and is expected as 0.
TEST(NumberRules, CintSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(cint(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(cint(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(cint(std::nan("")), 0);
}

// The two differ only on negative fractions: for -1.5 the floor is -2 while truncation gives -1.
TEST(NumberRules, IntFloorsAndFixTruncates) {
    const struct {
        double in, intOut, fixOut;
    } cases[] = {
        {1.7, 1, 1}, {-1.5, -2, -1}, {-1.2, -2, -1}, {-2.0, -2, -2}, {-0.3, -1, 0}, {0.0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vbInt(c.in), c.intOut) << c.in;
        EXPECT_EQ(vbFix(c.in), c.fixOut) << c.in;
    }
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* out;
};

// Rounding has to follow the decimal digits, not the stored binary value: 2.675 is held as
// slightly less, so rounding the binary value would give 2.67 where 2.68 is expected. Percent
// scales before it rounds: 0.255 becomes 25.5, then 26%.
TEST(NumberRules, FormatPatterns) {
    const FormatCase cases[] = {
        // two-digit clock seconds
        {5, "0#", "05"},
        {0, "0#", "00"},
        {59, "0#", "59"},
        {7.5, "0#", "08"},
        {-3, "0#", "-03"},
        {5, "00", "05"},
        // whole numbers, halves away from zero
        {0, "#0", "0"},
        {2.5, "#0", "3"},
        {3.5, "#0", "4"},
        {-2.5, "#0", "-3"},
        {1234, "#0", "1234"},
        {0.5, "###0", "1"},
        {1.5, "###0", "2"},
        {114.0 / 12, "###0", "10"},
        {-1.5, "###0", "-2"},
        {12345, "###0", "12345"},
        {1e20, "###0", "100000000000000000000"},
        {45678.5, "######0", "45679"},
        // a value that rounds to zero carries no minus sign
        {-0.4, "#0", "0"},
        {-0.04, "#0.0", "0.0"},
        // '#' alone shows nothing for zero
        {0, "#", ""},
        {7.5, "#", "8"},
        {0, "###", ""},
        {12, "###", "12"},
        {0.4, "###", ""},
        // decimals, rounded on the decimal digits the number reads as
        {2.25, "#0.0", "2.3"},
        {0.05, "#0.0", "0.1"},
        {-0.05, "#0.0", "-0.1"},
        {0, "#0.0", "0.0"},
        {12.35, "###0.0", "12.4"},
        {-12.35, "###0.0", "-12.4"},
        {2.675, "#0.00", "2.68"},
        {1.005, "#0.00", "1.01"},
        {1.8, "#0.00", "1.80"},
        {-0.125, "#0.00", "-0.13"},
        {9.995, "#0.00", "10.00"},
        {0.1 + 0.2, "#0.00", "0.30"},
        {0, "###0.00", "0.00"},
        {123.456, "###0.00", "123.46"},
        {3.14159, "#####0.00", "3.14"},
        {0.5, "#.00", ".50"},
        // thousands and percent
        {1234567, "###,###,###", "1,234,567"},
        {12345, "###,###,###", "12,345"},
        {123, "###,###,###", "123"},
        {-1234.5, "###,###,###", "-1,235"},
        {0, "###,###,###", ""},
        {0.255, "0%", "26%"},
        {0.5, "0.0 %", "50.0 %"},
        {-5, "$0", "-$5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vbFormat(c.value, c.pattern), c.out) << c.value << " with \"" << c.pattern << '"';
    }
}

TEST(NumberRules, FormatRejectsAPatternWithoutDigitPlaces) { EXPECT_THROW(vbFormat(1, "abc"), std::invalid_argument); }

// Fifteen significant digits hide the binary tail of 0.1 + 0.2. A float needs its own limit of
// seven, since 0.1f widened to double would read 0.100000001490116.
TEST(NumberRules, PlainNumberText) {
    EXPECT_EQ(vbStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(vbStr(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(vbStr(-2.5), "-2.5");
    EXPECT_EQ(vbStr(38.0), "38");
    EXPECT_EQ(vbStr(1e20), "1E+20");
    EXPECT_EQ(vbStr(-0.0), "0");
    EXPECT_EQ(vbStr(0.1f), "0.1");
    EXPECT_EQ(vbStr(1.0f / 3), "0.3333333");
    EXPECT_EQ(vbStr(42), "42");
    EXPECT_EQ(vbFormat(0.25, ""), "0.25");
}

// The three texts agree on the rounded number and differ only in dollar sign and commas. Rounding
// comes before grouping, so 999999.5 gains a digit and reads 1,000,000.
TEST(NumberRules, MoneyCountsAndRatingsReadOneWay) {
    struct Case {
        double value;
        const char* money;
        const char* count;
        const char* rating;
    };
    const Case cases[] = {
        {0, "$0", "0", "0"},
        {999, "$999", "999", "999"},
        {1000, "$1,000", "1,000", "1000"},
        {45123, "$45,123", "45,123", "45123"},
        {6000000, "$6,000,000", "6,000,000", "6000000"},
        {1234567890, "$1,234,567,890", "1,234,567,890", "1234567890"},
        {-40000, "-$40,000", "-40,000", "-40000"},
        {-0.4, "$0", "0", "0"},
        {999999.5, "$1,000,000", "1,000,000", "1000000"},
        {77.5, "$78", "78", "78"},
        {-2.5, "-$3", "-3", "-3"},
        {78.49, "$78", "78", "78"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(moneyText(c.value), c.money) << c.value;
        EXPECT_EQ(countText(c.value), c.count) << c.value;
        EXPECT_EQ(ratingText(c.value), c.rating) << c.value;
    }
}

}  // namespace
