#pragma once

// The forms of the week's tasks as the game shows them: the user's halves
// of the tasks (training, trade, contracts, lists, drafts, reserves,
// awards) and the screens of the season's jobs (the tribunal, the
// congratulations of the cup and the premiership, the user's club champion
// count and every club's champion).

#include "career/tasks/GameTasks.h"
#include "data/ui/PlayerScreen.h"

namespace quendara {

// `playerScreen` shows a player's game-by-game statistics from a form.
TaskScreens gameTaskScreens(const PlayerScreen& playerScreen = {});

}  // namespace quendara
