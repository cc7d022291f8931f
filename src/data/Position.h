#pragma once

#include <optional>
#include <string_view>

namespace quendara {

// The six playing positions, in the order of the field zones (ruck first).
// Player records keep the text as stored, which may be unset ("-1", "") or
// another word ("Inter"); logic parses it where it reads it.
enum class Position { Ruck, BackFifty, Back, Center, Forward, ForwardFifty };

inline constexpr int kPositions = 6;

// "Ruck", "Back Fifty", "Back", "Center", "Forward", "Forward Fifty".
std::string_view positionName(Position position);
// The stored text back; any other text gives nothing.
std::optional<Position> parsePosition(std::string_view text);

}  // namespace quendara
