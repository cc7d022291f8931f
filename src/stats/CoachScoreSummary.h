#pragma once

// The user's coach score, worked out from the coach record each time it is
// shown: 58 categories worth fixed points per count or achievement, a
// season's sum plus its team list score, and the career's total, average
// and share of the most a coach could score.

#include <optional>
#include <string>
#include <vector>

namespace quendara {
struct CoachRecord;
}

namespace quendara::stats {

struct CoachCategory {
    int number;  // the category's own number, 0..57
    const char* caption;
    int pointsTenths;  // points per count or achievement, in tenths
    int item;          // the coach record item, 1..58
    bool achievement;  // else a count
};

inline constexpr int kCoachPages = 7;
extern const char* const kCoachPageTitles[kCoachPages];
// The categories of each page in the order shown.
const std::vector<std::vector<CoachCategory>>& coachPages();

// The positive points of all categories in tenths: 11408 (1140.8).
int maxPointsTenthsPerSeason();

struct CategoryScore {
    std::string amount;  // a whole number, or "Yes"/"No" for an achievement
    int scoreTenths = 0;
};

// One season of the record; k = season year - start year, in range.
std::vector<CategoryScore> scoreCategories(const CoachRecord& record, int k);  // indexed by category number
// The season's score: categories 0..57 added in turn, the sum rounded half
// to even after each, then the team list score, rounded the same way.
long long seasonScore(const CoachRecord& record, int k);

// Points held in tenths, shown as every score is: "2.30", "-8.00", "10.00".
std::string pointsText(int tenths);
// "###0.00"
std::string twoDecimals(double value);

struct CoachSummary {
    int viewYear = 0;                     // the latest season covered
    std::vector<long long> seasonScores;  // from the start year
    double total = 0;
    double maxPoints = 0;
    int seasons() const { return static_cast<int>(seasonScores.size()); }
    std::string average() const;
    std::string percent() const;
};

// The seasons startYear..viewYear the record holds.
CoachSummary summarise(const CoachRecord& record, int startYear, int viewYear);

}  // namespace quendara::stats
