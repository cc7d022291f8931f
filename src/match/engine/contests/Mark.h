#pragma once

// The marking contest of a kick that landed in play: the umpire may pay a
// free kick; otherwise each side's best player in the ball's zone goes for
// the mark, and the better side marks or spills it.

#include "match/engine/Contest.h"

namespace quendara {

// The side is the kicking side.
NextContest markContest(MatchContext& ctx, Side kicking);

}  // namespace quendara
