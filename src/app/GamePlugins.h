#pragma once

#include "career/HonourPlugins.h"
#include "career/SeasonEndPlugins.h"
#include "career/WeekPlugins.h"

namespace quendara {

// The screens the season's jobs open; left empty, the jobs run unseen.
struct SeasonScreens {
    WinnerScreens winners;
    HonourScreens honours;
};

// The career's weeks as the whole game plays them: the core jobs and tasks,
// and what each part of the game adds to them.
WeekPlugins gamePlugins(const SeasonScreens& screens = {});

}  // namespace quendara
