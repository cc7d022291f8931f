#pragma once

// Uniforms that make the game's draw yield chosen values, for scripted
// sources.

namespace quendara::test {

// The uniform that makes random(high, low) yield v, either bound order
// (reversed bounds reach their low end only on a uniform of 0).
inline double drawFor(int v, double high, double low) {
    const double u = (v - low + 0.5) / (high - low + 1.0);
    return u < 0 ? 0.0 : u;
}
// random(n, 1) yields k.
inline double pick(int k, int n) { return drawFor(k, n, 1); }
// random(100, 1) yields k.
inline double pct(int k) { return pick(k, 100); }
// The lowest and the highest value of a draw.
inline constexpr double kLowest = 0.0;
inline constexpr double kHighest = 0.9999;

}  // namespace quendara::test
