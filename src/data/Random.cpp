#include "data/Random.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quendara {

Random::Random(std::uint64_t seed) : engine_(seed), seed_(seed) {}

std::uint64_t Random::seedFromEnvironment() {
    if (const char* env = std::getenv("QUENDARA_SEED"); env != nullptr && *env != '\0') {
        char* end = nullptr;
        const unsigned long long v = std::strtoull(env, &end, 10);
        if (end != nullptr && *end == '\0') {
            return v;
        }
    }
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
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

float Random::uniform() {
    if (scripted_) {
        if (script_.empty()) {
            throw std::logic_error("scripted random source ran out of draws");
        }
        const double u = script_.front();
        script_.pop_front();
        return static_cast<float>(u);
    }
    // 24 random bits give every float in [0, 1) on the 2^-24 grid; never 1.
    return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
}

int Random::random(double high, double low) {
    const double r = uniform();
    return static_cast<int>(std::floor(low + r * (high - low + 1.0)));
}

}  // namespace quendara
