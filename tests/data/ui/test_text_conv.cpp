/*
 * Round-trips text between Windows-1252 bytes and QString, with unmappable characters becoming
 * question marks.
 */
#include <gtest/gtest.h>

#include "data/ui/TextConv.h"

using namespace quendara;

namespace {

TEST(TextConv, FormsSeeUnicodeAndTheLogicKeepsWindows1252) {
    // Split after \x92, since the B of Brien would be read as another hex digit.
    const QString shown = toQString(
        "Caf\xE9 \x80 O\x92"
        "Brien");
    EXPECT_EQ(shown, QString::fromUtf8("Café € O’Brien"));
    EXPECT_EQ(fromQString(shown),
              "Caf\xE9 \x80 O\x92"
              "Brien");
    EXPECT_EQ(fromQString(QString::fromUtf8("日本")), "??");
    EXPECT_EQ(toQString(""), QString());
}

}  // namespace
