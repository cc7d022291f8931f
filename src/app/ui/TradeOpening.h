#pragma once

#include "career/WeekPlugins.h"
#include "data/ui/PlayerScreen.h"

namespace quendara {

// The user's half of "Trade Week": the trade form, shown modally; the step
// counts only when he ended the week and it was stored.
WeekPlugins withTradeForm(WeekPlugins plugins, PlayerScreen playerScreen = {});

}  // namespace quendara
