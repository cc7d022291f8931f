#pragma once

// The week's training as the career runs it: every "Training" task and
// every injury week runs the computer clubs' training, which in weeks
// without training only counts injuries down.

#include "career/week/WeekTaskTable.h"
#include "development/TrainingWeek.h"

namespace quendara {

// The training's view of the career's week.
TrainingWeek trainingWeekOf(const WeekContext& context);

void addTrainingTasks(WeekTaskTable& taskTable);

}  // namespace quendara
