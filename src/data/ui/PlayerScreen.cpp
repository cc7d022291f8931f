/*
 * Builds the statistics button hidden, so it stays unseen until a form explicitly shows it.
 */
#include "data/ui/PlayerScreen.h"

#include <QPushButton>

namespace quendara {

QPushButton* playerStatsButton(QWidget* parent) {
    auto* b = new QPushButton("Stats", parent);
    b->setObjectName("imgStats");
    b->setToolTip("The player's game by game statistics");
    b->hide();
    return b;
}

}  // namespace quendara
