#include <gtest/gtest.h>

#include "data/FinalsWeeks.h"

using namespace quendara;

namespace {

// Finals are stored as rounds 2 to 5 (round 1 is the week off); every
// screen reads them by their week, and a player's games list them after the
// season's last round.
TEST(FinalsWeeks, StoredRoundsReadAsThePlayerCountsThem) {
    struct Case {
        const char* type;
        int stored;
        int shown;
        int ofSeason;  // in a 23-round season
    };
    const Case cases[] = {
        {"Finals", 2, 1, 24}, {"Finals", 5, 4, 27}, {"GF", 5, 4, 27}, {"Season", 23, 23, 23}, {"Pre", 4, 4, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownRound(c.type, c.stored), c.shown) << c.type << " " << c.stored;
        EXPECT_EQ(roundOfSeason(c.type, c.stored, 23), c.ofSeason) << c.type << " " << c.stored;
        if (auto phase = parseSeasonPhase(c.type)) {
            EXPECT_EQ(shownRound(*phase, c.stored), c.shown) << c.type;
        }
    }
    EXPECT_EQ(roundOfSeason("Finals", 2, 12), 13) << "a shorter season";
}

TEST(FinalsWeeks, CaptionsOfEachPhase) {
    EXPECT_EQ(roundCaption(SeasonPhase::Season, 7), "round 7");
    EXPECT_EQ(roundCaption(SeasonPhase::Finals, 1), "week off");
    EXPECT_EQ(roundCaption(SeasonPhase::Finals, 3), "week 2");
    EXPECT_EQ(roundCaption(SeasonPhase::Finals, 5), "week 4");
    EXPECT_EQ(roundCaption(SeasonPhase::Pre, 3), "week 3");
}

}  // namespace
