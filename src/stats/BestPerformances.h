#pragma once

// Best performances: the highest single-match value of every stored round
// of a season for one statistic, with every player who reached it.

#include <optional>
#include <string>
#include <vector>

#include "stats/BrowserData.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

inline constexpr const char* kFantasyTooNew =
    "The Fantasy stat was added to Quendara Plim after this career was started. You will need to start a new "
    "career to view this";

// The ten categories in list order.
const std::vector<std::string>& bestCategories();
// The column stem of a category ("Disposals" -> "Disp"); empty for a text
// that is no category.
std::string bestStem(const std::string& category);

// "A|B|C" -> "A, B, C"; a single name comes back unchanged.
std::string trimTeams(const std::string& list);

struct BestResult {
    std::optional<std::string> refusal;  // the fantasy columns are missing
    Grid table;                          // "Type", "Rnd", "Players", "Val"
};

// Every stored round in the table's own order. Failures throw with a
// message naming what failed.
BestResult loadBest(const BrowserData& data, int season, const std::string& stem);

}  // namespace quendara::stats
