#pragma once

// The week's "Play Weeks Games" task as the week driver reaches it.

#include "career/week/WeekTaskTable.h"

namespace quendara {

// Every match of the week still to play, hidden, one after another, each
// stored at its full time (a simulation with no window).
void playRoundHidden(WeekContext& context);

// The task's computer half; the match screen (the user's half) is added by
// the portal's forms.
void addRoundTasks(WeekTaskTable& taskTable);

}  // namespace quendara
