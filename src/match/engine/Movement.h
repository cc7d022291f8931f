#pragma once

// Moving the field: each slot of both sides steps one zone at a time
// toward the ball or away from it by the players' zone-presence percentages,
// and pays for it in fitness.

#include "match/engine/Side.h"

namespace quendara {

struct MatchContext;
struct PlayerRecord;

// A player who runs tires by (0.02 - health) x F while his fitness is at
// least 0.52.
void fatigueStep(PlayerRecord& p, double factor);
// A player who stays recovers by his health, up to 1.
void restStep(PlayerRecord& p);

// A player's percentage for a ground zone (1..5): element z for team 1,
// element 6 - z for team 2, since each side counts from its own attack.
int areaFor(const PlayerRecord& p, Side side, int groundZone);

// The whole field moves (possessions on even events, the zone search).
void playerMove(MatchContext& ctx);
// Only the centre slots of both sides move toward the ball, at no cost.
void playerMoveMid(MatchContext& ctx);
// Every slot back to its home zone (quarter start, after scores, set-up).
void playerRe(MatchContext& ctx);

}  // namespace quendara
