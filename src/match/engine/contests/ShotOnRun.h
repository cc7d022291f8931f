#pragma once

// A shot at goal in general play: the goal chance from the distance and
// angle, the outcome drawn (goal, behind, out on the full, or short) and
// carried out with the score, statistics, confidence and restart.

#include <string>
#include <string_view>

#include "match/engine/Contest.h"

namespace quendara {

struct MatchContext;

// The goals list's line for a goal at the given clock reading.
std::string goalsListText(int quarter, int minutes, int seconds, std::string_view scorer, std::string_view club);

// The side's event player shoots.
NextContest goalOnRun(MatchContext& ctx, Side side);

}  // namespace quendara
