/*
 * Pins how typed field text becomes numbers and how delimited text splits into items, through
 * inputs paired with expected results. An expected std::nullopt means the text is refused as a
 * whole, never read in part.
 */
#include <gtest/gtest.h>

#include "tables/DelimitedText.h"
#include "tables/FieldText.h"

using namespace quendara;

TEST(FieldText, WholeTextMustReadAsANumber) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"10", 10},
        {" 12.5 ", 12.5},
        {"-3", -3},
        {"+4", 4},
        {"1e2", 100},
        {".5", 0.5},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"-", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNumberField(c.text), c.value) << '"' << c.text << '"';
}

TEST(FieldText, WholeNumbersRoundHalvesToEvenWithin16Bits) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The 16-bit limit applies
    // after rounding: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and gives nothing.
    EXPECT_EQ(toWhole16(2.5), 2);
    EXPECT_EQ(toWhole16(3.5), 4);
    EXPECT_EQ(toWhole16(-2.5), -2);
    EXPECT_EQ(toWhole16(32767.4), 32767);
    EXPECT_EQ(toWhole16(32767.5), std::nullopt);
    EXPECT_EQ(toWhole16(-32768), -32768);
    EXPECT_EQ(toWhole16(-32769), std::nullopt);
    EXPECT_EQ(numberText(50.0f), "50");
    EXPECT_EQ(numberText(12.5f), "12.5");
    EXPECT_EQ(numberText(0.3f), "0.3");
}

TEST(DelimitedText, ItemsEndAtCommasAndLineEnds) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
    };
    // A blank line between items is an empty item, while the last line end adds none. An unclosed
    // quote runs to the end of the text.
    const Case cases[] = {
        {"a,b\nc\n", {"a", "b", "c"}},
        {"  a , b  \r\nc", {"a", "b", "c"}},
        {"\"x, y\",z\n", {"x, y", "z"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
        {"\"open", {"open"}},
    };
    for (const auto& c : cases) EXPECT_EQ(readDelimitedItems(c.text), c.items) << c.text;
}
