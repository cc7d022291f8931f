#include <gtest/gtest.h>

#include <random>
#include <set>

#include "data/Random.h"

using quendara::Random;

namespace {

struct Bounds {
    double high, low;
    int min, max;
};

class RandomBounds : public ::testing::TestWithParam<Bounds> {};

TEST_P(RandomBounds, DrawsStayInsideTheFormulaRange) {
    const Bounds b = GetParam();
    Random r(12345);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = r.random(b.high, b.low);
        ASSERT_GE(v, b.min);
        ASSERT_LE(v, b.max);
        seen.insert(v);
    }
    if (b.high >= b.low) {
        EXPECT_EQ(static_cast<int>(seen.size()), b.max - b.min + 1) << "every value should turn up";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomBounds,
                         ::testing::Values(Bounds{6, 1, 1, 6}, Bounds{1, 1, 1, 1}, Bounds{0, 0, 0, 0},
                                           Bounds{1, 5, 2, 5},  // reversed bounds: never 1
                                           Bounds{100, -100, -100, 100}));

TEST(Random, ScriptedDrawsFollowTheFormula) {
    // floor(low + u * (high - low + 1))
    Random r = Random::scripted({0.0, 0.999, 0.5, 0.9, 0.0, 0.75});
    EXPECT_EQ(r.random(6, 1), 1);
    EXPECT_EQ(r.random(6, 1), 6);
    EXPECT_EQ(r.random(10, 1), 6);
    EXPECT_EQ(r.random(1, 5), 2);    // floor(5 - 0.9 * 3)
    EXPECT_EQ(r.random(1, 5), 5);    // u = 0 gives low itself
    EXPECT_EQ(r.random(1.5, 0), 1);  // double bounds: floor(0 + 0.75 * 2.5)
    EXPECT_THROW(r.random(2, 1), std::logic_error);
}

TEST(Random, SameSeedSameSequenceAndNoRepeatsWithinATick) {
    Random a(99), b(99);
    std::set<int> distinct;
    for (int i = 0; i < 200; ++i) {
        const int va = a.random(1000000, 1);
        EXPECT_EQ(va, b.random(1000000, 1));
        distinct.insert(va);
    }
    // Reseeding per draw from the clock would give long runs of one value.
    EXPECT_GT(distinct.size(), 190u);
}

TEST(Random, SeedFromEnvironment) {
    setenv("QUENDARA_SEED", "4242", 1);
    EXPECT_EQ(Random::seedFromEnvironment(), 4242u);
    setenv("QUENDARA_SEED", "not a number", 1);
    EXPECT_NE(Random::seedFromEnvironment(), 0u);
    unsetenv("QUENDARA_SEED");
}

// Seeded games replay only while every draw is the standard generator's.
TEST(Random, TheGeneratorIsTheStandardOneDrawForDraw) {
    for (std::uint64_t seed : {0ull, 1ull, 5489ull, 0xFFFFFFFFFFFFFFFFull}) {
        quendara::MersenneTwister64 ours(seed);
        std::mt19937_64 standard(seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << " draw " << i;
    }
    // the floor of a negative value steps down, not toward zero
    Random r = Random::scripted({0.25, 0.6});
    EXPECT_EQ(r.random(-3, -5), -5);   // floor(-5 + 0.25 * 3)
    EXPECT_EQ(r.random(-10, -1), -6);  // floor(-1 + 0.6 * -8), reversed bounds
}

// Whole-number bounds take integer steps; they must give what the formula
// gives with the same bounds as doubles, draw for draw.
TEST(Random, WholeNumberBoundsMatchTheFormula) {
    struct Case {
        long long high, low;
    };
    for (const Case c :
         {Case{100, 1}, Case{3, 1}, Case{1, 1}, Case{0, 0}, Case{1, 5}, Case{-3, -5}, Case{-10, -1}, Case{100, -100},
          Case{1000000, 1}, Case{1 << 28, -(1 << 28)}, Case{1LL << 31, 0}, Case{-(1LL << 30), 1LL << 30}}) {
        Random a(7), b(7);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(a.random(c.high, c.low), b.random(static_cast<double>(c.high), static_cast<double>(c.low)))
                << c.high << ", " << c.low << " draw " << i;
        }
    }
    Random s = Random::scripted({0.3, 0.3});
    EXPECT_EQ(s.random(9, 0), Random::scripted({0.3}).random(9.0, 0.0));
    EXPECT_EQ(s.random(-10, -1), -4);  // floor(-1 + 0.3 * -8)
}

}  // namespace
