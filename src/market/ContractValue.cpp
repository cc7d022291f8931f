/*
 * Turns a player's ratings, mood and list type into the contract value that calcResignChance
 * starts from.
 */
#include "market/ContractValue.h"

#include "data/NumberRules.h"

namespace quendara {

namespace {

// Ratings are scaled by ten first, so an overall of 7.2 is judged as 72 and falls in band 6. Each
// upper bound belongs to its own band.
int overallBand(float overall) {
    const float o = overall * 10.0f;
    if (o <= 10.0f) return 0;
    if (o <= 30.0f) return 1;
    if (o <= 50.0f) return 2;
    if (o <= 60.0f) return 3;
    if (o <= 65.0f) return 4;
    if (o <= 70.0f) return 5;
    if (o <= 75.0f) return 6;
    if (o <= 80.0f) return 8;
    if (o <= 85.0f) return 10;
    if (o <= 90.0f) return 11;
    if (o <= 95.0f) return 13;
    return 15;
}

int potentialBand(double p) {
    if (p <= 10) return 1;
    if (p <= 20) return 2;
    if (p <= 30) return 3;
    if (p <= 40) return 4;
    if (p <= 50) return 6;
    if (p <= 60) return 7;
    if (p <= 70) return 8;
    if (p <= 80) return 9;
    if (p <= 85) return 11;
    if (p <= 90) return 12;
    if (p <= 95) return 13;
    return 15;
}

}  // namespace

// Overall 7.2 and potential 78 give bands 6 and 9, averaging 7.5: moods 0 and 1 make that 75, mood
// 2 makes 56.25, rounded to 56, and any other mood 45. Two top bands of 15 give the maximum, 150.
std::int16_t calcContractValue(float overall, double potential, std::int16_t mood, std::string_view lineupType,
                               double rookieListFactor) {
    double f = (overallBand(overall) + potentialBand(potential)) / 2.0;
    if (lineupType == "r") f *= rookieListFactor;
    double value;
    if (mood == 0 || mood == 1) {
        value = f * 10;
    } else if (mood == 2) {
        value = f * 0.75 * 10;
    } else {
        value = f * 0.6 * 10;
    }
    return static_cast<std::int16_t>(cint(value));
}

}  // namespace quendara
