#pragma once

// The honours screens the career portal opens: the medal count in the grand
// final week, the finals' "Awards" task and the ladder's legend.

#include "career/tasks/AwardsTasks.h"

class QWidget;

namespace quendara {

MedalCountScreen medalCountScreen();
// Shows this season's awards; never counts a step.
UserForm awardsScreen();

// The task table with the medal count form and the awards screen.
WeekTaskTable withAwardsScreens(WeekTaskTable taskTable);

void openLadderAbbreviations(QWidget* parent);

}  // namespace quendara
