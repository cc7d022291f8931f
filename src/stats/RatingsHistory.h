#pragma once

// The scouting view: a player's ratings at the start of each season and
// now, his rank among all players for each, and his particulars.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/StoredRatings.h"
#include "stats/BrowserData.h"
#include "stats/BrowserOptions.h"

namespace quendara::stats {

inline constexpr int kScoutRatings = 26;

struct ScoutRating {
    const char* caption;  // row caption: "Ov", "Crumb", ...
    const char* column;   // column of Ratings / Ratings_Start
    bool lowIsBest;       // discipline and the two tendencies rank the lowest first
    SqlValue StoredRatings::*field;  // the same column in a row read
};
const std::array<ScoutRating, kScoutRatings>& scoutRatings();

struct RatingsColumn {
    int year = 0;
    std::array<int, kScoutRatings> values{};
    // The number of players strictly better, so equal values share a rank.
    std::array<int, kScoutRatings> ranks{};
    bool operator==(const RatingsColumn&) const = default;
};

struct PlayerDetails {
    std::string name;
    std::string heightText;  // "188 cm"
    std::string weightText;  // "85 kg"
    std::string ageText;     // "24 yr"
    std::string dobText;
    std::array<std::string, 3> positions;
    std::string keyPosText;
    std::optional<std::string> playerTypeText;
    std::string contractText;
    std::string salaryText;
    // Blocks shown in the overall, skill, athleticism, kicking, marking and
    // defending rows (0 to 10).
    std::array<int, 6> blocks{};
};

struct RatingsHistory {
    std::vector<RatingsColumn> columns;    // never empty
    std::optional<PlayerDetails> details;  // when Ratings has him now
};

// His column of `table` (an archive's Ratings_Start), the year left 0; none
// when the table or his row is not there.
std::optional<RatingsColumn> ratingsColumnOf(Database& db, std::string_view table, const std::string& player);

// past: read the finished seasons in range; current: the current season's
// start. Each table's ranks come from one query.
RatingsHistory loadRatingsHistory(const BrowserData& data, const BrowserOptions& options, const std::string& player,
                                  bool past, bool current);

// Blocks for a value in one of the six rows (0 overall .. 5 defending).
int blocksFor(int row, int value);

}  // namespace quendara::stats
