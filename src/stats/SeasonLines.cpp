/*
 * Folds a player's matches into one line per season, a career total and the best single-match
 * figures, then lays them out as grids. buildSeasonLines does all the adding up; table() and
 * strip() only read its result. Cells are placed by position, so figures() must keep the order of
 * kHeadings from "Min" onwards.
 */
#include "stats/SeasonLines.h"

#include <algorithm>
#include <string>

#include "data/NumberRules.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

namespace {

const char* const kHeadings[] = {"Games", "Year", "Min",  "Kicks", "Marks", "HBalls", "Disp",  "Goals", kBehindsHeading,
                                 "HO",    "Tack", "Rbnd", "Ins50", "Clear", "Clng",   "FreeF", "FreeA", "Fant"};

Grid headed(bool withYear) {
    Grid t;
    for (const char* h : kHeadings) {
        if (!withYear && std::string(h) == "Year") continue;
        t.addColumn(h, std::string(h) == "Year" ? 1245 : (std::string(h) == "Games" ? 1005 : 570));
    }
    return t;
}

GridCell whole(std::int64_t v) { return GridCell::ofNumber(static_cast<double>(v), std::to_string(v)); }

// games must not be 0. The cell keeps the full quotient and shows one decimal: 50 over 4 reads
// 12.5.
GridCell average(std::int64_t sum, std::int64_t games) {
    const double d = static_cast<double>(sum) / static_cast<double>(games);
    return GridCell::ofNumber(d, vbFormat(d, "###0.0"));
}

// The figures after games and year: minutes, the fourteen and fantasy.
std::vector<std::int64_t> figures(const SeasonLine& l) {
    std::vector<std::int64_t> f = {l.minutes};
    f.insert(f.end(), l.stats.begin(), l.stats.end());
    f.push_back(l.fantasy);
    return f;
}

}  // namespace

SeasonLines buildSeasonLines(const PlayerGames& games, bool withPreCareer) {
    SeasonLines out;
    int previousYear = 0;
    SeasonLine* line = nullptr;
    auto take = [&](const PlayerGame& g) {
        if (g.year == 0) return;
        // A line starts whenever the year differs from the previous match's, so matches must
        // arrive grouped by year: 2021, 2022, 2021 would give three lines. The pointer is taken
        // again after each emplace_back, which may move the lines.
        if (line == nullptr || g.year != previousYear) {
            out.lines.emplace_back();
            line = &out.lines.back();
        }
        previousYear = g.year;
        line->year = g.year;
        ++line->games;
        if (g.preCareer) {
            // Real seasons record no game time.
            line->minutes = 0;
            // Pre-career matches must be taken before the others, or this would wipe a best
            // already found.
            out.best.minutes = 0;
        } else {
            line->minutes += g.minutes;
            out.best.minutes = std::max(out.best.minutes, g.minutes);
        }
        for (std::size_t i = 0; i < g.stats.size(); ++i) {
            line->stats[i] += g.stats[i];
            out.best.stats[i] = std::max(out.best.stats[i], g.stats[i]);
        }
        const int f = fantasyScore(g.stats);
        line->fantasy += f;
        out.best.fantasy = std::max(out.best.fantasy, f);
    };
    if (withPreCareer && games.flags.preCareerFound) {
        for (const auto& g : games.preCareer) take(g);
    }
    for (const auto& [year, block] : games.past)
        for (const auto& g : block) take(g);
    for (const auto& g : games.current) take(g);

    // The career is summed from the lines, so whatever take() skipped is missing here too.
    for (const SeasonLine& l : out.lines) {
        out.career.games += l.games;
        out.career.minutes += l.minutes;
        for (std::size_t i = 0; i < l.stats.size(); ++i) out.career.stats[i] += l.stats[i];
        out.career.fantasy += l.fantasy;
    }
    return out;
}

Grid SeasonLines::table(bool averages) const {
    Grid t = headed(true);
    for (const SeasonLine& l : lines) {
        std::vector<GridCell> row = {whole(l.games), whole(l.year)};
        // A line exists only once a match was counted in it, so l.games is at least 1.
        for (std::int64_t v : figures(l)) row.push_back(averages ? average(v, l.games) : whole(v));
        t.rows.push_back(std::move(row));
    }
    return t;
}

Grid SeasonLines::strip() const {
    Grid t = headed(false);
    // The label column makes up for the dropped "Year": 18 headings for a label, the games and 16
    // figures.
    t.headings.insert(t.headings.begin(), "");
    t.widths.insert(t.widths.begin(), 900);
    // Leaves the headings without rows, and keeps average() from dividing by 0 games.
    if (!hasGames()) return t;
    std::vector<GridCell> totals = {GridCell::ofText("Totals:"), whole(career.games)};
    std::vector<GridCell> avg = {GridCell::ofText("Avg:"), GridCell::ofText({})};
    std::vector<GridCell> top = {GridCell::ofText("Best:"), GridCell::ofText({})};
    const auto c = figures(career);
    const auto b = figures(best);
    for (std::size_t i = 0; i < c.size(); ++i) {
        totals.push_back(whole(c[i]));
        avg.push_back(average(c[i], career.games));
        top.push_back(whole(b[i]));
    }
    t.rows = {totals, avg, top};
    return t;
}

}  // namespace quendara::stats
