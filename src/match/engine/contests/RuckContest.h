#pragma once

// Ball-ups and ruck contests: every stoppage restarts here. Each side's
// ruckman is picked, the tap is won on the two ruck values and fixed bands
// decide whether it is clean, slight or missed, who gathers, whether a free
// kick is paid or whether the ball is bounced again.

#include <optional>

#include "match/engine/Contest.h"

namespace quendara {

struct MatchContext;

// The outcome bands of a missed tap, from ruckHitOutBase R: the favourite
// gathers up to band1, the other side up to band2, free kick to the
// favourite up to band3, to the other side up to band4, above a re-bounce.
struct RuckBands {
    int band1;
    int band2;
    int band3;
    int band4;
};
RuckBands ruckBands(int ruckHitOutBase);

// The side's contesting player and his ruck value (hit-outs x fitness):
// the ruck slot's player when the ball is in that slot's zone, else the
// best of the side's players in the ball's zone (ties to the later).
struct RuckContestant {
    std::optional<int> entry;
    double value = 0.1;
};
RuckContestant getBestRuck(MatchContext& ctx, Side side);

// Who wins the tap on a draw d of 1..100: the side with the higher value
// (team 2 on equal values) wins with chance 1.5 less the weaker value's
// share of the stronger.
Side ruckTapWinner(double t1RuckValue, double t2RuckValue, int d);

// The contest (the side is not used).
NextContest ruck(MatchContext& ctx, Side);

}  // namespace quendara
