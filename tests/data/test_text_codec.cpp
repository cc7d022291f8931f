#include <gtest/gtest.h>

#include "data/TextCodec.h"

using namespace quendara;

namespace {

TEST(TextCodec, KnownCharacters) {
    const struct {
        const char* cp1252;
        const char* utf8;
    } cases[] = {
        {"\xE9", "\xC3\xA9"},      // é
        {"\x92", "\xE2\x80\x99"},  // ’
        {"\x80", "\xE2\x82\xAC"},  // €
        {"O\x92"
         "Brien",
         "O\xE2\x80\x99"
         "Brien"},
        {"abc", "abc"},
        {"\xFF", "\xC3\xBF"},  // ÿ
        {"\xA0", "\xC2\xA0"},  // no-break space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    }
}

TEST(TextCodec, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(TextCodec, UnmappableAndBrokenTextBecomesQuestionMarks) {
    const struct {
        const char* utf8;
        const char* cp1252;
    } cases[] = {
        {"\xE6\x97\xA5", "?"},          // a CJK character
        {"a\xF0\x9F\x98\x80z", "a?z"},  // an emoji
        {"\xC3", "?"},                  // cut short at the end
        {"\xC3"
         "A",
         "?A"},                             // cut short before a letter
        {"\xC0\xAF", "?"},                  // overlong
        {"\xED\xA0\x80", "?"},              // a surrogate
        {"\x80x", "?x"},                    // stray continuation byte
        {"\xF8\x88\x80\x80\x80", "?????"},  // no such lead byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252);
    }
}

}  // namespace
