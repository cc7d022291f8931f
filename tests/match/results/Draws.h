#pragma once

// Uniforms that make the game's draw yield chosen values, for scripted
// sources.

namespace quendara::test {

// The uniform that makes random(high, low) yield v (whole bounds, low <= high).
inline double drawFor(int v, int high, int low) { return (v - low + 0.5) / (high - low + 1); }
// random(n, 1) yields k.
inline double pick(int k, int n) { return drawFor(k, n, 1); }
// The lowest and the highest value of a draw.
inline constexpr double kLowest = 0.0;
inline constexpr double kHighest = 0.9999;

}  // namespace quendara::test
