#pragma once

// The two shared lines of a shown match: where the ball is, and how far out
// a set shot is taken from.

#include "match/engine/Side.h"

namespace quendara {

struct MatchContext;

// A neutral line on the ball's whereabouts (none in the home side's forward
// fifty), then the wait. Nothing in a hidden match.
void commentaryPos(MatchContext& ctx);
// A line on the set shot's distance in the colours of the line before it,
// then the wait. Nothing in a hidden match.
void commentaryShot(MatchContext& ctx, Side side);

}  // namespace quendara
