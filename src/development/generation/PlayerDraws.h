#pragma once

// Draws from which a new player is made: a value around a middle value,
// and his starting Plim points and improvement values.

#include <array>
#include <optional>

#include "data/Position.h"

namespace quendara {

class Random;

// A d100 picks a band, then a draw between the band's fractions of the
// spread is added to or taken from the middle; rounded halves to even.
// getVal lands at or above the middle 70 times in 100, getVal3 80 times.
int getVal(Random& random, double middle, double spread);
int getVal3(Random& random, double middle, double spread);

// Key and non-key Plim points from the key flag and the body: the
// two always add up to 100 x a drawn multiplier 1..7 (either may be
// negative for a short, light non-key player).
struct KeyPlim {
    int k = 0;
    int nk = 0;
};
KeyPlim calcKeyPos(Random& random, bool key, int height, int weight);

// Field-zone Plim points r, bf, b, c, f, ff from the three positions.
std::array<int, 6> calcInitialPlim(Random& random, bool key, std::optional<Position> preferred,
                                   std::optional<Position> secondary, std::optional<Position> third);

// Improvement values (50 neutral, limited to -100..100) of the zones r, bf,
// b, c, f, ff, then nk and k.
struct ImprovementValues {
    std::array<double, 6> field{};
    double nk = 0;
    double k = 0;
};
ImprovementValues calcPots(Random& random, bool key, std::optional<Position> preferred,
                           std::optional<Position> secondary, std::optional<Position> third, double potential);

// Above 100 a draw 95..100, below -100 a draw -100..-95, else rounded.
int clampImpr(Random& random, double value);
// -1 stays -1; otherwise value / 100 - 0.5 limited to -0.5..0.5.
double convertImprToTendency(double value);

}  // namespace quendara
