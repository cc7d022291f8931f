#pragma once

// The reserves round and the weekly team management as the career's weeks
// run them: the "Reserves" task's computer half, the team-management job
// and the developer button "Player Mood". The reserves screen adds the
// task's user half from the forms (ReservesScreen.h).

#include <map>
#include <string>

#include "career/round/ReservesRound.h"
#include "career/week/TeamManagement.h"
#include "career/week/WeekTaskTable.h"

namespace quendara {

ReservesWeek reservesWeek(const WeekContext& context);
TeamManagementWeek teamManagementWeek(const WeekContext& context);

// Each player's mood by the alternative model, worked out in memory only;
// returns how many players stand at each mood.
std::map<int, int> playerMoodCheck(const WeekContext& context);

// The weekly development for one run of the job, made from its context.
using ClubDevelopmentFor = std::function<ClubDevelopment(WeekContext&)>;

// `develop` gives the weekly development, run for every club inside the
// team management's transaction.
void addWeekManagementTasks(WeekTaskTable& taskTable, ClubDevelopmentFor develop = {});

}  // namespace quendara
