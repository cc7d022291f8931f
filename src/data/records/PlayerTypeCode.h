#pragma once

#include <cstdint>

namespace quendara {

// Player type from the forward-fifty zone presence of zone 5 (a) and zone 3
// (b); 0 when they match no type.
std::int16_t checktype(int a, int b);

}  // namespace quendara
