#pragma once

#include <optional>
#include <string_view>

namespace quendara {

// The six playing positions, in the order of the field zones (ruck first).
// Player records hold them as StoredPosition, which also keeps the other
// texts the files hold ("-1", "", "Inter").
enum class Position { Ruck, BackFifty, Back, Center, Forward, ForwardFifty };

inline constexpr int kPositions = 6;

// "Ruck", "Back Fifty", "Back", "Center", "Forward", "Forward Fifty".
std::string_view positionName(Position position);
// The stored text back; any other text gives nothing.
std::optional<Position> parsePosition(std::string_view text);
// "R", "BF", "B", "C", "F", "FF": the short form of lists and grids.
std::string_view positionCode(Position position);

}  // namespace quendara
