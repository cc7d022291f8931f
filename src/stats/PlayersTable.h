#pragma once

// The players table: every player of one club (or all) in one season, as
// season totals, per-game averages or ratings.

#include <optional>
#include <string>
#include <string_view>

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

// Why a season before the career lists no one: the historical statistics
// ship empty and only the developer's importers fill them.
inline constexpr std::string_view kEmptyHistoryNote =
    "The seasons before a career come from the historical statistics database (data/careerStats.mdb), which the "
    "game ships with empty season tables: they list players once statistics are imported with the HTML to Table "
    "Converter (Utilities page, with QUENDARA_DEVELOPER set).";
// Why a roster list's own season lists no one.
inline constexpr std::string_view kRosterListNote =
    "A roster list keeps no match statistics: \"Ratings\" shows its players.";

// `club` is a nickname or "ALL PLAYERS". Opens the season's database for
// this one call. A missing table or an empty one gives the headings, no
// rows and a note; a missing file throws (DatabaseError, BrowserDataError).
PlayersResult loadPlayersTable(const BrowserData& data, PlayersView view, int season, const std::string& club);

// The shared cell texts of the ratings table.
std::string positionCode(const std::string& position);

}  // namespace quendara::stats
