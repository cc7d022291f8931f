#pragma once

// A run with the ball: the runner breaks away, is caught holding the ball
// (a free kick against him), or is wrapped up (a ball-up).

#include "match/engine/Contest.h"

namespace quendara {

NextContest run(MatchContext& ctx, Side side);

}  // namespace quendara
