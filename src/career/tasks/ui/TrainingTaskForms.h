#pragma once

// The user's half of the week's "Training" task: the Training screen,
// opened modally when the computer's training left his club to it.

#include <filesystem>

#include "career/week/WeekTaskTable.h"

namespace quendara {

UserForm trainingScreen();

// The task table with the Training screen as the user's half of the task.
WeekTaskTable withTrainingScreen(WeekTaskTable taskTable);

}  // namespace quendara
