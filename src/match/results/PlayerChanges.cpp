/*
 * Calculates what a match does to a player, on records in memory and without touching a database.
 * matchFormPoints feeds enterSeasonForm, whose step then drives both nextSeasonForm and
 * nextMedalOdds. Growth of potential is the one random part.
 */
#include "match/results/PlayerChanges.h"

#include <algorithm>
#include <cmath>

#include "data/OleDate.h"
#include "data/Random.h"

namespace quendara {

// The day of birth is ignored. For 2020, July 2000 gives 234 months, or 19.5, and counts as 20;
// August 2000 gives 233 and counts as 19.
int ageAtSeasonStart(double dob, int seasonYear) {
    const CivilDate birth = civilFromOle(dob);
    const int months = 12 * (seasonYear - birth.y) + 1 - birth.m;
    return static_cast<int>(std::floor(months / 12.0 + 0.5));
}

int potentialChance(int age, float overall) {
    static constexpr int kChances[4][7] = {
        {70, 60, 50, 40, 30, 20, 10},
        {60, 55, 45, 35, 25, 10, 5},
        {50, 45, 35, 25, 15, 5, 2},
        {40, 30, 20, 10, 5, 2, 1},
    };
    if (age >= 24 || overall > 8.0f) return 0;
    // Age 20 with an overall of 5.5 uses row 2 and column 4, a chance of 15.
    const int row = age <= 17 ? 0 : age <= 19 ? 1 : age <= 21 ? 2 : 3;
    int column = 6;
    for (int c = 0; c < 7; ++c) {
        if (overall <= static_cast<float>(c + 2)) {
            column = c;
            break;
        }
    }
    return kChances[row][column];
}

void growPotential(PlayerRecord& roster, int seasonYear, Random& random) {
    const int chance = potentialChance(ageAtSeasonStart(roster.dob, seasonYear), roster.overall);
    if (chance == 0) return;
    if (random.random(100, 1) <= chance) roster.potential += 1;
}

double matchFormPoints(const PlayerRecord& match) {
    return static_cast<double>(match.kicks) + match.hballs + match.marks + 3.0 * match.goals + 0.25 * match.hitOuts;
}

double enterSeasonForm(double formPoints, int quarterLength) {
    // 12 points in 10-minute quarters count as 24 and give step 0. A length of zero or less leaves
    // the points unscaled.
    const double points = quarterLength > 0 ? formPoints * 20.0 / quarterLength : formPoints;
    if (points <= 10) return -1;
    if (points <= 20) return -0.5;
    if (points <= 25) return 0;
    if (points <= 35) return 0.5;
    if (points <= 45) return 1;
    if (points <= 55) return 1.5;
    return 2;
}

float nextSeasonForm(float seasonForm, double step) {
    return std::clamp(static_cast<float>(seasonForm + step), -8.0f, 8.0f);
}

double nextMedalOdds(double odds, double step) {
    // Exact comparison works because the steps are fixed constants. Odds of 8 become 10 after step
    // -1.
    if (step == -1) {
        odds /= 0.8;
    } else if (step == 0) {
        odds /= 0.9;
    } else {
        return odds;
    }
    return std::min(odds, 1000.0);
}

void addPlimPoints(PlayerRecord& roster, const PlayerRecord& match, StoredKind kind) {
    auto minutes = [kind](std::int16_t m) -> float {
        switch (kind) {
        case StoredKind::Finals: return 2.0f * m;
        // Integer division drops the half: 7 minutes add 3.
        case StoredKind::Pre: return static_cast<float>(m / 2);  // m is never negative
        case StoredKind::Season: break;
        }
        return m;
    };
    roster.plimR += minutes(match.minutesR);
    roster.plimB += minutes(match.minutesB);
    roster.plimBF += minutes(match.minutesBF);
    roster.plimC += minutes(match.minutesC);
    roster.plimF += minutes(match.minutesF);
    roster.plimFF += minutes(match.minutesFF);
    roster.plimK += minutes(match.minutesKey);
    roster.plimNK += minutes(match.minutesNonKey);
}

}  // namespace quendara
