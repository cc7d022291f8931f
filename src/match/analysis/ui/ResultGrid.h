#pragma once

// Read-only grids of the statistics screens, filled from a ResultTable:
// the captions make the heading row, widths come from the table (never
// narrower than their text), and a grid sized to its rows needs no scroll.

#include <QLabel>
#include <QTableWidget>

#include "data/ui/GridColumns.h"
#include "match/analysis/ResultTable.h"

namespace quendara {

QTableWidget* makeResultGrid(QWidget* parent, const QString& name);

// visibleRows < 0: tall enough for every row; otherwise that many rows
// show and the rest scroll.
void showResult(QTableWidget* grid, const ResultTable& table, int visibleRows = -1);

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
