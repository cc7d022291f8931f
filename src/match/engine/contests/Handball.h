#pragma once

// A handball by the player in possession: a short move of the ball, then a
// good one finds a team-mate (the side's receiving crumb) and a poor one
// spills into a loose-ball contest.

#include "match/engine/Contest.h"

namespace quendara {

// From a mark or free kick when the state's disposalFromMark is -1.
NextContest handball(MatchContext& ctx, Side side);

}  // namespace quendara
