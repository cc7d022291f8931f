#pragma once

// The home-and-away ladder of seasonData.mdb's LadderNormal: the one order
// every reader uses, each club's place after the last round, and what the
// portal's two ladder grids show.

#include <string>
#include <string_view>
#include <vector>

#include "career/PanelTable.h"

namespace quendara {

class Database;

// Points, then percentage, then club name: the grids, the finals draw, the
// mood and the coach score all see the same ladder.
inline constexpr std::string_view kLadderOrderBy = "Points DESC, Percentage DESC, TeamName";

// The clubs top first.
std::vector<std::string> ladderClubs(Database& seasonData);

// LastRound = each club's place (1 = top) as the ladder stands now.
void storeLadder(Database& seasonData);

// The standard ladder (Pos, Team, P, W, L, D, F, A, %, P, LR) or the
// advanced one (Pos, Team, 8W .. AL). The percentage shows one decimal; LR
// is the place before the last round played, "-" until two rounds have
// results and in Season round 1. An empty ladder is the single line "No
// data for this round".
PanelTable ladderPanel(Database& seasonData, bool advanced, bool firstRound);

}  // namespace quendara
