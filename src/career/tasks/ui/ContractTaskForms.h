#pragma once

#include "career/week/WeekTaskTable.h"
#include "data/ui/PlayerScreen.h"

namespace quendara {

// The user's half of "Player Contracts": the contracts form, shown modally.
WeekTaskTable withContractsForm(WeekTaskTable taskTable, PlayerScreen playerScreen = {});

}  // namespace quendara
