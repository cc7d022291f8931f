#pragma once

// The tribunal of every week and the club champions of the year end, as
// the portal's week driver runs them. Each screen is optional: without it,
// and under a simulation, the job runs unseen.

#include <functional>

#include "career/season/ClubChampionCount.h"
#include "career/week/Tribunal.h"
#include "career/week/WeekTaskTable.h"

namespace quendara {

struct HonourScreens {
    // The round's charges; must leave the hearing heard before it returns.
    std::function<void(WeekContext&, TribunalHearing&)> tribunal;
    // The user's club counted round by round; stores its champion through
    // storeUserChampion before it returns.
    std::function<void(WeekContext&, ClubChampionCount&)> clubChampion;
    // Every club's champion, once all are stored.
    std::function<void(WeekContext&)> clubChampions;
};

// The tribunal check: hears the round just played.
void checkTribunal(WeekContext& ctx, const HonourScreens& screens = {});

// The year's club champions: the user's club on its screen unless a
// simulation runs, then every other club, then the list.
void clubChampionsOfYear(WeekContext& ctx, const HonourScreens& screens = {});

void addHonourTasks(WeekTaskTable& taskTable, HonourScreens screens = {});

}  // namespace quendara
