#pragma once

// What the contests of open play take from the direct opponent and the
// goal: the defence values of the player facing a contestant and the goal
// chances of a shot.

#include "match/engine/MatchContext.h"

namespace quendara::play {

// The defence of the player facing the side's entry (entry -1: nobody);
// the contests multiply the attacker's value by it.
double airDefence(MatchContext& ctx, Side side, int entry);
double oneOnOneDefence(MatchContext& ctx, Side side, int entry);
double groundDefence(MatchContext& ctx, Side side, int entry);

// Percent chance that the carrier elects to shoot from the ball's place.
int goalAttemptChance(MatchContext& ctx, Side side, double x, double y, const PlayerRecord& p);
// Percent chance of a goal from a set shot, or -1 when the kick falls short.
double setShotGoalChance(MatchContext& ctx, const PlayerRecord& p, double distance, double angle);

enum class ShotResult { Short, Goal, OutOnTheFull, Behind };
// The outcome of a shot with goal chance P on a draw r of 1..100.
ShotResult shotResult(double chance, int r);

}  // namespace quendara::play
