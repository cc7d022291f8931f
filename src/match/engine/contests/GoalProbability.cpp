/*
 * Works out whether a player should try for goal and how the shot ends. The attempt chance depends
 * on distance, angle zone and goal sense. For the shot itself, getGoalProb turns skill, distance
 * and angle into a chance, or into nothing for a kick that falls short, and shotOutcome sets that
 * against a draw.
 */
#include "match/engine/contests/GoalProbability.h"

#include <cmath>

#include "match/engine/Geometry.h"
#include "match/engine/MatchContext.h"

namespace quendara {

int getGoalAttemptProb(const MatchContext& ctx, Side side, double xPos, double yPos, float kickMax, float gSense) {
    const MatchState& s = ctx.state;
    const double midY = s.groundWidth / 2.0;
    // The nearer goal; a carrier who does not attack it is out of range.
    const Side attacker = xPos < s.groundLength / 2.0 ? Side::Team1 : Side::Team2;
    const double goalX = attacker == Side::Team1 ? 0.0 : static_cast<double>(s.groundLength);
    double d = getActualDis(goalX, midY, xPos, yPos);
    if (side != attacker) d = 200;

    int far = 20;
    int near = 45;
    // The middle third across the ground gets the higher chances: at a width of 150, y above 50
    // and up to 100.
    if (s.groundWidth / 3.0 < yPos && yPos <= s.groundWidth * 2.0 / 3.0) {
        far = 40;
        near = 70;
    }
    const float df = static_cast<float>(d);
    int chance = 0;
    // Bands are thirds of the kicking range. With kickMax 60, a distance of 35 in the middle third
    // gives 70; a goal sense of 62 adds 6, making 76 before the bonus.
    if (kickMax / 3.0f >= df) {
        chance = near + 15;
    } else if (kickMax * 2.0f / 3.0f >= df) {
        chance = near;
    } else if (kickMax >= df) {
        chance = far;
    } else {
        return 0;
    }
    // Not clamped: 20 from far out with a goal sense of 20 gives -5 before the bonus.
    return chance + convertGoalSense(gSense) + ctx.settings.shotChanceBonus;
}

int convertGoalSense(float g) {
    struct Band {
        float upTo;
        int bonus;
    };
    static constexpr Band kBands[] = {{20, -25}, {30, -22}, {35, -18}, {40, -15}, {45, -10}, {50, -5}, {55, 0}, {60, 3},
                                      {65, 6},   {70, 9},   {75, 12},  {80, 14},  {85, 16},  {90, 18}, {95, 20}};
    // The first bound that fits wins, so the bands must stay in ascending order. Bounds are
    // inclusive: 55 gives 0, 55.5 gives 3.
    for (const Band& b : kBands) {
        if (g <= b.upTo) return b.bonus;
    }
    return g < 100 ? 22 : 25;
}

double getGoalSkillFactor(float skill) {
    // Bounds and factors are paired by index, so both arrays must change together.
    static constexpr float kBounds[] = {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
    static constexpr double kFactors[] = {0.65, 0.7, 0.72, 0.75, 0.77, 0.8, 0.82, 0.85, 0.9, 0.95, 1.0, 1.1, 1.15};
    for (std::size_t i = 0; i < std::size(kBounds); ++i) {
        if (skill <= kBounds[i]) return kFactors[i];
    }
    return 1.2;
}

double getGoalSkillFactorInternal(float skill) {
    static constexpr float kBounds[] = {3.0f, 3.1f, 3.2f, 3.3f, 3.4f, 3.5f, 3.6f, 3.7f, 3.8f, 3.9f, 4.0f, 4.2f, 4.35f};
    static constexpr double kFactors[] = {0.5, 0.55, 0.6, 0.62, 0.65, 0.7, 0.72, 0.75, 0.8, 0.85, 0.88, 0.9, 0.95};
    for (std::size_t i = 0; i < std::size(kBounds); ++i) {
        if (skill <= kBounds[i]) return kFactors[i];
    }
    return 1.0;
}

double goalSkillFactor(const MatchContext& ctx, float pSkill) {
    // The size of the skill tells its scale: above 10 the wide table applies, otherwise the narrow
    // one around 3 to 4.35.
    if (pSkill > 10) return getGoalSkillFactor(pSkill) + ctx.settings.goalAccSetShot;
    return getGoalSkillFactorInternal(pSkill) + ctx.settings.goalAccGround;
}

double goalChanceFormula(const MatchState& s, double factor, double d, double a, float aKickMax) {
    const double kickBase = s.goalKickBase * s.goalKickBase + 2.0 * aKickMax;
    // The power is narrowed to float before pow; dropping that would slightly change the results.
    const double distance = (s.goalDistWeight / (s.goalDistDamp + a)) *
                            ((s.goalDistBase * s.goalDistBase + d * d) / kickBase) *
                            std::pow(d, static_cast<double>(static_cast<float>(s.goalDistPower)));
    return factor * (100.0 - s.goalAngleWeight * a / (s.goalAngleDamp + d) - distance);
}

std::optional<double> getGoalProb(MatchContext& ctx, float pSkill, double akDis, double aAngle, float aKickMax) {
    const double factor = goalSkillFactor(ctx, pSkill);
    if (static_cast<float>(akDis) > aKickMax - 10.0f) {
        const int r = ctx.random.random(16, 1);
        if (r < aKickMax - akDis) return std::nullopt;
    }
    return goalChanceFormula(ctx.state, factor, akDis, aAngle, aKickMax);
}

ShotOutcome shotOutcome(std::optional<double> p, int r) {
    if (!p) return ShotOutcome::Short;
    const double chance = *p;
    if (chance > r) return ShotOutcome::Goal;
    // Reached only when the goal was missed. At a chance of 50, draws above 96 go out on the full;
    // at 20, those above 90. The test for a positive chance keeps zero out of the division.
    if (chance > 0 && r > 100.0 - (1.0 / chance) * 200.0) return ShotOutcome::OutOnTheFull;
    return ShotOutcome::Behind;
}

}  // namespace quendara
