#pragma once

// The forms the season's jobs open in the game: the tribunal, the
// congratulations of the cup and the premiership, the user's club champion
// count and every club's champion.

#include "career/tasks/GameTasks.h"

namespace quendara {

SeasonScreens seasonScreens();

}  // namespace quendara
