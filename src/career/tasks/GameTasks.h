#pragma once

// The one list of what a career's week holds: each part of the game adds
// its tasks and jobs, and right after them the user's halves the program's
// forms give. Crazy sim, the tests and the benchmarks play the same list
// with the forms left out.

#include <functional>

#include "career/tasks/HonourTasks.h"
#include "career/tasks/SeasonEndTasks.h"
#include "career/week/WeekTaskTable.h"

namespace quendara {

// Adds one part's forms to the table: the user's halves of its tasks and
// the screens of its jobs.
using AddTaskForms = std::function<void(WeekTaskTable&)>;

// What the program's forms add to the week; left empty, every task runs its
// computer half only and every job runs unseen.
struct TaskScreens {
    WinnerScreens winners;
    HonourScreens honours;
    AddTaskForms reserves;
    AddTaskForms training;
    AddTaskForms trade;
    AddTaskForms contracts;
    AddTaskForms lists;
    AddTaskForms drafts;
    AddTaskForms awards;
};

WeekTaskTable gameTasks(const TaskScreens& screens = {});

}  // namespace quendara
