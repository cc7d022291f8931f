#pragma once

// A player's game-by-game statistics screen, which the statistics browser
// owns. The forms that show a player (selection, market, lists) sit below
// the browser, so the program hands them the opener; a form given none
// shows no statistics button.

#include <functional>
#include <string>

class QPushButton;
class QWidget;

namespace quendara {

using PlayerScreen = std::function<void(const std::string& club, const std::string& player, QWidget* parent)>;

// The statistics button ("imgStats") beside a shown player.
QPushButton* playerStatsButton(QWidget* parent);

}  // namespace quendara
