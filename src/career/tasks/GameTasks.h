#pragma once

#include "career/tasks/HonourTasks.h"
#include "career/tasks/SeasonEndTasks.h"
#include "career/week/WeekTaskTable.h"

namespace quendara {

// The screens the season's jobs open; left empty, the jobs run unseen.
struct SeasonScreens {
    WinnerScreens winners;
    HonourScreens honours;
};

// The career's weeks as the whole game plays them: the core jobs and tasks,
// and what each part of the game adds to them.
WeekTaskTable gameTasks(const SeasonScreens& screens = {});

}  // namespace quendara
