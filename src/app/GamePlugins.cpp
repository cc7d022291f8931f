#include "app/GamePlugins.h"

#include "app/TradePlugins.h"

namespace quendara {

WeekPlugins gamePlugins() {
    WeekPlugins plugins = corePlugins();
    // Each part of the game adds its own entries here, one call per part.
    addTradePlugins(plugins);
    return plugins;
}

}  // namespace quendara
