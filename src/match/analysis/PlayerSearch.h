#pragma once

// The player search: one club's players ranked by one rating or season
// statistic, from the same databases as the player card. Item texts are
// column names, always quoted; values are always bound.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Grid.h"
#include "match/analysis/PlayerCard.h"
#include "match/engine/Side.h"

namespace quendara {

inline constexpr int kSearchRatingsHeading = 0;
inline constexpr int kSearchStatsHeading = 32;

// The 45 items of the drop-down list, headings included.
const std::vector<std::string>& searchItems();

// The note of a search whose query found no row.
inline constexpr std::string_view kNoSearchData = "No data found";

// nullopt-like: an item that is a heading or out of range gives `ran`
// false and the grid stays as it was; otherwise the listing, perhaps empty:
// its note says "No data found" when the query found nobody at all, why
// when a file or table is missing, and nothing when rows were found but
// none was kept.
struct SearchResult {
    bool ran = false;
    Grid table;
};

// Ranks `club` by item `item`, highest first by the column itself. A date
// shows as YYYY-MM-DD, a key position as "Yes" or "No", text as stored,
// other numbers as whole numbers.
SearchResult runSearch(const CardSources& sources, const std::string& club, int item);

// The match's two sides: the clubs (home first) and the names of each
// line-up.
struct MatchSearchSides {
    std::array<std::string, 2> clubs;
    std::array<std::vector<std::string>, 2> lineups;
};

// The match's search: the club of `side` ranked by the item, keeping only
// the names of its line-up. A practice match's statistics come from the
// season before, whatever club a row names.
SearchResult runMatchSearch(const CardSources& sources, const MatchSearchSides& sides, Side side, int item);

}  // namespace quendara
