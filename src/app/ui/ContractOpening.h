#pragma once

#include <QWidget>

#include "career/WeekPlugins.h"
#include "data/ui/PlayerScreen.h"

namespace quendara {

class Game;

// The user's half of "Player Contracts": the contracts form, shown modally.
WeekPlugins withContractsForm(WeekPlugins plugins, PlayerScreen playerScreen = {});

// The portal's "Finances" and "Re-sign Summary" links.
void openFinances(Game& game, QWidget* portal);
void openResignSummary(Game& game, QWidget* portal);

}  // namespace quendara
