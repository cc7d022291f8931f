#pragma once

// The game's week tasks for a career played without windows: the game folders
// tests and benchmarks build have no ground outline (the forms draw it from
// a picture), so the week's rounds are played on an oval.

#include "career/round/MatchRound.h"
#include "career/tasks/GameTasks.h"
#include "stats/ArchivedPlayers.h"
#include "support/MatchFixtures.h"

namespace quendara::test {

inline WeekTaskTable gameTasksWithOvalRounds() {
    WeekTaskTable p = gameTasks();
    p.tasks[Task::PlayWeeksGames].computer = [](WeekContext& ctx) {
        MatchRound round(ctx, ovalOutline());
        round.load();
        round.playRestHidden();
    };
    return stats::withArchivedPlayers(std::move(p));
}

}  // namespace quendara::test
