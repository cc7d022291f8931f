/*
 * Checks the conversion between improvement codes 0 to 10 and tendencies from -0.5 to 0.5, in both
 * directions.
 */
#include <gtest/gtest.h>

#include "data/records/ImprovementCodes.h"

namespace quendara {
namespace {

TEST(ImprovementCodes, DecodeCodesAndOutOfRange) {
    // A code decodes to (code - 5) / 10, so 3 gives -0.2. Codes outside the range give 0.0, the
    // same as code 5.
    EXPECT_DOUBLE_EQ(decodeImpr(0), -0.5);
    EXPECT_DOUBLE_EQ(decodeImpr(5), 0.0);
    EXPECT_DOUBLE_EQ(decodeImpr(10), 0.5);
    EXPECT_DOUBLE_EQ(decodeImpr(3), -0.2);
    EXPECT_DOUBLE_EQ(decodeImpr(11), 0.0);
    EXPECT_DOUBLE_EQ(decodeImpr(-1), 0.0);
}

TEST(ImprovementCodes, EncodeBandsAndBounds) {
    struct Case {
        double tendency;
        std::int16_t code;
    };
    // Each band includes its upper end: 0.4 is still 9, while 0.41 is 10.
    const Case cases[] = {{-0.5, 1}, {-0.4, 1}, {-0.35, 2}, {-0.3, 2},  {-0.05, 5},
                          {0.0, 5},  {0.05, 6}, {0.4, 9},   {0.41, 10}, {0.5, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(encodeImpr(c.tendency), c.code) << c.tendency;
    }
}

TEST(ImprovementCodes, EveryCodeFromOneUpSurvivesDecodeAndEncode) {
    for (std::int16_t code = 1; code <= 10; ++code) {
        EXPECT_EQ(encodeImpr(decodeImpr(code)), code);
    }
    // Code 0 is the one the encoder never gives.
    EXPECT_EQ(encodeImpr(decodeImpr(0)), 1);
}

}  // namespace
}  // namespace quendara
