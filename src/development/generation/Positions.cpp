#include "development/generation/Positions.h"

#include "data/Position.h"

namespace quendara {

// The zones list the positions in the same order.
static_assert(static_cast<int>(Zone::FF) == static_cast<int>(Position::ForwardFifty));

int zoneOfPosition(std::string_view position) {
    const auto p = parsePosition(position);
    return p ? static_cast<int>(*p) : -1;
}

}  // namespace quendara
