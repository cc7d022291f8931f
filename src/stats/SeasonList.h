#pragma once

// The season list the history screens share (season data, leaders, best
// performances, team rankings): "CURRENT" and the career's finished years,
// and where each choice's league and player data lie.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "stats/BrowserData.h"

namespace quendara::stats {

inline constexpr const char* kCurrentUpper = "CURRENT";

// "CURRENT", then startYear .. seasonYear - 1 in ascending order.
std::vector<std::string> historySeasonList(const BrowserData& data);

// "CURRENT" -> 0, "2021" -> 2021.
int historySeasonOfText(const std::string& text);

// The running season's league database (seasonData.mdb beside the current
// seasonStats.mdb) or a finished year's <year>Data.mdb archive. A missing
// archive throws BrowserDataError naming the file; nothing is created.
std::filesystem::path leagueDbOf(const BrowserData& data, int season);
// The same for the player data: seasonStats.mdb or <year>.mdb.
std::filesystem::path playerDbOf(const BrowserData& data, int season);

// Keeps the first `amount` rows of rows already sorted best first, and every
// row after them tied with the last kept one on `sameValue`. An amount of 0
// or less keeps everything.
template <class Row>
void keepTopWithTies(std::vector<Row>& rows, int amount, const std::function<bool(const Row&, const Row&)>& sameValue) {
    if (amount <= 0 || rows.size() <= static_cast<std::size_t>(amount)) return;
    std::size_t keep = static_cast<std::size_t>(amount);
    while (keep < rows.size() && sameValue(rows[keep], rows[keep - 1])) ++keep;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(keep), rows.end());
}

}  // namespace quendara::stats
