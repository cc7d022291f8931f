#pragma once

// Improvement tendencies as the databases store them: a code 0..10 in each
// zone column, the record keeping the tendency -0.5..+0.5.

#include <cstdint>

namespace quendara {

// Code c from 0 to 10 gives (c - 5) / 10; any other code gives 0.
double decodeImpr(std::int16_t code);

// Tendency to code: -0.4 or less gives 1, then one step per tenth up to 10
// above 0.4.
std::int16_t encodeImpr(double tendency);

}  // namespace quendara
