#pragma once

// Read-only grids of the statistics screens, filled from a ResultTable:
// the captions make the heading row, widths come from the table (never
// narrower than their text), and a grid sized to its rows needs no scroll.

#include <QLabel>
#include <QTableWidget>

#include "match/results/ResultTable.h"

namespace quendara {

QTableWidget* makeResultGrid(QWidget* parent, const QString& name);

// visibleRows < 0: tall enough for every row; otherwise that many rows
// show and the rest scroll.
void showResult(QTableWidget* grid, const ResultTable& table, int visibleRows = -1);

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
// from `firstColumn` on that holds a figure (or none yet) is right-aligned.
void alignFigures(QTableWidget* grid, int firstColumn = 1);

// A label that reports a click, as the screens' clickable captions do.
class ClickableCaption final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace quendara
