#include "data/ui/TableColumns.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

namespace quendara {

void widenColumnsToFit(QTableView* table) {
    // The delegate measures the first rows; further down only the text
    // widest by the font is measured, so that a long list (all players of a
    // league) is fitted to its widest cell without asking for every one.
    constexpr int kRowsMeasured = 400;
    const QAbstractItemModel* model = table->model();
    if (model == nullptr) return;
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.font = table->font();
    option.fontMetrics = table->fontMetrics();
    option.features = QStyleOptionViewItem::HasDisplay;
    QHeaderView* header = table->horizontalHeader();
    const int rows = model->rowCount();
    const QFontMetrics& metrics = option.fontMetrics;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table->isColumnHidden(c)) continue;
        int need = header->isHidden() ? 0 : header->sectionSizeHint(c);
        int widestText = -1;
        QModelIndex widest;
        for (int r = 0; r < rows; ++r) {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || table->columnSpan(r, c) > 1) continue;
            if (r < kRowsMeasured) {
                need = std::max(need, table->itemDelegateForIndex(index)->sizeHint(option, index).width());
            } else if (const int w = metrics.horizontalAdvance(text); w > widestText) {
                widestText = w;
                widest = index;
            }
        }
        if (widest.isValid())
            need = std::max(need, table->itemDelegateForIndex(widest)->sizeHint(option, widest).width());
        // The grid line is drawn inside the column, beside the text.
        if (table->showGrid()) need += 1;
        if (need > table->columnWidth(c)) table->setColumnWidth(c, need);
    }
}

}  // namespace quendara
