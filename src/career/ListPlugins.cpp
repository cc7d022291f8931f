/*
 * Puts handlers for three list duties into a WeekPlugins table; the retirement handler adapts
 * retirePlayers by passing an empty second argument.
 */
#include "career/ListPlugins.h"

#include "career/Leadership.h"
#include "career/ListManagement.h"
#include "career/Retirements.h"

namespace quendara {

void addListPlugins(WeekPlugins& plugins) {
    plugins.jobs[Job::Retirements] = [](WeekContext& ctx) { retirePlayers(ctx, {}); };
    plugins.jobs[Job::VetAll] = ai_vetAll;
    plugins.tasks[Task::SelectLeadership].computer = ai_leaderAll;
}

}  // namespace quendara
