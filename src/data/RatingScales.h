#pragma once

// Conversions between the stored rating scale (the database and every
// screen: whole numbers of about 30 to 99) and the internal scale of the
// player record, by rating kind. Both are banded tables and not exact
// inverses. A float argument is compared with every bound rounded to single
// precision, as the record's members hold it; a double or whole number is
// compared as it stands.

#include <concepts>
#include <cstdint>

namespace quendara {

// Rating kinds of both conversions.
enum RatingKind : int {
    ratingKindGeneral = 1,  // crumbs, clearance, kicks, marks, HBall, tack, ... (out: also goalSense)
    ratingKindHealth = 2,
    ratingKindGoalAccMark = 3,
    ratingKindDefence = 4,  // Def Grnd, Def Air, Def One: a higher rating gives a lower value
    ratingKindOverall = 5,
    ratingKindShortKickFactor = 6,  // in only, from the internal short kick
    ratingKindLongKickFactor = 7,   // in only, from the internal long kick
    ratingKindKickMax = 8,          // out only
    ratingKindLeadership = 9,       // out only: leadership and goalSense
    ratingKindTendency = 10,        // out only: Inj Tend and Rep Tend
};

// Stored to internal. Kinds outside 1..7, and NaN, give 0.
double convertRatingIn(double rating, int kind);
double convertRatingIn(float rating, int kind);
template <std::integral T>
double convertRatingIn(T rating, int kind) {
    return convertRatingIn(static_cast<double>(rating), kind);
}

// Internal to stored; 0 when no band holds the value. Kinds outside 1..5
// and 8..10 give 0.
std::int16_t convertRatingOut(double rating, int kind);
std::int16_t convertRatingOut(float rating, int kind);
template <std::integral T>
std::int16_t convertRatingOut(T rating, int kind) {
    return convertRatingOut(static_cast<double>(rating), kind);
}

// The stored overall (10..99) from the sum of a player's 21 stored ratings
// plus leadership.
int getOverall(std::int16_t sum);

}  // namespace quendara
