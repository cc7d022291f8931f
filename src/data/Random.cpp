#include "data/Random.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quendara {

MersenneTwister64::MersenneTwister64(std::uint64_t seed) {
    state_[0] = seed;
    for (std::size_t i = 1; i < kStateSize; ++i) {
        const std::uint64_t prev = state_[i - 1];
        state_[i] = 6364136223846793005ull * (prev ^ (prev >> 62)) + i;
    }
}

void MersenneTwister64::refill() {
    constexpr std::size_t kShift = 156;
    constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000ull;
    constexpr std::uint64_t kLower = 0x7FFFFFFFull;
    constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ull;
    auto twist = [&](std::size_t i, std::size_t j, std::size_t k) {
        const std::uint64_t y = (state_[i] & kUpper) | (state_[j] & kLower);
        // A mask, not a branch: the low bit is a coin toss the predictor loses.
        state_[i] = state_[k] ^ (y >> 1) ^ (kMatrix & (0 - (y & 1u)));
    };
    std::size_t i = 0;
    for (; i < kStateSize - kShift; ++i) twist(i, i + 1, i + kShift);
    for (; i < kStateSize - 1; ++i) twist(i, i + 1, i + kShift - kStateSize);
    twist(kStateSize - 1, 0, kShift - 1);
    for (std::size_t j = 0; j < kStateSize; ++j) {
        std::uint64_t x = state_[j];
        x ^= (x >> 29) & 0x5555555555555555ull;
        x ^= (x << 17) & 0x71D67FFFEDA60000ull;
        x ^= (x << 37) & 0xFFF7EEE000000000ull;
        out_[j] = x ^ (x >> 43);
    }
    next_ = 0;
}

Random::Random(std::uint64_t seed) : engine_(seed), seed_(seed) {}

std::uint64_t Random::seedFromEnvironment() {
    if (const char* env = std::getenv("QUENDARA_SEED"); env != nullptr && *env != '\0') {
        char* end = nullptr;
        const unsigned long long v = std::strtoull(env, &end, 10);
        if (end != nullptr && *end == '\0') {
            return v;
        }
    }
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

Random Random::fromEnvironment() { return Random(seedFromEnvironment()); }

Random Random::scripted(std::initializer_list<double> uniforms) {
    Random r(0);
    r.script(uniforms);
    return r;
}

void Random::script(std::initializer_list<double> uniforms) {
    scripted_ = true;
    for (double u : uniforms) {
        if (!(u >= 0.0 && u < 1.0)) {
            throw std::invalid_argument("scripted draw outside [0, 1): " + std::to_string(u));
        }
        script_.push_back(u);
    }
}

std::uint64_t Random::derivedSeed() const {
    MersenneTwister64 ahead = engine_;
    // splitmix64's finaliser, so the second stream does not start on a
    // value this one is about to hand out
    std::uint64_t z = ahead() + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::scriptedUniform() {
    if (script_.empty()) {
        throw std::logic_error("scripted random source ran out of draws");
    }
    const double u = script_.front();
    script_.pop_front();
    return static_cast<float>(u);
}

}  // namespace quendara
