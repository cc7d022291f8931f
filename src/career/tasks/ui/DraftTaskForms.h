#pragma once

#include "career/week/WeekTaskTable.h"
#include "data/ui/PlayerScreen.h"

namespace quendara {

// The user's halves of "National Draft", "Preseason Draft" and "Rookie
// Draft": the draft form, shown modally; the step counts only when the
// finished draft was stored.
WeekTaskTable withDraftForms(WeekTaskTable taskTable, PlayerScreen playerScreen = {});

}  // namespace quendara
