#pragma once

// Possession after a mark, a free kick or a kick-out: a set shot at goal,
// or the ball held or played on and disposed of. The set shot itself ends
// in a goal, a behind, a kick out on the full or one that falls short.

#include "match/engine/Contest.h"

namespace quendara {

NextContest hasBallMark(MatchContext& ctx, Side side);
NextContest goalOnMark(MatchContext& ctx, Side side);

}  // namespace quendara
