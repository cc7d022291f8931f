#include <gtest/gtest.h>

#include "data/SeasonPhase.h"

using namespace quendara;

namespace {

TEST(SeasonPhase, StoredTextsRoundTrip) {
    for (SeasonPhase p : {SeasonPhase::None, SeasonPhase::Break, SeasonPhase::Off, SeasonPhase::Pre,
                          SeasonPhase::Season, SeasonPhase::Finals}) {
        EXPECT_EQ(parseSeasonPhase(seasonPhaseName(p)), p) << seasonPhaseName(p);
    }
    EXPECT_EQ(seasonPhaseName(SeasonPhase::Pre), "Pre");
    EXPECT_EQ(seasonPhaseName(SeasonPhase::None), "");
}

TEST(SeasonPhase, UnknownTextIsNoPhase) {
    // Stored texts are exact: a case or spacing slip is not silently a phase.
    for (const char* text : {"season", "Finals ", "PreSeason", "Off-Season", "None"}) {
        EXPECT_EQ(parseSeasonPhase(text), std::nullopt) << text;
    }
}

}  // namespace
