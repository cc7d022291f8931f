/*
 * Enters the retirements and the veteran nominations as jobs and the leadership review as a
 * computer half, with retirements run on default options.
 */
#include "career/tasks/ListTasks.h"

#include "career/lists/Leadership.h"
#include "career/lists/ListManagement.h"
#include "career/lists/Retirements.h"

namespace quendara {

void addListTasks(WeekTaskTable& taskTable) {
    taskTable.jobs[Job::Retirements] = [](WeekContext& ctx) { retirePlayers(ctx, {}); };
    taskTable.jobs[Job::VetAll] = ai_vetAll;
    taskTable.tasks[Task::SelectLeadership].computer = ai_leaderAll;
}

}  // namespace quendara
