#pragma once

// What the portal's two ladder grids show of seasonData.mdb's LadderNormal,
// in the ladder's one order (LadderOrder.h).

#include <string>
#include <string_view>
#include <vector>

#include "career/fixture/LadderOrder.h"
#include "data/Grid.h"

namespace quendara {

class Database;

// The standard ladder (Pos, Team, P, W, L, D, F, A, %, P, LR) or the
// advanced one (Pos, Team, 8W .. AL). The percentage shows one decimal; LR
// is the place before the last round played, "-" until two rounds have
// results and in Season round 1. An empty ladder is the single line "No
// data for this round".
Grid ladderPanel(Database& seasonData, bool advanced, bool firstRound);

}  // namespace quendara
