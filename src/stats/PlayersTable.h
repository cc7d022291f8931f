#pragma once

// The players table: every player of one club (or all) in one season, as
// season totals, per-game averages or ratings.

#include <optional>
#include <string>

#include "stats/BrowserData.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

enum class PlayersView { Totals, Averages, Ratings };

struct PlayersResult {
    Grid table;
    // Set when the view is refused (ratings of a real season); the screen
    // shows it and keeps the table it had.
    std::optional<std::string> refusal;
};

// `club` is a nickname or "ALL PLAYERS". Opens the season's database for
// this one call. A missing table or an empty one gives the headings, no
// rows and a note; a missing file throws (DatabaseError, BrowserDataError).
PlayersResult loadPlayersTable(const BrowserData& data, PlayersView view, int season, const std::string& club);

// The shared cell texts of the ratings table.
std::string positionCode(const std::string& position);

}  // namespace quendara::stats
