#pragma once

// The season-by-season view: one line per season of a player's matches,
// the career line that adds them up and the best single-match values.

#include <array>
#include <cstdint>
#include <vector>

#include "stats/PlayerGames.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

// Sums are 32-bit: a long career passes 32767 kicks.
struct SeasonLine {
    std::int32_t year = 0;
    std::int32_t games = 0;
    std::int32_t minutes = 0;
    std::array<std::int32_t, kMatchStats> stats{};
    std::int32_t fantasy = 0;
};

struct SeasonLines {
    std::vector<SeasonLine> lines;
    SeasonLine career;  // every line added up
    SeasonLine best;    // highest single-match values (year and games unused)

    bool hasGames() const { return career.games > 0; }
    // The lines as a table: totals, or per-game averages with one decimal.
    Grid table(bool averages) const;
    // The strip: "Totals:", "Avg:" and "Best:" rows.
    Grid strip() const;
};

// Real seasons first (in the grid's order), then the finished career
// seasons from the earliest, then the current one. Matches of year 0 do
// not count; a real season has no minutes.
SeasonLines buildSeasonLines(const PlayerGames& games, bool withPreCareer);

}  // namespace quendara::stats
