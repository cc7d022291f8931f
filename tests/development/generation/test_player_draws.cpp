/*
 * Checks the single draws that shape a generated player: banded values, the key and non-key split,
 * the starting points by zone and the improvement values. Exact results come from scripted draws,
 * while ranges are tested over many seeded rounds. Zones are held in an array in the order ruck,
 * back fifty, back, centre, forward, forward fifty, so the index in a check names the zone.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/Random.h"
#include "development/generation/PlayerDraws.h"
#include "support/FactoryFixtures.h"

namespace quendara {
namespace {

using test::drawFor;

TEST(PlayerDraws, BandedDrawsKeepTheirRanges) {
    Random random(21);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = getVal(random, 15, 10);
        EXPECT_GE(v, 5);
        EXPECT_LE(v, 25);
        // The band has a gap just under its base: with base 15 and spread 10, 12 to 14 never come
        // up, though 5 to 11 and 15 to 25 may.
        EXPECT_FALSE(v >= 12 && v <= 14) << v;
        seen.insert(v);
        const int w = getVal3(random, 50, 45);
        EXPECT_GE(w, 5);
        EXPECT_LE(w, 95);
    }
    // Both ends belong to the range, and 5000 rounds are enough for this seed to reach them.
    EXPECT_TRUE(seen.count(5) && seen.count(25));
    Random flat(2);
    EXPECT_EQ(getVal(flat, 40, 0), 40);
    EXPECT_EQ(getVal3(flat, 40.5, 0), 40);  // halves to even
}

TEST(PlayerDraws, KeyPlimSharesMoveWithTheBody) {
    // Draw 60 for a key player, 188 cm and 85 kg (-1 + 2), multiplier 3.
    Random random = Random::scripted({drawFor(60, 70, 50), drawFor(3, 7, 1)});
    const KeyPlim p = calcKeyPos(random, -1, 188, 85);
    // 60 - 1 + 2 = 61 for k and 100 - 61 = 39 for nk; the multiplier then gives 183 and 117.
    EXPECT_EQ(p.k, 61 * 3);
    EXPECT_EQ(p.nk, 39 * 3);
    // A short, light non-key player can go below zero; the sum holds.
    Random small = Random::scripted({drawFor(70, 70, 50), drawFor(1, 7, 1)});
    const KeyPlim q = calcKeyPos(small, 0, 165, 65);
    EXPECT_EQ(q.k, -5);
    // With multiplier 1 the parts add up to 100, so a k of -5 means an nk of 105; clamping k at
    // zero would break the sum.
    EXPECT_EQ(q.k + q.nk, 100);
}

TEST(PlayerDraws, StartingPlimFromThePositions) {
    Random random(6);
    for (int i = 0; i < 300; ++i) {
        const std::array<int, 6> ruck = calcInitialPlim(random, true, Position::Ruck, Position::Ruck, Position::Ruck);
        EXPECT_GE(ruck[0], 800);
        EXPECT_LE(ruck[0], 1200);
        for (std::size_t z = 1; z < 6; ++z) {
            EXPECT_GE(ruck[z], 10);
            EXPECT_LE(ruck[z], 100);
        }
        // Each position feeds its own zone: Center gives zone 3 at least 500 and Back gives zone 2
        // at least 200. The ruck and forward zones get only small amounts.
        const std::array<int, 6> mid = calcInitialPlim(random, false, Position::Center, Position::Back, std::nullopt);
        EXPECT_GE(mid[0], 1);
        EXPECT_LE(mid[0], 10);
        EXPECT_GE(mid[3], 500);
        EXPECT_GE(mid[2], 200);
        EXPECT_LE(mid[4], 100);
    }
}

TEST(PlayerDraws, ImprovementValuesAndTendencies) {
    Random random(10);
    for (int i = 0; i < 300; ++i) {
        const ImprovementValues v =
            calcPots(random, i % 2 != 0, Position::Center, Position::Back, Position::Forward, 120);
        for (double x : v.field) {
            EXPECT_GE(x, -100);
            EXPECT_LE(x, 100);
            EXPECT_EQ(x, static_cast<int>(x));
        }
        // A value over 100 is drawn again from 95 to 100, not cut to 100.
        const int c = clampImpr(random, 101);
        EXPECT_GE(c, 95);
        EXPECT_LE(c, 100);
    }
    // The script is empty because values up to 100 need no draw.
    Random none = Random::scripted({});
    EXPECT_EQ(clampImpr(none, 100), 100);
    EXPECT_EQ(clampImpr(none, 42.5), 42);
    // The tendency is (value - 50) / 100 held within -0.5 and 0.5, so 30 gives -0.2, and -20 would
    // give -0.7 but stops at -0.5. The unset mark -1 is passed through before that rule.
    EXPECT_EQ(convertImprToTendency(-1), -1);
    EXPECT_EQ(convertImprToTendency(150), 0.5);
    EXPECT_NEAR(convertImprToTendency(30), -0.2, 1e-12);
    EXPECT_EQ(convertImprToTendency(50), 0);
    EXPECT_EQ(convertImprToTendency(-20), -0.5);
}

}  // namespace
}  // namespace quendara
