#pragma once

// A table as the browser's grids show it: headings with widths, and cells
// that keep their value beside the text shown, so that a sort compares
// numbers as numbers ("10" above "9") and text as text.

#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace quendara::stats {

struct StatsCell {
    std::string text;
    std::optional<double> number;  // set when the cell holds a number
    std::optional<unsigned> background;  // 0xRRGGBB when the cell is shaded

    static StatsCell ofText(std::string text) { return {std::move(text), std::nullopt, std::nullopt}; }
    static StatsCell ofNumber(double value, std::string text) { return {std::move(text), value, std::nullopt}; }
};

struct StatsTable {
    std::vector<std::string> headings;
    std::vector<int> widths;  // twips, one per heading
    std::vector<std::vector<StatsCell>> rows;
    // Shown instead of rows when there are none ("No players listed for 2005").
    std::string note;

    int columnCount() const { return static_cast<int>(headings.size()); }
    void addColumn(std::string heading, int width) {
        headings.push_back(std::move(heading));
        widths.push_back(width);
    }
};

// The heading a database field shows under: the browser's short name for a
// statistic ("hballs" is "HBalls", "Free F" "FreeF"), else the field's words
// spaced and capitalised ("HomeTeam" is "Home Team", "retire" "Retire").
std::string fieldHeading(const std::string& field);

// Grid widths are given in twips; 15 make a pixel at the standard 96 dpi.
inline int twipsToPixels(int twips) { return (twips + 7) / 15; }

// Sorts the rows by one column, stable. Numbers come before text and
// compare by value; text compares without regard to case.
void sortRows(StatsTable& table, int column, bool descending);

}  // namespace quendara::stats
