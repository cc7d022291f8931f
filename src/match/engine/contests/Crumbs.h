#pragma once

// Contests for a ball on the ground: one side's gather after its ruckman's
// tap or a team-mate's handball, and the loose ball both sides go for.

#include "match/engine/Contest.h"

namespace quendara {

struct MatchContext;
struct PlayerRecord;
struct MatchState;

// The crumb rating: clearance work for the first gather after a ball-up,
// crumbing (after aggression) otherwise.
double crumbRating(const MatchState& s, const PlayerRecord& p);

// The side's players in the ball's zone go for the ball; the best takes
// possession, or the ball is locked up when nobody can gather it.
NextContest crumbsSide(MatchContext& ctx, Side side);

// Both sides go for a loose ball: a tackle may be laid; when the leading
// side's best crumber is below crumbContestLimit it is a ball-up, otherwise
// the leading side (team 1 on equal values) takes possession.
NextContest crumbs(MatchContext& ctx, Side);

}  // namespace quendara
