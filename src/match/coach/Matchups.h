#pragma once

// The match-up step: a centre, back, back-fifty or ruck player whose
// key-position status differs from the opponent he faces is exchanged with
// a team-mate who suits that opponent better.

#include <array>

#include "match/coach/CoachSwaps.h"
#include "match/engine/Side.h"

namespace quendara {

struct MatchState;

// Points for the gap d between two overall ratings: best when level.
int ratingGapPoints(double d);

inline constexpr int kMatchupLock = 8;

// locks[side] per entry. Every run lowers both sides' locks; players
// exchanged in the run are locked for kMatchupLock runs.
void z_Matchups(MatchState& s, Side side, std::array<MoveLocks, 2>& locks);

}  // namespace quendara
