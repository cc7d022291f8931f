#include "match/analysis/ui/ResultGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#include "data/ui/GridColumns.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

int rowHeight(const QWidget* w) { return w->fontMetrics().height() + 4; }

}  // namespace

QTableWidget* makeResultGrid(QWidget* parent, const QString& name) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->verticalHeader()->hide();
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setDefaultSectionSize(rowHeight(g));
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->horizontalHeader()->setHighlightSections(false);
    g->horizontalHeader()->setMinimumSectionSize(8);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setWordWrap(false);
    return g;
}

void showResult(QTableWidget* grid, const ResultTable& table, int visibleRows) {
    const int cols = static_cast<int>(table.captions.size());
    grid->clear();
    grid->setColumnCount(cols);
    grid->setRowCount(static_cast<int>(table.rows.size()));
    const QFontMetrics fm = grid->fontMetrics();
    for (int c = 0; c < cols; ++c) {
        const auto col = static_cast<std::size_t>(c);
        const QString caption = toQString(table.captions[col]);
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(caption));
        int w = col < table.widths.size() ? table.widths[col] / 15 : 40;
        w = std::max(w, fm.horizontalAdvance(caption) + 14);
        for (const auto& row : table.rows) {
            if (col < row.size()) w = std::max(w, fm.horizontalAdvance(toQString(row[col])) + 10);
        }
        grid->setColumnWidth(c, w);
    }
    int width = grid->horizontalHeader()->length() + 2 * grid->frameWidth();
    for (int r = 0; r < grid->rowCount(); ++r) {
        const auto& row = table.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < cols && static_cast<std::size_t>(c) < row.size(); ++c) {
            const std::string& text = row[static_cast<std::size_t>(c)];
            grid->setItem(r, c, new QTableWidgetItem(toQString(text)));
        }
    }
    alignFigures(grid);
    const int shown = visibleRows < 0 ? grid->rowCount() : std::min(visibleRows, std::max(grid->rowCount(), 1));
    const int height = grid->horizontalHeader()->sizeHint().height() + shown * grid->verticalHeader()->defaultSectionSize() +
                       2 * grid->frameWidth();
    if (visibleRows >= 0) {
        width += grid->verticalScrollBar()->sizeHint().width();
    }
    if (spreadsColumns(grid)) {
        grid->setFixedHeight(height);
        keepNeededColumns(grid, width);
    } else {
        grid->setFixedSize(width, height);
    }
}

void ClickableCaption::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

}  // namespace quendara
