#pragma once

// How a read-only grid's columns share the panel it sits in, and which of
// its cells read from the right.

#include <QTableWidget>

namespace quendara {

// With `fill`, the grid takes the width its layout gives it, never less
// than its columns need, the room over shared among the columns by their
// widths; without, it keeps to what its columns need. Its height follows
// its rows; what it shows later keeps the choice.
void fillWidthOfPanel(QTableWidget* grid, bool fill = true);

// The grid's columns as they now stand are what it needs: it takes the
// width its layout gives it, never less, the room over shared among the
// columns by their widths. Its height stays with its layout.
void spreadColumnsOverPanel(QTableWidget* grid);

// Names and captions read from the left, figures from the right: each cell
// from `firstColumn` on that holds a figure, a sum of money (or none yet) is
// right-aligned.
void alignFigures(QTableWidget* grid, int firstColumn = 1);

// For the grids' own fill: whether the grid shares its panel, and, when it
// does, its columns as they now stand (and `width` in all) are what it needs.
bool spreadsColumns(const QTableWidget* grid);
void keepNeededColumns(QTableWidget* grid, int width);

}  // namespace quendara
