#pragma once

// A free kick to a side: the winner among its players in the ball's zone,
// the culprit among the other side's (or the player who kicked the ball out
// on the full), and the ball to the winner as from a mark.

#include "match/engine/Contest.h"

namespace quendara {

// The side is the one awarded the free kick.
NextContest freeKick(MatchContext& ctx, Side awarded);

}  // namespace quendara
