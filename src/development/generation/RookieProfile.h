#pragma once

// A rookie's ratings and playing habits from a quality tier and his
// positions: the tier sets a rating budget, shared over six rating groups
// by his preferred position; each rating takes a drawn share of its group.

#include <array>
#include <cstdint>
#include <string>

#include "data/PlayerRecord.h"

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
RookieProfileResult applyRookieProfile(PlayerRecord& p, int tier, Random& random);

}  // namespace quendara
