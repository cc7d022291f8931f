#include <gtest/gtest.h>

#include <cmath>

#include "BallContestSupport.h"
#include "match/engine/Geometry.h"
#include "match/engine/contests/GoalProbability.h"

namespace quendara {
namespace {

using test::InPlay;

TEST(GoalAttempt, RangeBandsCorridorAndWrongHalf) {
    InPlay m;
    MatchContext& ctx = m.ctx();
    const double mid = m.state.groundWidth / 2.0;  // corridor: 55 < y <= 110
    // kickMax 45: near+15 up to 15 units, near up to 30, far up to 45; goal sense 55 adds 0, the bonus 6
    struct Case {
        double x, y;
        int expected;
    };
    const Case cases[] = {
        {12, mid + 9, 70 + 15 + 6},  // exactly 15 out
        {12.01, mid + 9, 70 + 6},    //
        {24, mid + 18, 70 + 6},      // exactly 30
        {24.01, mid + 18, 40 + 6},   //
        {36, mid + 27, 40 + 6},      // exactly 45
        {36.01, mid + 27, 0},        // out of range
        {3, 55, 45 + 6},             // off the corridor
        {20, 55, 20 + 6},            //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getGoalAttemptProb(ctx, Side::Team1, c.x, c.y, 45, 55), c.expected) << c.x << "," << c.y;
    }
    // the same shots for team 2 at its own end
    const double L = m.state.groundLength;
    EXPECT_EQ(getGoalAttemptProb(ctx, Side::Team2, L - 12, mid + 9, 45, 55), 91);
    EXPECT_EQ(getGoalAttemptProb(ctx, Side::Team2, L - 36, mid - 27, 45, 55), 46);
    // a carrier in the half his side defends never shoots, whatever his sense
    EXPECT_EQ(getGoalAttemptProb(ctx, Side::Team2, 15, mid, 45, 100), 0);
    EXPECT_EQ(getGoalAttemptProb(ctx, Side::Team1, L - 15, mid, 45, 100), 0);
    // the settings bonus is added to every chance in range
    m.config.shotChanceBonus = 0;
    EXPECT_EQ(getGoalAttemptProb(ctx, Side::Team1, 12, mid + 9, 45, 55), 85);
}

TEST(GoalAttempt, GoalSenseBands) {
    const std::pair<float, int> cases[] = {{1, -25},  {20, -25}, {20.5f, -22}, {30, -22}, {35, -18},
                                           {40, -15}, {45, -10}, {50, -5},     {55, 0},   {60, 3},
                                           {65, 6},   {70, 9},   {75, 12},     {80, 14},  {85, 16},
                                           {90, 18},  {95, 20},  {99.9f, 22},  {100, 25}, {130, 25}};
    for (const auto& [sense, bonus] : cases) EXPECT_EQ(convertGoalSense(sense), bonus) << sense;
}

TEST(GoalChance, LaddersChosenByValueWithTheirOffsets) {
    InPlay m;
    m.config.goalAccGround = 0.01;
    m.config.goalAccSetShot = 0.02;
    EXPECT_DOUBLE_EQ(goalSkillFactor(m.ctx(), 10.0f), 1.0 + 0.01);
    EXPECT_DOUBLE_EQ(goalSkillFactor(m.ctx(), 10.01f), 0.65 + 0.02);
    const std::pair<float, double> internal[] = {{2.0f, 0.5},  {3.0f, 0.5},  {3.05f, 0.55}, {3.1f, 0.55},
                                                 {3.9f, 0.85}, {4.0f, 0.88}, {4.35f, 0.95}, {4.36f, 1.0}};
    for (const auto& [skill, factor] : internal) EXPECT_DOUBLE_EQ(getGoalSkillFactorInternal(skill), factor) << skill;
    const std::pair<float, double> stored[] = {{11, 0.65}, {30, 0.65}, {31, 0.7},   {80, 1.0},
                                               {85, 1.1},  {90, 1.15}, {90.5f, 1.2}};
    for (const auto& [skill, factor] : stored) EXPECT_DOUBLE_EQ(getGoalSkillFactor(skill), factor) << skill;
}

TEST(GoalChance, WorkedValuesOfTheFormula) {
    InPlay m;
    const MatchState& s = m.state;
    EXPECT_NEAR(goalChanceFormula(s, 1, 20, 0, 50), 90.1, 0.05);
    EXPECT_NEAR(goalChanceFormula(s, 1, 40, 30, 50), 64.4, 0.05);
    EXPECT_NEAR(goalChanceFormula(s, 1, 50, 60, 50), 46.1, 0.05);
    // 30 out on the line of the goal centre: dy counts as 1
    const double mid = s.groundWidth / 2.0;
    const double d = getActualDis(0, mid, 30, mid);
    const double a = getAngle(0, mid, 30, mid);
    EXPECT_NEAR(d, 30.017, 0.001);
    EXPECT_NEAR(a, 1.91, 0.01);
    EXPECT_NEAR(goalChanceFormula(s, 1, d, a, 50), 82.9, 0.05);
    EXPECT_DOUBLE_EQ(goalChanceFormula(s, 0.5, 20, 0, 50), goalChanceFormula(s, 1, 20, 0, 50) / 2);
}

TEST(GoalChance, FallingShortNearTheLimitOfTheRange) {
    InPlay m;
    MatchContext& ctx = m.ctx();
    // exactly kickMax - 10: no draw is made
    EXPECT_TRUE(getGoalProb(ctx, 3.5f, 40, 0, 50).has_value());
    // 41 out with kickMax 50: short on draws below 9
    m.draws.of(8, 16);
    EXPECT_FALSE(getGoalProb(ctx, 3.5f, 41, 0, 50).has_value());
    m.draws.of(9, 16);
    EXPECT_TRUE(getGoalProb(ctx, 3.5f, 41, 0, 50).has_value());
    // at the limit or beyond it never falls short
    m.draws.of(1, 16);
    EXPECT_TRUE(getGoalProb(ctx, 3.5f, 50, 0, 50).has_value());
    EXPECT_TRUE(ctx.random.scriptEmpty());
}

TEST(ShotOutcome, DrawsAgainstTheChance) {
    const auto outcomes = [](std::optional<double> p) {
        std::string s;
        for (int r = 1; r <= 100; ++r) {
            switch (shotOutcome(p, r)) {
            case ShotOutcome::Goal: s += 'G'; break;
            case ShotOutcome::Behind: s += 'B'; break;
            case ShotOutcome::OutOnTheFull: s += 'O'; break;
            case ShotOutcome::Short: s += 'S'; break;
            }
        }
        return s;
    };
    EXPECT_EQ(outcomes(40.0), std::string(39, 'G') + std::string(56, 'B') + std::string(5, 'O'));
    EXPECT_EQ(outcomes(100.0), std::string(99, 'G') + "O");
    EXPECT_EQ(outcomes(150.0), std::string(100, 'G'));
    EXPECT_EQ(outcomes(1.5), "G" + std::string(99, 'O'));
    EXPECT_EQ(outcomes(2.0), "G" + std::string(99, 'O'));
    EXPECT_EQ(outcomes(-3.0), std::string(100, 'B'));
    EXPECT_EQ(outcomes(std::nullopt), std::string(100, 'S'));
    // a chance of exactly 0 scores no goal: every shot is a behind, as below 0
    EXPECT_EQ(outcomes(0.0), std::string(100, 'B'));
}

TEST(GoalChance, AnOffsetThatCancelsTheLadderGivesNoGoal) {
    InPlay m;
    m.config.goalAccGround = -0.88;  // skill 4.0 on the internal ladder
    const std::optional<double> p = getGoalProb(m.ctx(), 4.0f, 20, 0, 50);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(*p, 0.0, 1e-12);
    for (int r = 1; r <= 100; ++r) EXPECT_NE(shotOutcome(p, r), ShotOutcome::Goal);
}

}  // namespace
}  // namespace quendara
