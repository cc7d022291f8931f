/*
 * Draws the numbers a new player starts from: values scattered around a middle, Plim points and
 * improvement values. getVal and getVal3 share one banded draw and differ only in their tables.
 * calcPots scatters each value with getVal3 and then limits it with clampImpr, while the Plim
 * functions use plain draws. Results depend on the order of draws from the shared generator, so
 * reordering calls changes the player a given generator state produces.
 */
#include "development/generation/PlayerDraws.h"

#include <algorithm>

#include "data/NumberRules.h"
#include "data/Random.h"
#include "development/generation/Positions.h"

namespace quendara {

namespace {

struct Band {
    int lastRoll;  // d100 up to this value
    double low;    // fractions of the spread
    double high;
    int sign;
};

// The first band whose lastRoll reaches the d100 wins, so a table must rise and end at 100. With
// getVal, middle 60 and spread 20, a roll of 50 adds 0..8 and gives 60..68; a roll of 90 takes off
// 14..18 and gives 42..46.
int drawInBands(Random& random, double middle, double spread, const Band (&bands)[7]) {
    const int d = random.random(100, 1);
    for (const Band& b : bands) {
        if (d <= b.lastRoll) {
            const int amount = random.random(b.high * spread, b.low * spread);
            return cint(middle + b.sign * amount);
        }
    }
    return cint(middle);  // unreachable: the last band ends at 100
}

constexpr Band kGetValBands[7] = {
    {5, 0.9, 1.0, 1},   {15, 0.7, 0.9, 1},  {30, 0.4, 0.7, 1},   {70, 0.0, 0.4, 1},
    {85, 0.4, 0.7, -1}, {95, 0.7, 0.9, -1}, {100, 0.9, 1.0, -1},
};

constexpr Band kGetVal3Bands[7] = {
    {10, 0.9, 1.0, 1},  {20, 0.7, 0.9, 1},  {40, 0.4, 0.7, 1},   {80, 0.0, 0.4, 1},
    {90, 0.4, 0.7, -1}, {97, 0.7, 0.9, -1}, {100, 0.9, 1.0, -1},
};

}  // namespace

int getVal(Random& random, double middle, double spread) { return drawInBands(random, middle, spread, kGetValBands); }

int getVal3(Random& random, double middle, double spread) { return drawInBands(random, middle, spread, kGetVal3Bands); }

KeyPlim calcKeyPos(Random& random, bool key, int height, int weight) {
    // A key player starts with a key share of 50..70, any other with 30..50. Height and weight
    // then shift it: 196 tall and 95 heavy adds 10 + 5, so a draw of 60 becomes 75 against 25, and
    // a multiplier of 4 gives 300 and 100 points.
    const int r = random.random(70, 50);
    int keyShare = key ? r : 100 - r;
    int move = 0;
    if (height <= 170)
        move = -25;
    else if (height <= 175)
        move = -20;
    else if (height <= 180)
        move = -15;
    else if (height <= 185)
        move = -7;
    else if (height <= 190)
        move = -1;
    else if (height <= 195)
        move = 5;
    else if (height <= 200)
        move = 10;
    else if (height <= 205)
        move = 15;
    else if (height <= 210)
        move = 20;
    else
        move = 25;
    if (weight <= 70)
        move -= 10;
    else if (weight <= 80)
        move -= 5;
    else if (weight <= 90)
        move += 2;
    else if (weight <= 100)
        move += 5;
    else if (weight <= 110)
        move += 10;
    else
        move += 15;
    keyShare += move;
    const int nonKeyShare = 100 - keyShare;
    const int m = random.random(7, 1);
    return KeyPlim{keyShare * m, nonKeyShare * m};
}

std::array<int, 6> calcInitialPlim(Random& random, bool key, std::optional<Position> preferred,
                                   std::optional<Position> secondary, std::optional<Position> third) {
    std::array<int, 6> points{};
    std::array<bool, 6> named{};
    auto add = [&](std::optional<Position> position, int high, int low) {
        // A position that is absent has zone -1 and uses no draw. Positions sharing a zone add up,
        // so the same one named three times gets 800..1200 points.
        const int zone = zoneOfPosition(position);
        if (zone >= 0) {
            points[static_cast<std::size_t>(zone)] += random.random(high, low);
            named[static_cast<std::size_t>(zone)] = true;
        }
    };
    add(preferred, 700, 500);
    add(secondary, 300, 200);
    add(third, 200, 100);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!named[i]) {
            // Zones without a named position still get a few points; for a non-key player the ruck
            // zone (index 0) gets only 1..10.
            points[i] += (i == 0 && !key) ? random.random(10, 1) : random.random(100, 10);
        }
        points[i] = std::max(points[i], 0);
    }
    return points;
}

ImprovementValues calcPots(Random& random, bool key, std::optional<Position> preferred,
                           std::optional<Position> secondary, std::optional<Position> third, double potential) {
    ImprovementValues v;
    for (int zone = 0; zone < 6; ++zone) {
        double factor = 0.5;
        double spread = 30;
        // The first match wins, so a position repeated as secondary keeps the preferred factor.
        // Potential 80 gives the preferred zone a middle of 88 and at most 103, which clampImpr
        // then redraws as 95..100.
        if (zoneOfPosition(preferred) == zone) {
            factor = 1.1, spread = 15;
        } else if (zoneOfPosition(secondary) == zone) {
            factor = 0.9, spread = 20;
        } else if (zoneOfPosition(third) == zone) {
            factor = 0.8, spread = 20;
        } else if (zone == 0) {
            factor = key ? 0.6 : 0.3, spread = key ? 30 : 10;
        }
        v.field[static_cast<std::size_t>(zone)] = getVal3(random, potential * factor, spread);
    }
    if (key) {
        v.k = getVal3(random, potential, 15);
        v.nk = getVal3(random, potential * 0.6, 15);
    } else {
        v.nk = getVal3(random, potential, 15);
        v.k = getVal3(random, potential * 0.5, 15);
    }
    v.nk = clampImpr(random, v.nk);
    v.k = clampImpr(random, v.k);
    // Clamping may use a draw, so this order, with the ruck last, is part of the generator's
    // sequence.
    for (std::size_t i : {1u, 2u, 3u, 4u, 5u, 0u}) {
        v.field[i] = clampImpr(random, v.field[i]);
    }
    return v;
}

int clampImpr(Random& random, double value) {
    if (value > 100) {
        return random.random(100, 95);
    }
    if (value < -100) {
        return random.random(-95, -100);
    }
    return cint(value);
}

double convertImprToTendency(double value) {
    // Tested before scaling, which would turn the unset marker into -0.5. Other values map as 50
    // to 0, 75 to 0.25 and 100 to 0.5.
    if (value == -1) {
        return -1;
    }
    return std::clamp(value / 100.0 - 0.5, -0.5, 0.5);
}

}  // namespace quendara
