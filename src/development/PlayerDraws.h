#pragma once

// Draws of a value around a middle value, as new players are made with them.

namespace quendara {

class Random;

// A d100 picks a band, then a draw between the band's fractions of the
// spread is added to or taken from the middle; rounded halves to even.
// getVal lands at or above the middle 70 times in 100, getVal3 80 times.
int getVal(Random& random, double middle, double spread);
int getVal3(Random& random, double middle, double spread);

}  // namespace quendara
