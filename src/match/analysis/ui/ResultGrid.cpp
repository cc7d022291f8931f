/*
 * Sets up read-only tables with fixed row heights and column widths, gives the options for filling
 * them, and turns a completed left click on a label into a signal.
 */
#include "match/analysis/ui/ResultGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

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
    // Rows follow the grid's font, with 4 pixels to spare; being fixed, they do not grow with
    // their content.
    g->verticalHeader()->setDefaultSectionSize(rowHeight(g));
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->horizontalHeader()->setHighlightSections(false);
    // Lets columns be as narrow as 8 pixels, where a larger minimum would widen them.
    g->horizontalHeader()->setMinimumSectionSize(8);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setWordWrap(false);
    return g;
}

GridViewOptions resultLook(int visibleRows) {
    return {.widths = ColumnWidths::TwipsOrText,
            .hideBlankHeadings = false,
            .fit = GridFit::Rows,
            .visibleRows = visibleRows};
}

void ClickableCaption::mouseReleaseEvent(QMouseEvent* e) {
    // Letting go outside the label cancels the click, since the label still gets the release.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

}  // namespace quendara
