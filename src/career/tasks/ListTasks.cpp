#include "career/tasks/ListTasks.h"

#include "career/lists/Leadership.h"
#include "career/lists/ListManagement.h"
#include "career/lists/Retirements.h"

namespace quendara {

void addListTasks(WeekTaskTable& plugins) {
    plugins.jobs[Job::Retirements] = [](WeekContext& ctx) { retirePlayers(ctx, {}); };
    plugins.jobs[Job::VetAll] = ai_vetAll;
    plugins.tasks[Task::SelectLeadership].computer = ai_leaderAll;
}

}  // namespace quendara
