#pragma once

#include "career/WeekPlugins.h"

namespace quendara {

// The career's weeks as the whole game plays them: the core jobs and tasks,
// and what each part of the game adds to them.
WeekPlugins gamePlugins();

}  // namespace quendara
