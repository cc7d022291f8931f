#pragma once

// Runs with the ball, and the tackle that may stop them: the runner
// breaks away, is caught holding the ball (a free kick against him), or is
// wrapped up (a ball-up).

#include "match/engine/Contest.h"

namespace quendara {

NextContest run(MatchContext& ctx, Side side);

// Who tackles: a side drawn at random (0), team 1 (1) or team 2 (2).
enum class TackleMode : int { Either = 0, Team1 = 1, Team2 = 2 };

// The best tackler of the side among its players in the ball's zone is
// credited with a tackle and becomes the side's event player; when the draw
// passes over everyone the event player is left empty (-1) and nobody is
// credited.
void getTackle(MatchContext& ctx, TackleMode mode);

}  // namespace quendara
