#include "development/generation/Positions.h"

#include "data/Position.h"

namespace quendara {

// The zones list the positions in the same order.
static_assert(static_cast<int>(Zone::FF) == static_cast<int>(Position::ForwardFifty));

int zoneOfPosition(std::string_view position) { return zoneOfPosition(parsePosition(position)); }

int zoneOfPosition(std::optional<Position> position) { return position ? static_cast<int>(*position) : -1; }

}  // namespace quendara
