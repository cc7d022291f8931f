#pragma once

// League leaders: the players or clubs of a season ranked by a statistic,
// as totals or per-game averages.

#include <optional>
#include <string>
#include <vector>

#include "stats/BrowserData.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

inline constexpr const char* kPlayerTotals = "Player Totals";
inline constexpr const char* kTeamTotals = "Team Totals";
inline constexpr const char* kPlayerAverages = "Player Averages";
inline constexpr const char* kTeamAverages = "Team Averages";

const std::vector<std::string>& leaderTypes();
// The sixteen categories in list order, "Kicks" .. "Fantasy".
const std::vector<std::string>& leaderCategories();
// "10" .. "200", "ALL".
const std::vector<std::string>& leaderAmounts();
// The AllPlayerStats column of a category ("Fantasy" for the computed
// score); empty for a text that is no category.
std::string leaderColumn(const std::string& category);

struct LeadersChoice {
    int season = kCurrentSeason;
    std::string type = kPlayerTotals;
    std::string category = "Goals";
    std::string amount = "50";  // a number or "ALL"
};

struct LeadersResult {
    std::optional<std::string> refusal;  // "Can't get an average for ..."
    Grid table;                          // no rows: "No data found"
};

// Ranks highest first; the top n keeps every row tied with the n-th.
// Failures throw with a message naming what failed.
LeadersResult loadLeaders(const BrowserData& data, const LeadersChoice& choice);

}  // namespace quendara::stats
