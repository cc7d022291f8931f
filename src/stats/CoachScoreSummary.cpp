/*
 * Turns a coach's stored season items into points, season scores and a career summary. The table
 * in coachPages drives it all: scoreCategories reads each category's item and prices it,
 * seasonScore adds the results up in number order, and summarise repeats that for each season in
 * view. Points are held as whole tenths until they are added or shown, so 5 means half a point.
 */
#include "stats/CoachScoreSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "career/records/CoachRecord.h"

namespace quendara::stats {

const char* const kCoachPageTitles[kCoachPages] = {
    "Points available after each game",        "Points available after each round",
    "Points available after last round",       "Points available after end of season awards",
    "Points available after each finals game", "Points available after Vorlane Count",
    "Points available after end of season"};

// Each row gives the category's number, label, points in tenths, 1-based item in the coach record
// and whether it is a yes/no achievement. Numbers cover 0 to 57 and items 1 to 58, once each, but
// they do not run in step: number 54 reads item 15. Pages stand in the order of kCoachPageTitles.
// A new category also needs the 58 in scoreCategories and seasonScore raised.
const std::vector<std::vector<CoachCategory>>& coachPages() {
    static const std::vector<std::vector<CoachCategory>> pages = {
        {
            {0, "Total Goals Kicked", 1, 1, false},
            {1, "Total Quarters Won", 5, 2, false},
            {2, "Total Wins", 20, 3, false},
            {3, "Wins when the underdog", 30, 4, false},
            {4, "Losses when the favourite", -30, 5, false},
            {5, "Wins by or over 10 goals", 50, 6, false},
            {6, "Losses by or over 10 goals", -50, 7, false},
            {7, "Five or more wins in a row", 70, 8, false},
            {8, "Five or more losses in a row", -70, 9, false},
            {9, "Total score at least 140", 100, 10, false},
            // The count is of matches with more than 330 club disposals.
            {10, "Total team disposals above 330", 30, 11, false},
            {11, "Individual player kicking at least 7 goals", 100, 12, false},
            {12, "Individual player having at least 35 disposals", 30, 13, false},
            {13, "Media Votes awarded to the team after a match", 2, 14, false},
        },
        {
            {54, "Most Individual Goals", 40, 15, false},
            {55, "Most Individual Disposals", 30, 16, false},
            {56, "Highest Team Score", 40, 17, false},
            {57, "Lowest Team Score", -40, 18, false},
        },
        {
            {14, "Finish in the finals", 50, 19, true},
            {15, "Finish in the bottom four", -400, 20, true},
            {16, "Finish with the wooden spoon", -800, 21, true},
            {17, "Have a For and Against % at least 100", 20, 22, true},
            {18, "The Highest Team For", 100, 23, true},
            {19, "The Lowest Team Against", 100, 24, true},
            {20, "The Lowest Team For", -100, 25, true},
            {21, "The Highest Team Against", -100, 26, true},
            {22, "Most individual disposals total", 80, 27, true},
            {23, "Most individual marks total", 80, 28, true},
            {24, "Most individual tackles total", 80, 29, true},
            {25, "Most individual hitouts total", 80, 30, true},
            {26, "Most individual inside 50s total", 50, 31, true},
            {27, "Most individual Rebound 50s total", 50, 32, true},
            {28, "Most individual clearances total", 50, 33, true},
            {29, "Most individual clangers total", -50, 34, true},
            {30, "Most team disposals total", 100, 35, true},
            {31, "Most team marks total", 100, 36, true},
            {32, "Most team tackles total", 100, 37, true},
            {33, "Most team hitouts total", 100, 38, true},
            {34, "Most team inside 50s total", 80, 39, true},
            {35, "Most team rebound 50s total", 80, 40, true},
            {36, "Most team clearances total", 80, 41, true},
            {37, "Most team clangers total", -80, 42, true},
            {38, "Least team disposals total", -100, 43, true},
            {39, "Least team tackles total", -100, 44, true},
        },
        {
            {40, "Most individual goals total", 300, 45, true},
            {41, "Media MVP winner", 250, 46, true},
            {42, "Rising Star winner", 200, 47, true},
            {43, "Player in All-Australian team", 100, 48, false},
            {53, "Coach of the year award", 400, 58, true},
        },
        {
            {44, "Finals wins", 80, 51, false},
        },
        {
            {45, "Vorlane Winner", 400, 49, true},
            {46, "Vorlane top 5", 100, 50, false},
        },
        {
            {47, "A higher ladder position than the previous year", 100, 52, true},
            {48, "Win the Grand Final", 1000, 53, true},
            {49, "Win back to back Grand Finals", 2000, 54, true},
            {50, "Win three or more grand finals in a row", 4000, 55, true},
            {51, "Finish runner up", 400, 56, true},
            {52, "Finish in the top 4", 150, 57, true},
        },
    };
    return pages;
}

// Penalties are left out, and a counted category adds its points for a single unit: total wins add
// 20 tenths however many were won.
int maxPointsTenthsPerSeason() {
    int sum = 0;
    for (const auto& page : coachPages())
        for (const auto& c : page)
            if (c.pointsTenths > 0) sum += c.pointsTenths;
    return sum;
}

namespace {

// Rounds tenths to a whole number, a half going to the even one.
long long roundTenthsHalfEven(long long tenths) {
    long long whole = tenths / 10;
    long long rest = tenths % 10;
    // C++ division truncates toward zero, so negatives are shifted to a floor and a positive rest
    // first: -25 becomes -3 with rest 5, and the odd -3 then moves up to -2.
    if (rest < 0) {
        rest += 10;
        whole -= 1;
    }
    if (rest > 5 || (rest == 5 && whole % 2 != 0)) ++whole;
    return whole;
}

const CoachCategory* categoryNumbered(int number) {
    for (const auto& page : coachPages())
        for (const auto& c : page)
            if (c.number == number) return &c;
    return nullptr;
}

}  // namespace

std::vector<CategoryScore> scoreCategories(const CoachRecord& record, int k) {
    // Indexed by category number, not by page position, so a caller can look a score up directly.
    std::vector<CategoryScore> scores(58);
    for (const auto& page : coachPages()) {
        for (const auto& c : page) {
            const auto& items = record.seasonItems[static_cast<std::size_t>(c.item - 1)];
            // A season index outside the stored list reads as 0, which scores nothing and shows
            // "No" or "0".
            const int amount =
                k >= 0 && static_cast<std::size_t>(k) < items.size() ? items[static_cast<std::size_t>(k)] : 0;
            CategoryScore& s = scores[static_cast<std::size_t>(c.number)];
            // An achievement pays once for any nonzero amount, while a count multiplies: 12 wins
            // at 20 tenths give 240.
            if (c.achievement) {
                s.amount = amount != 0 ? "Yes" : "No";
                s.scoreTenths = amount != 0 ? c.pointsTenths : 0;
            } else {
                s.amount = std::to_string(amount);
                s.scoreTenths = c.pointsTenths * amount;
            }
        }
    }
    return scores;
}

long long seasonScore(const CoachRecord& record, int k) {
    const auto scores = scoreCategories(record, k);
    long long sum = 0;
    for (int n = 0; n < 58; ++n) {
        if (categoryNumbered(n) == nullptr) continue;
        // The running sum is rounded after every category, so the order of the numbers affects the
        // result. From 0, adding 5 tenths gives 0.5 and stays 0; from 1, the same 5 tenths give
        // 1.5 and become 2.
        sum = roundTenthsHalfEven(sum * 10 + scores[static_cast<std::size_t>(n)].scoreTenths);
    }
    // The record's own score for the season comes on top of the category points; a season without
    // one adds 0.
    const double list =
        static_cast<std::size_t>(k) < record.seasonScore.size() ? record.seasonScore[static_cast<std::size_t>(k)] : 0;
    return static_cast<long long>(std::nearbyint(static_cast<double>(sum) + list));
}

std::string twoDecimals(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

// Converts tenths to points for display: -30 gives "-3.00".
std::string pointsText(int tenths) { return twoDecimals(tenths / 10.0); }

// Both figures fall back to "0.00" when there is no season or no maximum to divide by.
std::string CoachSummary::average() const { return seasons() > 0 ? twoDecimals(total / seasons()) : twoDecimals(0); }
std::string CoachSummary::percent() const {
    return maxPoints > 0 ? twoDecimals(total / maxPoints * 100) : twoDecimals(0);
}

CoachSummary summarise(const CoachRecord& record, int startYear, int viewYear) {
    CoachSummary s;
    s.viewYear = viewYear;
    // Season k is startYear + k, with the view year included: 2010 to 2012 covers k 0, 1 and 2.
    // The record's own season count caps this, so later years add nothing.
    const int seasons = std::min(viewYear - startYear + 1, record.seasons());
    for (int k = 0; k < seasons; ++k) {
        s.seasonScores.push_back(seasonScore(record, k));
        s.total += static_cast<double>(s.seasonScores.back());
    }
    // A view year before the start can make the count negative; the loop then does not run, and
    // the clamp keeps the maximum at 0.
    s.maxPoints = maxPointsTenthsPerSeason() / 10.0 * std::max(seasons, 0);
    return s;
}

}  // namespace quendara::stats
