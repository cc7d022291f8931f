#pragma once

#include "career/week/WeekTaskTable.h"
#include "data/ui/PlayerScreen.h"

namespace quendara {

// The user's half of "Trade Week": the trade form, shown modally; the step
// counts only when he ended the week and it was stored.
WeekTaskTable withTradeForm(WeekTaskTable taskTable, PlayerScreen playerScreen = {});

}  // namespace quendara
