#include "app/GamePlugins.h"

#include "career/WeekManagement.h"
#include "career/TrainingPlugins.h"

namespace quendara {

WeekPlugins gamePlugins() {
    WeekPlugins plugins = corePlugins();
    // Each part of the game adds its own entries here, one call per part.
    addWeekManagementPlugins(plugins);
    addTrainingPlugins(plugins);
    return plugins;
}

}  // namespace quendara
