#include "app/GamePlugins.h"

#include "career/WeeklyDevelopment.h"

namespace quendara {

WeekPlugins gamePlugins() {
    WeekPlugins plugins = corePlugins();
    // Each part of the game adds its own entries here, one call per part.
    addDevelopmentPlugins(plugins);
    return plugins;
}

}  // namespace quendara
