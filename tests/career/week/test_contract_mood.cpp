#include <gtest/gtest.h>

#include "career/week/ContractMood.h"
#include "data/Random.h"
#include "support/Draws.h"

using namespace quendara;
using test::pick;

namespace {

MoodWeek seasonRound(int round) { return MoodWeek{SeasonPhase::Season, round, 23, 0}; }

}  // namespace

TEST(ContractMood, WeightFallsWithOverall) {
    const std::pair<int, double> cases[] = {{10, 0.2},  {11, 0},    {30, 0},     {40, -0.1},  {50, -0.3},
                                            {60, -0.5}, {70, -0.7}, {90, -0.75}, {91, -0.85}, {0, 0.2}};
    for (const auto& [overall10, w] : cases) EXPECT_DOUBLE_EQ(getMoodWeight(overall10), w) << overall10;
}

TEST(ContractMood, PendingContractAndLongContractNeedNoDraw) {
    Random none = Random::scripted({});
    MoodWeek week = seasonRound(10);
    EXPECT_EQ(updateMood(3, 50, 1, 40000, 2, 1, "n", week, none), 6);
    EXPECT_EQ(updateMood(3, 50, 3, 40000, 0, 1, "n", week, none), 4);
    // Two years left: a mood of 2 stays, and so does any mood outside the
    // top four or before round 6.
    EXPECT_EQ(updateMood(2, 50, 2, 40000, 0, 1, "n", week, none), 2);
    EXPECT_EQ(updateMood(3, 50, 2, 40000, 0, 5, "n", week, none), 3);
    MoodWeek early = seasonRound(5);
    EXPECT_EQ(updateMood(3, 50, 2, 40000, 0, 1, "n", early, none), 3);
    // Moods 0, 4 and 5 never move.
    for (int mood : {0, 4, 5}) EXPECT_EQ(updateMood(mood, 50, 1, 40000, 0, 1, "n", week, none), mood);
}

TEST(ContractMood, TwoYearDrawBySalary) {
    // Top four, round 6, two years left, mood 3. A draw below the salary's
    // threshold out of 240 makes him willing to talk; otherwise the weekly
    // rule follows (round 6 of 23 is 18 % of the season: limit 35 of 600).
    struct Case {
        double salary;
        int draw240;
        std::optional<int> draw600;
        int mood;
    };
    const Case cases[] = {
        {40000, 6, std::nullopt, 2},  {40000, 7, 36, 3},           {40000, 7, 35, 2},   {50000, 6, std::nullopt, 2},
        {50001, 6, 600, 3},           {80001, 4, std::nullopt, 2}, {100001, 4, 600, 3}, {150001, 2, std::nullopt, 2},
        {200001, 1, std::nullopt, 2}, {200001, 2, 600, 3},
    };
    for (const Case& c : cases) {
        Random r = Random::scripted({pick(c.draw240, 240)});
        if (c.draw600) r.script({pick(*c.draw600, 600)});
        MoodWeek week = seasonRound(6);
        EXPECT_EQ(updateMood(3, 50, 2, c.salary, 0, 4, "n", week, r), c.mood) << c.salary << " " << c.draw240;
        EXPECT_TRUE(r.scriptEmpty());
        EXPECT_EQ(week.seasonPercent, 18);
    }
    // A rookie skips the salary draw.
    Random rookie = Random::scripted({pick(36, 600)});
    MoodWeek week = seasonRound(6);
    EXPECT_EQ(updateMood(3, 50, 2, 40000, 0, 1, "r", week, rookie), 3);
}

TEST(ContractMood, WeeklyStepBySeasonShare) {
    struct Case {
        MoodWeek week;
        int mood;
        int overall10;
        int draw600;
        int expected;
    };
    const Case cases[] = {
        {{SeasonPhase::Season, 3, 23, 0}, 3, 50, 5, 2},  // 9 %: limit 5
        {{SeasonPhase::Season, 3, 23, 0}, 3, 50, 6, 3},  {{SeasonPhase::Season, 3, 23, 0}, 2, 50, 2, 1},  // limit 2
        {{SeasonPhase::Season, 3, 23, 0}, 1, 10, 1, 0},                                                   // 1 + 0.2
        {{SeasonPhase::Season, 3, 23, 0}, 1, 95, 1, 1},   // 1 - 0.85: never
        {{SeasonPhase::Finals, 2, 23, 0}, 1, 50, 35, 0},  // 70 %: 50 - 15
        {{SeasonPhase::Finals, 2, 23, 0}, 1, 50, 36, 1}, {{SeasonPhase::Break, 1, 23, 0}, 3, 50, 450, 2},  // 85 %
        {{SeasonPhase::Break, 1, 23, 0}, 2, 50, 326, 2}, {{SeasonPhase::Off, 1, 23, 0}, 2, 50, 400, 1},    // 100 %
    };
    for (const Case& c : cases) {
        Random r = Random::scripted({pick(c.draw600, 600)});
        MoodWeek week = c.week;
        EXPECT_EQ(updateMood(c.mood, c.overall10, 1, 40000, 0, 1, "n", week, r), c.expected)
            << seasonPhaseName(c.week.phase) << " mood " << c.mood << " draw " << c.draw600;
    }
    // Pre keeps the share of the last update.
    Random r = Random::scripted({pick(6, 600)});
    MoodWeek pre{SeasonPhase::Pre, 2, 23, 9};
    EXPECT_EQ(updateMood(3, 50, 1, 40000, 0, 1, "n", pre, r), 3);
    EXPECT_EQ(pre.seasonPercent, 9);
}

TEST(ContractMood, CalcMoodPicksTheLargestWeight) {
    struct Case {
        int contract, pending, overall10, ladder;
        SeasonPhase phase;
        int round;
        int mood;
    };
    const Case cases[] = {
        {4, 0, 60, 1, SeasonPhase::Season, 10, 4},  // long contract: not this season
        {1, 0, 50, 2, SeasonPhase::Break, 1, 0},    // out of contract at a top club
        {1, 0, 95, 12, SeasonPhase::Season, 3, 3},  // early season, low club
        {0, 2, 50, 6, SeasonPhase::Off, 1, 0},      // pending: only overall counts
        {0, 2, 80, 6, SeasonPhase::Pre, 1, 2},     {2, 0, 60, 9, SeasonPhase::Finals, 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calcMood(c.contract, c.pending, c.overall10, c.ladder, c.phase, c.round, 23), c.mood)
            << c.contract << " " << c.overall10 << " " << c.ladder;
    }
}

TEST(ContractMood, MedalOdds) {
    struct Case {
        int overall, games, penalty, disp, marks, goals;
        SeasonPhase phase;
        int round;
        double odds;
    };
    const Case cases[] = {
        // No games: the base price scaled by the rounds left and the suspension.
        {70, 0, 0, 0, 0, 0, SeasonPhase::Season, 0, 130},
        {70, 0, 7, 0, 0, 0, SeasonPhase::Season, 0, 130.0 * 16 / 23},
        {96, 0, 0, 0, 0, 0, SeasonPhase::Pre, 5, 17},
        // Games: the score shortens or lengthens the price.
        {80, 10, 0, 250, 0, 0, SeasonPhase::Season, 10, 70.0 * 23 / 23 * 2},
        {80, 20, 0, 650, 0, 0, SeasonPhase::Season, 20, 70.0 * 23 / 23 / 2},
        {80, 20, 0, 1100, 0, 0, SeasonPhase::Season, 20, 70.0 / 8},
        // Never above 1001.
        {15, 5, 0, 10, 0, 0, SeasonPhase::Season, 5, kLongestOdds},
        // A long suspension gave 0 or less: the longest price instead.
        {80, 0, 28, 0, 0, 0, SeasonPhase::Season, 0, kLongestOdds},
        {80, 2, 210, 20, 0, 0, SeasonPhase::Season, 21, kLongestOdds},
        {101, 0, 0, 0, 0, 0, SeasonPhase::Season, 0, kLongestOdds},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(
            getVorlaneOdds(c.overall, c.games, c.penalty, c.disp, c.marks, c.goals, 0, 0, 0, 0, c.phase, c.round, 23),
            c.odds, 1e-9)
            << c.overall << " " << c.games << " " << c.penalty;
    }
}
