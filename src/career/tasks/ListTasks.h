#pragma once

// The year end's retirements, the computer clubs' veteran nominations at
// the start of the Break and their leadership review, as the week driver
// runs them with no window.

#include "career/week/WeekTaskTable.h"

namespace quendara {

void addListTasks(WeekTaskTable& taskTable);

}  // namespace quendara
