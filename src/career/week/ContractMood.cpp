/*
 * Works out a player's contract mood in two separate ways, and his medal price. updateMood moves a
 * stored mood on by one week: it refreshes the percent in the caller's MoodWeek, takes its limits
 * from salaryThreshold and moveLimit, and rolls Random against them. calcMood uses no chance and
 * no earlier mood; it adds up weight rows and picks the heaviest entry. getVorlaneOdds shares
 * nothing with either and depends on its arguments alone.
 */
#include "career/week/ContractMood.h"

#include <algorithm>
#include <array>

#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/db/DevelopmentTables.h"

namespace quendara {

// The bound 7 has to match the number of entries in moodTexts; a mood outside 0..6 gives an empty
// string instead of reading past the table.
const char* moodText(int mood) { return mood >= 0 && mood < 7 ? moodTexts[static_cast<std::size_t>(mood)].data() : ""; }

double getMoodWeight(int overall10) {
    if (overall10 <= 10) return 0.2;
    if (overall10 <= 30) return 0;
    if (overall10 <= 40) return -0.1;
    if (overall10 <= 50) return -0.3;
    if (overall10 <= 60) return -0.5;
    if (overall10 <= 70) return -0.7;
    if (overall10 <= 90) return -0.75;
    return -0.85;
}

namespace {

// updateMood's roll must be strictly below this number, so lower pay makes the hit likelier.
int salaryThreshold(double salary) {
    if (salary <= 50000) return 7;
    if (salary <= 80000) return 6;
    if (salary <= 100000) return 5;
    if (salary <= 150000) return 4;
    if (salary <= 200000) return 3;
    return 2;
}

// The season proper fills 0..70 and later phases take fixed steps above it: round 11 of 22 gives
// 35. The cast comes before the division, which would otherwise cut to whole numbers. Phases
// without a case leave the percent as it was.
void setSeasonPercent(MoodWeek& week) {
    switch (week.phase) {
    case SeasonPhase::Season:
        week.seasonPercent =
            week.seasonLength > 0 ? cint(static_cast<double>(week.currentRound) / week.seasonLength * 70) : 0;
        break;
    case SeasonPhase::Finals: week.seasonPercent = 70; break;
    case SeasonPhase::Break: week.seasonPercent = 85; break;
    case SeasonPhase::Off: week.seasonPercent = 100; break;
    default: break;
    }
}

// Chance out of 600 that a mood of 1, 2 or 3 moves one step nearer signing.
double moveLimit(int mood, int seasonPercent, double w) {
    // Bands must stay in rising order of upTo, since the first one reaching seasonPercent is used.
    struct Band {
        int upTo;
        double mood3, mood2, base1;
    };
    static constexpr Band kBands[] = {{10, 5, 2, 1},     {30, 35, 10, 2},     {50, 75, 25, 10},
                                      {70, 250, 90, 50}, {85, 450, 325, 125}, {100, 500, 400, 250}};
    for (const Band& b : kBands) {
        if (seasonPercent > b.upTo) continue;
        if (mood == 3) return b.mood3;
        if (mood == 2) return b.mood2;
        // Only mood 1 feels the weight: at 35 percent with w = -0.3 the limit is 10 - 3 = 7 in
        // 600.
        return b.base1 + b.base1 * w;
    }
    return 0;
}

}  // namespace

int updateMood(int mood, int overall10, int contract, double salary, int pendingContract, int ladderPosition,
               const std::string& lineupType, MoodWeek& week, Random& random) {
    // A pending contract outranks everything else, then a contract of over two years. Both return
    // before the percent is set, so week stays untouched.
    if (pendingContract > 0) return kMoodWaiting;
    if (contract > 2) return 4;
    setSeasonPercent(week);
    // Mood 2 is held here. A missed salary roll does not end the update: moods 1 and 3 go on to
    // the general step below.
    if (contract == 2 && lineupType != "r") {
        if (mood == 2) return 2;
        if (ladderPosition > 4 || week.currentRound < 6) return mood;
        if (random.random(240, 1) < salaryThreshold(salary)) return 2;
    }
    // Moods step down towards 0, one a call; 0 and those above 3 come back unchanged.
    if (mood >= 1 && mood <= 3) {
        if (week.seasonPercent > 100) return mood;
        const double limit = moveLimit(mood, week.seasonPercent, getMoodWeight(overall10));
        if (random.random(600, 1) <= limit) return mood - 1;
    }
    return mood;
}

int calcMood(int contract, int pendingContract, int overall10, int ladderPosition, SeasonPhase phase, int currentRound,
             int seasonLength) {
    using Weights = std::array<int, 6>;
    // The index into w is the mood itself, so each row added below lists its six weights in mood
    // order.
    Weights w{};
    auto add = [&w](const Weights& by) {
        for (std::size_t i = 0; i < w.size(); ++i) w[i] += by[i];
    };
    if (pendingContract == 0) {
        if (contract >= 4)
            add({-50, -40, -25, -5, 50, 5});
        else if (contract == 3)
            add({-40, -30, -15, 0, 30, 2});
        else if (contract == 2)
            add({-15, -10, -2, 10, 12, 0});
    }
    const bool season = phase == SeasonPhase::Season;
    const int r = currentRound;
    // The order of the round tests matters because they overlap. In a season of 22, rounds 18 and
    // up match first, then 12 to 17, then those below 7, leaving 7 to 11 for the last.
    if (contract == 1 && pendingContract == 0) {
        if (phase == SeasonPhase::Break)
            add({20, 15, 12, -20, 0, 0});
        else if (phase == SeasonPhase::Finals)
            add({15, 10, 8, -15, 0, 0});
        else if (season && r >= seasonLength - 4)
            add({6, 7, 3, -5, 0, 0});
        else if (season && r >= seasonLength - 10)
            add({2, 4, 5, 0, 0, 0});
        else if (season && r < 7)
            add({-15, -15, -15, 20, 0, 0});
        else if (season && r < seasonLength - 10)
            add({-5, 2, 11, 10, 0, 0});
    }
    // Picks the row in the four tables below: places 1 to 4, 5 to 8, and the rest.
    const int band = ladderPosition <= 4 ? 0 : ladderPosition <= 8 ? 1 : 2;
    const Weights* ladder = nullptr;
    static constexpr std::array<Weights, 3> kLate = {
        {{9, 6, 3, -12, -9, -9}, {5, 9, 5, -10, -6, -6}, {-6, -9, -3, 12, 9, 9}}};
    static constexpr std::array<Weights, 3> kRun = {
        {{8, 5, 3, -10, -7, -7}, {3, 7, 3, -6, -5, -5}, {-5, -6, -1, 5, 3, 3}}};
    static constexpr std::array<Weights, 3> kEarly = {
        {{3, 3, 3, -6, -6, -6}, {0, 2, 3, 3, 3, 0}, {-5, -7, -5, 12, 8, 10}}};
    static constexpr std::array<Weights, 3> kMiddle = {
        {{3, 4, 3, -6, -5, -5}, {1, 4, 4, -4, -3, -3}, {-4, -3, -4, 10, 7, 7}}};
    if (phase == SeasonPhase::Break || phase == SeasonPhase::Finals)
        ladder = &kLate[band];
    else if (season && r >= seasonLength - 10)
        ladder = &kRun[band];
    else if (season && r <= 6)
        ladder = &kEarly[band];
    else if (season)
        ladder = &kMiddle[band];
    if (ladder != nullptr) add(*ladder);
    if (overall10 <= 10)
        add({10, 5, -10, -5, -5, -5});
    else if (overall10 <= 30)
        add({8, 4, -6, -4, -4, -4});
    else if (overall10 <= 50)
        add({5, 1, -4, -2, -2, -2});
    else if (overall10 <= 70)
        add({2, 0, -2, -1, -1, -1});
    else if (overall10 <= 90)
        add({-5, -4, 5, 0, 0, 1});
    else
        add({-10, -7, 10, 0, 0, 1});
    // Contract 1, nothing pending, third place, overall10 of 50, in the break: mood 0 gets 20 + 9
    // + 5 = 34, mood 1 gets 22, mood 2 gets 11, so 0 is returned.
    return static_cast<int>(std::max_element(w.begin(), w.end()) - w.begin());
}

double getVorlaneOdds(int overall, int games, int suspensionPenalty, int disp, int marks, int goals, int ho, int clear,
                      int win, int tack, SeasonPhase phase, int currentRound, int seasonLength) {
    struct Band {
        int upTo;
        double price;
    };
    static constexpr Band kBase[] = {{20, 1000}, {30, 750}, {40, 500}, {45, 430}, {50, 350},
                                     {55, 250},  {60, 200}, {65, 165}, {70, 130}, {75, 100},
                                     {80, 70},   {85, 50},  {90, 35},  {95, 25},  {100, 17}};
    // Stays 0 for an overall above 100, which the last check turns into kLongestOdds.
    double price = 0;
    for (const Band& b : kBase) {
        if (overall <= b.upTo) {
            price = b.price;
            break;
        }
    }
    int roundsLeft = 0;
    if (phase == SeasonPhase::Season) roundsLeft = seasonLength - currentRound;
    if (phase == SeasonPhase::Pre) roundsLeft = seasonLength;
    // Scales the price by the share of the season he can count: 100 with 10 games played, 10
    // rounds left and no suspension, over 22, gives about 90.9.
    price = price * (games + roundsLeft - suspensionPenalty) / seasonLength;
    // Guards the division by games below; without a game the price keeps its scaled base.
    if (games > 0) {
        const double score =
            disp + 0.65 * marks + 2.5 * goals + 0.2 * ho + 1.2 * tack + 1.2 * clear + (5.0 * win) / games;
        // Longer odds for a quiet season, shorter for a big one.
        struct Factor {
            double upTo;
            double times;
            double over;
        };
        static constexpr Factor kScore[] = {{50, 5, 1},    {100, 4, 1}, {200, 3, 1},   {300, 2, 1},
                                            {400, 1.5, 1}, {500, 1, 1}, {600, 1, 1.5}, {700, 1, 2},
                                            {800, 1, 4},   {900, 1, 5}, {950, 1, 6},   {1000, 1, 7}};
        // Used for a score above 1000, which no row of kScore reaches.
        Factor by{0, 1, 8};
        for (const Factor& f : kScore) {
            if (score <= f.upTo) {
                by = f;
                break;
            }
        }
        price = price * by.times / by.over;
    }
    // Without a floor a long suspension gave a price of 0 or less: the
    // shortest odds in the league for a player who cannot play.
    if (!(price > 0) || price > kLongestOdds) return kLongestOdds;
    return price;
}

}  // namespace quendara
