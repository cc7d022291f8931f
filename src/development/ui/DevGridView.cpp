/*
 * Supplies the text sizes, grid options and read-only table widget that the development screens
 * share, so their grids look alike.
 */
#include "development/ui/DevGridView.h"

#include <QHeaderView>
#include <utility>

namespace quendara {

// Numbers other than 1 and 2 fall back to size 8.
int devTextSize(int sizeChoice) { return sizeChoice == 2 ? 12 : sizeChoice == 1 ? 10 : 8; }

GridViewOptions devGridLook(int textSize, std::function<int(int, int)> widthOf) {
    return {.align = FigureAlign::ByNumber,
            .widths = ColumnWidths::TwipsOrContents,
            .widestRow = true,
            .paintCells = true,
            .rowsToContents = true,
            .textSize = textSize,
            .widthOf = std::move(widthOf)};
}

QTableWidget* newDevTable(const char* name) {
    auto* t = new QTableWidget;
    t->setObjectName(name);
    // Blocks typing into cells; clicks on cells and headers still work.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectItems);
    t->verticalHeader()->setVisible(false);
    t->setAlternatingRowColors(false);
    return t;
}

}  // namespace quendara
