#include "app/GamePlugins.h"

#include "career/RoundPlugins.h"

namespace quendara {

WeekPlugins gamePlugins() {
    WeekPlugins plugins = corePlugins();
    // Each part of the game adds its own entries here, one call per part.
    addRoundPlugins(plugins);
    return plugins;
}

}  // namespace quendara
