#pragma once

// A rookie's ratings and playing habits from a quality tier and his
// positions: the tier sets a rating budget, shared over six rating groups
// by his preferred position; each rating takes a drawn share of its group.

#include <array>
#include <cstdint>
#include <string>

#include "data/records/PlayerRecord.h"

namespace quendara {

class Random;

// Tier 0 (the best, 1 in 400) to 7 (a quarter of the crop), from a draw of
// 1..400.
int drawQualityTier(Random& random);

struct TierValues {
    int budgetMiddle;
    int budgetSpread;
    int healthLimitLow;  // hundredths
    int healthLimitHigh;
    int potentialMiddle;
    int potentialSpread;
};
const TierValues& tierValues(int tier);

// Kick maximum middle and spread from the kicking group total.
struct KickMaxBand {
    int middle;
    int spread;
};
KickMaxBand kickMaxBand(int kickingTotal);

// The area presets a player type stands for (forward fifty, forward,
// centre, ruck groups).
struct AreaPresets {
    AreaSet ff, f, c, r;
};
const AreaPresets& areaPresetsOfType(int playerType);

// Percentage ranges of one rating for one position group: key player, other
// player, and key player who also plays ruck.
struct PercentRange {
    int low;
    int high;
};
struct RatingRanges {
    PercentRange key;
    PercentRange other;
    PercentRange keyRuck;
};
// Lower bounds of long kick, short kick and handball shares of one mix.
struct KickMixBase {
    int longKick;
    int shortKick;
    int hball;
};

inline constexpr int kRookieRatingCount = 21;

// Everything that tells one kind of rookie maker from another: the season's
// crop uses cropRookieRules(); the developer's tester brings its own tables.
// Rating order: Long Kick, Short Kick, goal acc grnd, goal acc mark,
// Strength, Speed, Agility, Health, ho, HBall, tack, crumbs, clearance,
// goalSense, mark contest, mark uncontest, freeKickTend, discipline,
// Def Grnd, Def Air, Def One. Position groups: back, forward, centre, ruck.
// Rating groups: kicking, body, play, marking, conduct, defence.
struct RookieRules {
    std::array<TierValues, 8> tiers;
    double shares[6][4];
    RatingRanges ranges[kRookieRatingCount][4];
    KickMixBase mixes[4][5];
    bool centreWideShort;  // a centre's second mix draws his short-kick share 28..40
    double (*ratingIn)(double rating, int kind);
    int (*overall)(std::int16_t total);
    KickMaxBand (*kickMax)(int kickingTotal);
    bool drawGuernsey;  // pno 1..50, drawn right after the name
    std::int16_t contract;
    double salary;
    // Sets the improvement values on the record; returns the starting Plim
    // points r, bf, b, c, f, ff, k, nk.
    std::array<int, 8> (*startDevelopment)(PlayerRecord& p, Random& random);
    // An improvement value of the record as its Ratings column holds it.
    double (*imprColumn)(double value);
};
const RookieRules& cropRookieRules();

struct RookieProfileResult {
    int budget = 0;
    int kickingTotal = 0;
    int variantDraws = 0;  // how many mixes were drawn before the run share was positive
};

// Sets the 21 ratings (internal scale), the kick, handball and run mix,
// player type, health limit, potential, kick maximum, overall (from the
// budget), leadership, tendencies, kick factors and area presets of a rookie
// whose positions and key flag are set. Throws GameError naming the rookie
// when no mix with a positive run share comes up in a bounded number of draws.
RookieProfileResult applyRookieProfile(PlayerRecord& p, int tier, Random& random,
                                       const RookieRules& rules = cropRookieRules());

}  // namespace quendara
