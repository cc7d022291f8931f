#pragma once

// Defensive aggression: 50 neutral; tighter defends the direct opponent
// harder and wins the ball worse, looser the reverse. The contests read the
// six adjusted copies, which only calcAgression writes.

#include <string_view>

#include "match/engine/Side.h"

namespace quendara {

struct MatchState;
struct PlayerRecord;
struct TeamState;

// The six adjusted values from the plain ratings, the player's aggression
// and the position group named (its position name, "Inter" for the bench).
// Only centre, back, back-fifty and ruck players are adjusted.
void calcAgression(PlayerRecord& p, std::string_view posSelected);
// The same for the side's first entry of that name; nothing when none.
void calcAgression(TeamState& team, std::string_view nameSelected, std::string_view posSelected);

// The aggression to play against an opponent of this strength (30..100).
double getCrumbAgg(float aCrumb);

// The side's defenders (centre, back, back fifty, ruck) set from the
// strength of the opponents they face, and adjusted at once.
void setDefaultAggOpp(MatchState& s, Side side);

// Every entry of the side back to its default aggression; the adjusted
// values stay as they are until calcAgression next runs.
void setAllDefaultAggression(TeamState& team);

}  // namespace quendara
