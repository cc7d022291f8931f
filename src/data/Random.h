#pragma once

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
    int random(double high, double low);

    // A uniform in [0, 1) with single precision, as the draw above uses.
    float uniform();

    std::uint64_t seed() const { return seed_; }

private:
    std::mt19937_64 engine_;
    std::uint64_t seed_ = 0;
    bool scripted_ = false;
    std::deque<double> script_;
};

}  // namespace quendara
