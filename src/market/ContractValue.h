#pragma once

#include <cstdint>
#include <string_view>

namespace quendara {

// A player's contract value, 0 to 150: the banded overall (internal scale
// 0..10, banded in single precision after times 10) and banded potential
// averaged, times rookieListFactor (the setting) for a rookie-list player
// (lineup type "r"), then scaled by mood (0 and 1: 10, 2: 7.5, any other:
// 6) and rounded halves to even. The re-sign priority passes mood 0.
std::int16_t calcContractValue(float overall, double potential, std::int16_t mood, std::string_view lineupType,
                               double rookieListFactor);

}  // namespace quendara
