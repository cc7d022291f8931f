/*
 * Builds a match state from two scores for each case and checks the result sentence made from it,
 * covering wins by either side, the singular "point" and draws.
 */
#include <gtest/gtest.h>

#include "match/engine/MatchState.h"
#include "match/screen/ResultText.h"

using namespace quendara;

namespace {

struct ResultCase {
    Score home, away;
    const char* words;
};

TEST(ResultText, TheWinnerFirstWithTheMarginAndADrawSaidAsOne) {
    // A goal is six points and a behind one: 10.11 makes 71 and beats 11.4, which makes 70,
    // despite fewer goals.
    const ResultCase cases[] = {
        {{17, 9}, {8, 6}, "Swans 17.9 (111) defeated Cats 8.6 (54) by 57 points"},
        {{8, 6}, {17, 9}, "Cats 17.9 (111) defeated Swans 8.6 (54) by 57 points"},
        {{10, 11}, {11, 4}, "Swans 10.11 (71) defeated Cats 11.4 (70) by 1 point"},
        {{10, 10}, {11, 4}, "Swans 10.10 (70) drew with Cats 11.4 (70)"},
        {{0, 0}, {0, 0}, "Swans 0.0 (0) drew with Cats 0.0 (0)"},
    };
    for (const ResultCase& c : cases) {
        MatchState s;
        s.club(Side::Team1) = "Swans";
        s.club(Side::Team2) = "Cats";
        s.team(Side::Team1).score = c.home;
        s.team(Side::Team2).score = c.away;
        EXPECT_EQ(resultInWords(s), c.words);
    }
}

}  // namespace
