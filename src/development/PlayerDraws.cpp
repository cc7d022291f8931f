/*
 * Draws a whole number around a middle value in two steps: a d100 chooses a band, and a second
 * draw chooses the distance within it. getVal and getVal3 share drawInBands and differ only in
 * their band tables.
 */
#include "development/PlayerDraws.h"

#include "data/NumberRules.h"
#include "data/Random.h"

namespace quendara {

namespace {

// Bands are searched in order, so lastRoll must ascend and the last must be 100.
struct Band {
    int lastRoll;  // d100 up to this value
    double low;    // fractions of the spread
    double high;
    int sign;
};

int drawInBands(Random& random, double middle, double spread, const Band (&bands)[7]) {
    const int d = random.random(100, 1);
    for (const Band& b : bands) {
        if (d <= b.lastRoll) {
            // With middle 50, spread 20 and a getVal roll of 10, the amount is 14 to 18 and the
            // result 64 to 68.
            const int amount = random.random(b.high * spread, b.low * spread);
            return cint(middle + b.sign * amount);
        }
    }
    return cint(middle);  // unreachable: the last band ends at 100
}

constexpr Band kGetValBands[7] = {
    {5, 0.9, 1.0, 1},   {15, 0.7, 0.9, 1},   {30, 0.4, 0.7, 1},   {70, 0.0, 0.4, 1},
    {85, 0.4, 0.7, -1}, {95, 0.7, 0.9, -1}, {100, 0.9, 1.0, -1},
};

constexpr Band kGetVal3Bands[7] = {
    {10, 0.9, 1.0, 1},  {20, 0.7, 0.9, 1},  {40, 0.4, 0.7, 1},   {80, 0.0, 0.4, 1},
    {90, 0.4, 0.7, -1}, {97, 0.7, 0.9, -1}, {100, 0.9, 1.0, -1},
};

}  // namespace

int getVal(Random& random, double middle, double spread) { return drawInBands(random, middle, spread, kGetValBands); }

int getVal3(Random& random, double middle, double spread) {
    return drawInBands(random, middle, spread, kGetVal3Bands);
}

}  // namespace quendara
