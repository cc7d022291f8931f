/*
 * Plays the week's remaining matches through MatchRound without a window, reports the progress to
 * the observer, and registers this as the computer half of the task.
 */
#include "career/round/RoundTasks.h"

#include "career/round/MatchRound.h"

namespace quendara {

void playRoundHidden(WeekContext& ctx) {
    MatchRound round(ctx);
    round.load();
    const int total = round.rowCount();
    ctx.observer.status("Simulating Games", 0);
    round.playRestHidden([&] {
        // An empty round would divide by zero. The division drops fractions: 3 of 8 matches show
        // 37.
        if (total > 0) ctx.observer.status("Simulating Games", 100 * round.matchesPlayed() / total);
        return true;
    });
    ctx.observer.status("Simulating Games", 100);
    ctx.observer.hideStatus();
}

void addRoundTasks(WeekTaskTable& taskTable) { taskTable.tasks[Task::PlayWeeksGames].computer = playRoundHidden; }

}  // namespace quendara
