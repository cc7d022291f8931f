#pragma once

// The season's jobs of the ladder, the cup and finals winners and the coach
// score, as the portal's week driver runs them.

#include <functional>

#include "career/season/SeasonWinners.h"
#include "career/week/WeekTaskTable.h"

namespace quendara {

// The congratulations screens, filled in by the awards screens; never
// called under crazy sim.
struct WinnerScreens {
    std::function<void(WeekContext&, const StoredResult& cupFinal)> cupWinner;
    std::function<void(WeekContext&, const PremiersNews&)> premiers;
};

void addSeasonEndTasks(WeekTaskTable& taskTable, WinnerScreens screens = {});

// The coach score jobs; each counts once per week however often it runs.
void calcCoachRound(WeekContext& ctx, int round);
void calcCoach(WeekContext& ctx);
void calcCoachFinal(WeekContext& ctx);

}  // namespace quendara
