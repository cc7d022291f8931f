#pragma once

// Kicks by the player in possession: rated against his direct opponent,
// the ball sent toward the goal his side attacks with a sideways spread,
// and handed to the marking contest, a rushed behind, a free kick for a
// kick out on the full, or a boundary throw-in.

#include "match/engine/Contest.h"

namespace quendara {

NextContest shortKick(MatchContext& ctx, Side side);
NextContest longKick(MatchContext& ctx, Side side);

}  // namespace quendara
