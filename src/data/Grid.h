#pragma once

// A table as every grid of the game shows it: headings with widths, cells
// that keep a number beside their text so a sort compares numbers as
// numbers ("10" above "9"), a shade where a cell is marked, and a note
// shown instead of rows when there are none.

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quendara {

// How a cell is marked: the caution and bad shades and the heading bar are
// the game's own colours; `Colour` takes the cell's own.
enum class CellShade { Plain, Caution, Bad, Heading, Colour };

struct GridCell {
    std::string text;
    std::optional<double> number;  // set when the cell holds a number
    CellShade shade = CellShade::Plain;
    unsigned colour = 0;  // 0xRRGGBB, with CellShade::Colour

    GridCell() = default;
    // A cell of text alone.
    GridCell(std::string t) : text(std::move(t)) {}  // NOLINT(google-explicit-constructor)
    GridCell(const char* t) : text(t) {}             // NOLINT(google-explicit-constructor)
    GridCell(std::string t, std::optional<double> n, CellShade s = CellShade::Plain)
        : text(std::move(t)), number(n), shade(s) {}

    static GridCell ofText(std::string text) { return GridCell(std::move(text)); }
    static GridCell ofNumber(double value, std::string text) { return {std::move(text), value}; }

    void setColour(unsigned rgb) {
        shade = CellShade::Colour;
        colour = rgb;
    }

    bool operator==(const GridCell&) const = default;
    // A cell reads as its text.
    bool operator==(const std::string& t) const { return text == t; }
    bool operator==(const char* t) const { return text == t; }
    friend std::ostream& operator<<(std::ostream& out, const GridCell& c) { return out << c.text; }
};

using GridRow = std::vector<GridCell>;

struct Grid {
    std::vector<std::string> headings;  // empty: no heading row
    std::vector<int> widths;            // twips, one per heading, where the grid sets them
    std::vector<GridRow> rows;
    // Shown instead of rows when there are none ("No players listed for 2005");
    // some grids show it in a line of their own.
    std::string note;

    int columnCount() const { return static_cast<int>(headings.size()); }
    void addColumn(std::string heading, int width) {
        headings.push_back(std::move(heading));
        widths.push_back(width);
    }
    const std::string& cell(std::size_t row, std::size_t col) const { return rows.at(row).at(col).text; }
};

// Grid widths are given in twips; 15 make a pixel at the standard 96 dpi.
inline int twipsToPixels(int twips) { return (twips + 7) / 15; }

// A row of text cells.
GridRow textRow(std::vector<std::string> texts);

// Sorts the rows by one column, stable. Numbers come before text and
// compare by value; text compares without regard to case.
void sortRows(Grid& grid, int column, bool descending);

}  // namespace quendara
