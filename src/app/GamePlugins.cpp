#include "app/GamePlugins.h"

namespace quendara {

WeekPlugins gamePlugins() {
    WeekPlugins plugins = corePlugins();
    // Each part of the game adds its own entries here, one call per part.
    return plugins;
}

}  // namespace quendara
