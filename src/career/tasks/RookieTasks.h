#pragma once

// The season's rookie crop (a job of the first Season week) and the weekly
// scouting of it (the "Scout Players" task of Season and Finals weeks).

#include "career/week/WeekTaskTable.h"
#include "development/generation/RookieCrop.h"
#include "market/Scouting.h"

namespace quendara {

// The crop of the running career; addToDatabase only for developer tools.
RookieCropRequest rookieCropRequest(const WeekContext& context, bool addToDatabase);
// The running week as scouting sees it.
ScoutingWeek scoutingWeek(const WeekContext& context);

// Job::GenerateRooks and the computer's half of Task::ScoutPlayers.
void addRookieTasks(WeekTaskTable& taskTable);

}  // namespace quendara
