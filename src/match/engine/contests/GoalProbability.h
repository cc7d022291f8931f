#pragma once

// Whether a carrier shoots, and how likely a shot is to score, from the
// distance and angle to goal and the shooter's accuracy and range.

#include <optional>

#include "match/engine/Side.h"

namespace quendara {

struct MatchContext;
struct MatchState;

// Percent chance that a carrier at (xPos, yPos) shoots; 0 when the goal he
// attacks is out of his range (or he stands in the other half). Callers
// shoot when random(100, 1) is below it.
int getGoalAttemptProb(const MatchContext& ctx, Side side, double xPos, double yPos, float kickMax, float gSense);

int convertGoalSense(float gSense);
// The accuracy ladders: the stored scale (above 10) and the internal one.
double getGoalSkillFactor(float skill);
double getGoalSkillFactorInternal(float skill);
// The ladder that fits the value, plus its settings offset.
double goalSkillFactor(const MatchContext& ctx, float pSkill);

// The percent chance of a goal (may lie below 0 or above 100), or nothing
// when the kick falls short (a draw of 1..16 near the limit of his range).
std::optional<double> getGoalProb(MatchContext& ctx, float pSkill, double akDis, double aAngle, float aKickMax);
// The formula alone, with the match's tuning values.
double goalChanceFormula(const MatchState& s, double factor, double d, double a, float aKickMax);

enum class ShotOutcome { Short, Goal, Behind, OutOnTheFull };

// The outcome of a shot with goal chance p (nothing: it falls short) for a
// draw r of 1..100. A chance of 0 or less scores no goal and every such
// shot is a behind: only a positive chance can send a kick out on the full.
ShotOutcome shotOutcome(std::optional<double> p, int r);

}  // namespace quendara
