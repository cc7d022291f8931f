#include "app/GamePlugins.h"

#include "career/RookiePlugins.h"

namespace quendara {

WeekPlugins gamePlugins() {
    WeekPlugins plugins = corePlugins();
    // Each part of the game adds its own entries here, one call per part.
    addRookiePlugins(plugins);
    return plugins;
}

}  // namespace quendara
