#pragma once

// Zone-presence presets that a roster import gives each player by type, and
// the decoding of a type back from them when a roster list is exported.

#include <array>
#include <cstdint>

#include "data/records/PlayerTypeCode.h"

namespace quendara {

using AreaGroup = std::array<std::int16_t, 5>;  // ground zones 1..5

struct AreaPresets {
    AreaGroup ff{};  // forward-fifty group
    AreaGroup f{};   // forward group
    AreaGroup c{};   // centre group
    AreaGroup r{};   // ruck group
};

// The presets of player type 1..7; any other type gets zeros in every
// group. Each type's forward-fifty zones 5 and 3 decode back to it through
// checktype, so a type survives export and a second import.
AreaPresets importAreaPresets(int playerType);

}  // namespace quendara
