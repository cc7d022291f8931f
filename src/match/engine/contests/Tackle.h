#pragma once

// A tackle laid in a contest for the ball: the best tackler of a side among
// its players in the ball's zone is credited.

#include <optional>

#include "match/engine/Side.h"

namespace quendara {

struct MatchContext;

// The tackling side is given, or drawn (nothing) with equal chance. The
// tackler becomes his side's event player; when every candidate is passed
// over (the ruckman skips one draw in three) the side's event player is -1
// and nobody is credited. Returns the tackler, invalid when none.
PlayerRef getTackle(MatchContext& ctx, std::optional<Side> tacklingSide);

}  // namespace quendara
