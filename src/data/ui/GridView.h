#pragma once

// Shows a Grid in a QTableWidget: headings, column widths, the cells with
// their shades, figures read from the right. The grids of the game differ
// only in the few choices of GridViewOptions.

#include <QTableWidget>
#include <functional>

#include "data/Grid.h"
#include "data/ui/GridColumns.h"

namespace quendara {

// Which cells read from the right.
enum class FigureAlign {
    ByRule,      // the grids' rule (alignFigures) from `figuresFrom` on
    ByNumber,    // the cells that hold a number
    AllButFirst  // every cell past the first column
};

enum class ColumnWidths {
    Contents,         // what the headings and cells need
    Twips,            // the grid's twips, widened where a heading or cell needs more
    TwipsOrText,      // the grid's twips, never narrower than the heading or a cell's text
    TwipsOrContents,  // the grid's twips (rounded), never narrower than the contents
    TwipsOrHeading,   // the grid's twips (rounded), never narrower than the heading
    Kept              // as they stand
};

// How the grid takes its size.
enum class GridFit {
    Kept,  // as its layout gives it
    Rows,  // tall enough for its rows (or `visibleRows` of them, the rest scroll), as wide as its columns
    Panel  // its columns spread over its panel, never narrower than they need, with room for a scroll bar
};

struct GridViewOptions {
    FigureAlign align = FigureAlign::ByRule;
    int figuresFrom = 1;
    ColumnWidths widths = ColumnWidths::Contents;
    // As many columns as the longest row, not the headings alone (cells past
    // the headings are otherwise not shown).
    bool widestRow = false;
    // No heading bar when no heading has a caption.
    bool hideBlankHeadings = true;
    // Every cell painted, plain ones black on white, in place of the style's.
    bool paintCells = false;
    // Rows as tall as their text; else the grid's row height.
    bool rowsToContents = false;
    int textSize = 0;  // points; 0 keeps the grid's font
    GridFit fit = GridFit::Kept;
    int visibleRows = -1;  // with GridFit::Rows; < 0: every row
    // May change a column's twips before it is set.
    std::function<int(int column, int twips)> widthOf;
};

// What a cell of club codes ("BOM", or "BOM, ESS") stands for
// ("BOM = Bombers"); empty for any other text.
QString clubsOfCodes(const std::string& text);
void showGrid(QTableWidget* table, const Grid& grid, const GridViewOptions& options = {});

}  // namespace quendara
