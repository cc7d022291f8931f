#pragma once

// Restarts of play: the boundary throw-in, the kick-out after a behind and
// the rushed behind.

#include "match/engine/Contest.h"

namespace quendara {

NextContest boundaryThrow(MatchContext& ctx, Side);
// The side kicks out from the goal it defends.
NextContest kickOut(MatchContext& ctx, Side side);
// The side is the one credited with the behind; the other side kicks out.
NextContest rushedBehind(MatchContext& ctx, Side side);

}  // namespace quendara
