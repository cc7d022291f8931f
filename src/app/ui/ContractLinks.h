#pragma once

// The portal's "Finances" and "Re-sign Summary" links: they read the whole
// game (its settings' salary cap), so they stay with the program.

class QWidget;

namespace quendara {

class Game;

void openFinances(Game& game, QWidget* portal);
void openResignSummary(Game& game, QWidget* portal);

}  // namespace quendara
