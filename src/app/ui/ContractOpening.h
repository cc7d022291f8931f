#pragma once

#include "career/WeekPlugins.h"
#include "data/ui/PlayerScreen.h"

namespace quendara {

// The user's half of "Player Contracts": the contracts form, shown modally.
WeekPlugins withContractsForm(WeekPlugins plugins, PlayerScreen playerScreen = {});

}  // namespace quendara
