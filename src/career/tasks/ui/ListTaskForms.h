#pragma once

// The user's halves of the lists: the retirements screen at the year end,
// the leadership group in the Break, and the list management screen the
// portal links to.

#include <functional>
#include <string>

#include "career/week/WeekTaskTable.h"
#include "data/ui/PlayerScreen.h"

class QWidget;

namespace quendara {

// The retirements job with its screen (not under crazy sim) and the user's
// half of "Select Leadership".
WeekTaskTable withListForms(WeekTaskTable taskTable, PlayerScreen playerScreen = {});

// "List Management" (Form1), modal over `parent`.
void openListManagement(CareerState& state, QWidget* parent);

}  // namespace quendara
