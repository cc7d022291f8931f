/*
 * Checks the conversion of reals, 64-bit integers and text to a narrower integer type, which
 * either yields the exact expected value or throws NumberFieldError, and checks that vbFormat
 * copes with doubles near the top of their range. The conversion cases sit in tables of input,
 * verdict and result, where the result is compared only if the verdict is true.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "data/CheckedNumbers.h"
#include "data/NumberRules.h"

using namespace quendara;

namespace {

TEST(CheckedNumbers, RealsBecomeIntegersOnlyInsideTheRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // With no Fraction argument the fraction is cut toward zero before the range counts: -1.9
    // gives -1, and 2147483647.9 still fits as 2147483647.
    const struct {
        double in;
        bool ok;
        int out;
    } toInt[] = {
        {12.0, true, 12},
        {-1.9, true, -1},
        {2147483647.0, true, 2147483647},
        {2147483647.9, true, 2147483647},
        {1.5e12, false, 0},
        {-2147483649.0, false, 0},
        {nan, false, 0},
        {inf, false, 0},
    };
    for (const auto& c : toInt) {
        if (c.ok) {
            EXPECT_EQ(checkedInt<int>(c.in, "Games"), c.out) << c.in;
        } else {
            EXPECT_THROW(checkedInt<int>(c.in, "Games"), NumberFieldError) << c.in;
        }
    }
    EXPECT_EQ(checkedInt<std::int16_t>(32767.4, "overall", Fraction::RoundToEven), 32767);
    EXPECT_EQ(checkedInt<std::int16_t>(2.5, "overall", Fraction::RoundToEven), 2);
    // The range applies to the rounded value: 32767.5 ties to the even 32768, one past the int16_t
    // maximum, while 32767.4 above rounds down and fits.
    EXPECT_THROW(checkedInt<std::int16_t>(32767.5, "overall", Fraction::RoundToEven), NumberFieldError);
    // The int64_t maximum is about 9.22e18, so this real lies just beyond it.
    EXPECT_THROW(checkedInt<std::int64_t>(9.3e18, "big"), NumberFieldError);
    EXPECT_THROW(checkedInt<std::int16_t>(std::int64_t{40000}, "pno"), NumberFieldError);
    EXPECT_EQ(checkedInt<std::int16_t>(std::int64_t{-32768}, "pno"), -32768);
}

TEST(CheckedNumbers, TextMustBeWhollyAWholeNumber) {
    const struct {
        const char* in;
        bool ok;
        int out;
    } cases[] = {
        {"12", true, 12},
        {" -7 ", true, -7},
        {"+3", true, 3},
        {"40\r\n", true, 40},
        {"", false, 0},
        {"12abc", false, 0},
        {"1.5", false, 0},
        {"--1", false, 0},
        {"x", false, 0},
        {"+", false, 0},
        {"99999999999999999999", false, 0},
        {"32768", false, 0},
    };
    // Surrounding blanks and line ends are accepted, but "32768" is refused because the target is
    // int16_t.
    for (const auto& c : cases) {
        if (c.ok) {
            EXPECT_EQ(checkedInt<std::int16_t>(std::string_view(c.in), "Chance"), c.out) << c.in;
        } else {
            EXPECT_THROW(checkedInt<std::int16_t>(std::string_view(c.in), "Chance"), NumberFieldError) << c.in;
        }
    }
}

TEST(CheckedNumbers, TheErrorNamesTheFieldAndTheValue) {
    try {
        checkedInt<int>(1.5e12, "Games of Sam Smith in 1999");
        FAIL();
    } catch (const NumberFieldError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Games of Sam Smith in 1999"), std::string::npos) << what;
        // The value must appear in plain digits, not as 1.5e+12.
        EXPECT_NE(what.find("1500000000000"), std::string::npos) << what;
        EXPECT_EQ(e.field(), "Games of Sam Smith in 1999");
    }
}

TEST(CheckedNumbers, FormatOfHugeValuesDoesNotThrow) {
    for (const char* pattern : {"0%", "#0.00%", "###0", "0#"}) {
        // A percent pattern multiplies by 100, so 1e307 would become 1e309, past the largest
        // double of about 1.8e308.
        EXPECT_NO_THROW(vbFormat(1e307, pattern)) << pattern;
        EXPECT_NO_THROW(vbFormat(-1.7e308, pattern)) << pattern;
    }
    EXPECT_EQ(vbFormat(0.5, "0%"), "50%");
}

}  // namespace
