#include "data/Random.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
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

namespace {

// Four words at a time in the compiler's vector type: two SSE2 halves by
// default, one AVX2 register where the processor has it. The words are the
// same either way.
using Words4 = std::uint64_t __attribute__((vector_size(32)));

constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000ull;
constexpr std::uint64_t kLower = 0x7FFFFFFFull;
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ull;

inline std::uint64_t twist1(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    const std::uint64_t y = (a & kUpper) | (b & kLower);
    // A mask, not a branch: the low bit is a coin toss the predictor loses.
    return c ^ (y >> 1) ^ (kMatrix & (0 - (y & 1u)));
}

// Vectors stay inside these helpers, so no call passes one.
inline void twist4(std::uint64_t* dst, const std::uint64_t* next, const std::uint64_t* far) {
    Words4 a, b, c;
    std::memcpy(&a, dst, sizeof a);
    std::memcpy(&b, next, sizeof b);
    std::memcpy(&c, far, sizeof c);
    const Words4 y = (a & kUpper) | (b & kLower);
    const Words4 r = c ^ (y >> 1) ^ (kMatrix & (Words4{} - (y & 1u)));
    std::memcpy(dst, &r, sizeof r);
}

inline void temper4(std::uint64_t* dst, const std::uint64_t* src) {
    Words4 x;
    std::memcpy(&x, src, sizeof x);
    x ^= (x >> 29) & 0x5555555555555555ull;
    x ^= (x << 17) & 0x71D67FFFEDA60000ull;
    x ^= (x << 37) & 0xFFF7EEE000000000ull;
    x ^= x >> 43;
    std::memcpy(dst, &x, sizeof x);
}

// Each word i becomes a function of the old words i and i + 1 and of word
// i + 156 (new by then when i + 156 wraps round): four words at a time read
// word i + 4 before the next group writes it, as the one-word loop does.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__)
__attribute__((target_clones("avx2", "default")))
#endif
void refillBlock(std::uint64_t* s, std::uint64_t* out) {
    constexpr std::size_t n = 312;
    constexpr std::size_t shift = 156;
    std::size_t i = 0;
    for (; i < n - shift; i += 4) twist4(s + i, s + i + 1, s + i + shift);
    for (; i + 4 < n; i += 4) twist4(s + i, s + i + 1, s + i + shift - n);
    for (; i < n - 1; ++i) s[i] = twist1(s[i], s[i + 1], s[i + shift - n]);
    s[n - 1] = twist1(s[n - 1], s[0], s[shift - 1]);
    for (std::size_t j = 0; j < n; j += 4) temper4(out + j, s + j);
}

}  // namespace

void MersenneTwister64::refill() {
    static_assert(kStateSize == 312);
    refillBlock(state_.data(), out_.data());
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
    engine_.hold();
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
