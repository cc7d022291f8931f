#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <deque>
#include <random>

namespace quendara {

// The 64-bit Mersenne twister, draw for draw the standard library's
// mt19937_64, written out so that a draw inlines: the block refill is the
// only call, once every 312 draws. The refill also tempers the whole block,
// four words at a time, so a draw is one load.
class MersenneTwister64 {
public:
    explicit MersenneTwister64(std::uint64_t seed);

    std::uint64_t operator()() {
        if (next_ >= kStateSize) [[unlikely]] {
            refill();
        }
        return out_[next_++];
    }

    // For a caller with a slow path of its own, tested once a draw: due when
    // the block is used up, and always once held.
    bool due() const { return next_ >= limit_; }
    std::uint64_t take() { return out_[next_++]; }
    void refill();
    void hold() { limit_ = 0; }

private:
    static constexpr std::size_t kStateSize = 312;

    std::array<std::uint64_t, kStateSize> state_;
    std::array<std::uint64_t, kStateSize> out_{};  // state_ tempered
    std::size_t next_ = kStateSize;
    std::size_t limit_ = kStateSize;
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
    int random(double high, double low) { return scale(uniform(), high, low); }

    // Whole-number bounds give the same value by integer steps: u is k / 2^24,
    // and while the bounds stay small every step of the formula is exact, so
    // its floor is low + floor(k * (high - low + 1) / 2^24).
    template <std::integral H, std::integral L>
    int random(H high, L low) {
        // A scripted source holds the generator, so one test a draw serves
        // both the script and the refill.
        if (engine_.due()) [[unlikely]] {
            if (scripted_) return random(static_cast<double>(high), static_cast<double>(low));
            engine_.refill();
        }
        const std::int64_t k = static_cast<std::int64_t>(engine_.take() >> 40);
        const std::int64_t l = static_cast<std::int64_t>(low);
        const std::int64_t n = static_cast<std::int64_t>(high) - l + 1;
        constexpr std::int64_t kExact = std::int64_t{1} << 28;
        if (n > kExact || n < -kExact || l > kExact || l < -kExact) [[unlikely]] {
            return scale(static_cast<float>(k) * (1.0f / 16777216.0f), static_cast<double>(high),
                         static_cast<double>(low));
        }
        return static_cast<int>(l + ((k * n) >> 24));
    }

    // A uniform in [0, 1) with single precision, as the draw above uses.
    // Inline: a match makes tens of thousands of draws.
    float uniform() {
        if (engine_.due()) [[unlikely]] {
            if (scripted_) return scriptedUniform();
            engine_.refill();
        }
        // 24 random bits give every float in [0, 1) on the 2^-24 grid; never 1.
        return static_cast<float>(engine_.take() >> 40) * (1.0f / 16777216.0f);
    }

    std::uint64_t seed() const { return seed_; }

    // A seed for a second generator, taken from this one's state without
    // drawing: the same state gives the same seed, and this generator's
    // sequence is left as it was.
    std::uint64_t derivedSeed() const;

private:
    float scriptedUniform();
    static int scale(double r, double high, double low) { return floorToInt(low + r * (high - low + 1.0)); }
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
