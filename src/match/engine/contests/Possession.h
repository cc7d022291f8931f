#pragma once

// A player with the ball in open play: the possession takes its seconds,
// the field moves on every second event, the first carrier after a
// stoppage is credited the clearance, and the carrier shoots or chooses a
// disposal by his tendencies.

#include "match/engine/Contest.h"

namespace quendara {

struct MatchContext;
struct PlayerRecord;

// The carrier's choice on a draw r of 1..100: short kick up to his
// short-kick share, long kick up to short + long, run up to short + long +
// run, a handball above (the handball takes what the other three leave).
ContestId disposalChoice(const PlayerRecord& carrier, int r);

// The side's event player has the ball in general play.
NextContest hasBallRun(MatchContext& ctx, Side side);

}  // namespace quendara
