#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <random>

namespace quendara {

// The 64-bit Mersenne twister, draw for draw the standard library's
// mt19937_64, written out so that a draw inlines: the block refill is the
// only call, once every 312 draws.
class MersenneTwister64 {
public:
    explicit MersenneTwister64(std::uint64_t seed);

    std::uint64_t operator()() {
        if (next_ >= kStateSize) [[unlikely]] {
            refill();
        }
        std::uint64_t x = state_[next_++];
        x ^= (x >> 29) & 0x5555555555555555ull;
        x ^= (x << 17) & 0x71D67FFFEDA60000ull;
        x ^= (x << 37) & 0xFFF7EEE000000000ull;
        return x ^ (x >> 43);
    }

private:
    static constexpr std::size_t kStateSize = 312;
    void refill();

    std::array<std::uint64_t, kStateSize> state_;
    std::size_t next_ = kStateSize;
};

// The game's one random generator. Seeded once (from the clock, or from
// QUENDARA_SEED so a run can be replayed); never reseeded per draw, since
// reseeding from the clock repeats draws when simulating fast.
class Random {
public:
    explicit Random(std::uint64_t seed);

    // Seed from QUENDARA_SEED when it holds a number, else from the clock.
    static Random fromEnvironment();
    static std::uint64_t seedFromEnvironment();

    // A source that hands out the given uniforms in order, for tests.
    // Each value must lie in [0, 1). Running dry throws std::logic_error.
    static Random scripted(std::initializer_list<double> uniforms);
    void script(std::initializer_list<double> uniforms);
    bool scriptEmpty() const { return script_.empty(); }
    bool isScripted() const { return scripted_; }

    // floor(low + u * (high - low + 1)) with u uniform in [0, 1) held in
    // single precision. Reversed bounds follow the same formula, so
    // random(1, 5) yields 2..5.
    int random(double high, double low) {
        const double r = uniform();
        return floorToInt(low + r * (high - low + 1.0));
    }

    // A uniform in [0, 1) with single precision, as the draw above uses.
    // Inline: a match makes tens of thousands of draws.
    float uniform() {
        if (scripted_) [[unlikely]] {
            return scriptedUniform();
        }
        // 24 random bits give every float in [0, 1) on the 2^-24 grid; never 1.
        return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
    }

    std::uint64_t seed() const { return seed_; }

    // A seed for a second generator, taken from this one's state without
    // drawing: the same state gives the same seed, and this generator's
    // sequence is left as it was.
    std::uint64_t derivedSeed() const;

private:
    float scriptedUniform();
    // floor() without the library call, for values in int's range.
    static int floorToInt(double v) {
        const auto t = static_cast<long long>(v);
        return static_cast<int>(static_cast<double>(t) > v ? t - 1 : t);
    }

    MersenneTwister64 engine_;
    std::uint64_t seed_ = 0;
    bool scripted_ = false;
    std::deque<double> script_;
};

}  // namespace quendara
