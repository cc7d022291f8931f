/*
 * Pins the pairing of the six positions with their stored texts in both directions, and checks
 * that a text which is only close to one parses to an empty optional.
 */
#include <gtest/gtest.h>

#include "data/Position.h"

using namespace quendara;

namespace {

TEST(Position, StoredTextsRoundTrip) {
    const std::pair<Position, const char*> cases[] = {
        {Position::Ruck, "Ruck"},     {Position::BackFifty, "Back Fifty"}, {Position::Back, "Back"},
        {Position::Center, "Center"}, {Position::Forward, "Forward"},      {Position::ForwardFifty, "Forward Fifty"},
    };
    for (const auto& [position, text] : cases) {
        EXPECT_EQ(positionName(position), text);
        // Back and Forward also begin longer names, so the parser has to match whole texts.
        EXPECT_EQ(parsePosition(text), position) << text;
    }
}

TEST(Position, OtherTextsAreNoPosition) {
    // Unset markers, the interchange and case or spacing slips.
    for (const char* text : {"", "-1", "Inter", "ruck", "Centre", "Back  Fifty", "Forward Fifty "}) {
        EXPECT_EQ(parsePosition(text), std::nullopt) << text;
    }
}

}  // namespace
