#pragma once

// Playing positions as the factory and its scripts name them.

#include <optional>
#include <string_view>

#include "data/Position.h"

namespace quendara {

inline constexpr std::string_view kRuck = "Ruck";
inline constexpr std::string_view kForwardFifty = "Forward Fifty";
inline constexpr std::string_view kForward = "Forward";
inline constexpr std::string_view kCenter = "Center";
inline constexpr std::string_view kBack = "Back";
inline constexpr std::string_view kBackFifty = "Back Fifty";

// The unset marker of every box and list.
inline constexpr std::string_view kUnset = "-1";

// Field zones in the order the development values list them.
enum class Zone { R, BF, B, C, F, FF };
inline constexpr int kFieldZones = 6;

// The zone of a position name; -1 for any other text.
int zoneOfPosition(std::string_view position);
// The zone of a position; -1 for none.
int zoneOfPosition(std::optional<Position> position);

}  // namespace quendara
