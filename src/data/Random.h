#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <random>

namespace quendara {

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
        return static_cast<int>(std::floor(low + r * (high - low + 1.0)));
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

    std::mt19937_64 engine_;
    std::uint64_t seed_ = 0;
    bool scripted_ = false;
    std::deque<double> script_;
};

}  // namespace quendara
