/*
 * Words a trade item for display and tells whether a trade side holds a player rather than picks
 * alone.
 */
#include "market/TradeItem.h"

#include <algorithm>

namespace quendara {

std::string TradeItem::text() const {
    if (isPlayer()) return name;
    return "(Draft Pick) Round: " + std::to_string(round) + " Year: " + std::to_string(year);
}

bool hasPlayer(const TradeSide& side) {
    return std::any_of(side.begin(), side.end(), [](const TradeItem& i) { return i.isPlayer(); });
}

}  // namespace quendara
