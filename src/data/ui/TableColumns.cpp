#include "data/ui/TableColumns.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

namespace quendara {

void widenColumnsToFit(QTableView* table) {
    // A long table is measured on its first rows: its columns hold the same
    // kind of value all the way down.
    constexpr int kRowsMeasured = 400;
    const QAbstractItemModel* model = table->model();
    if (model == nullptr) return;
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.font = table->font();
    option.fontMetrics = table->fontMetrics();
    option.features = QStyleOptionViewItem::HasDisplay;
    QHeaderView* header = table->horizontalHeader();
    const int rows = std::min(model->rowCount(), kRowsMeasured);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table->isColumnHidden(c)) continue;
        int need = header->isHidden() ? 0 : header->sectionSizeHint(c);
        for (int r = 0; r < rows; ++r) {
            const QModelIndex index = model->index(r, c);
            if (index.data(Qt::DisplayRole).toString().isEmpty() || table->columnSpan(r, c) > 1) continue;
            need = std::max(need, table->itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        // The grid line is drawn inside the column, beside the text.
        if (table->showGrid()) need += 1;
        if (need > table->columnWidth(c)) table->setColumnWidth(c, need);
    }
}

}  // namespace quendara
