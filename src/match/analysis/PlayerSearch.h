#pragma once

// The player search: one club's players ranked by one rating or season
// statistic, from the same databases as the player card. Item texts are
// column names, always quoted; values are always bound.

#include <array>
#include <string>
#include <vector>

#include "data/Grid.h"
#include "match/analysis/PlayerCard.h"

namespace quendara {

inline constexpr int kSearchRatingsHeading = 0;
inline constexpr int kSearchStatsHeading = 32;

// The 45 items of the drop-down list, headings included.
const std::vector<std::string>& searchItems();

// nullopt-like: an item that is a heading or out of range gives `ran`
// false and the grid stays as it was; otherwise the listing (perhaps
// empty: "No data found").
struct SearchResult {
    bool ran = false;
    Grid table;  // its note says why there is nothing, when a file or table is missing
};

// Ranks `club` by item `item`, highest first by the column itself. A date
// shows as YYYY-MM-DD, a key position as "Yes" or "No", text as stored,
// other numbers as whole numbers.
SearchResult runSearch(const CardSources& sources, const std::string& club, int item);

// The match's search: both clubs ranked together by the item, keeping only
// the names of the two line-ups.
SearchResult runMatchSearch(const CardSources& sources, const std::array<std::string, 2>& clubs,
                            const std::array<std::vector<std::string>, 2>& lineups, int item);

}  // namespace quendara
