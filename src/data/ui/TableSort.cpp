/*
 * Reorders a table widget's rows by lifting the cells out, sorting them in memory and putting them
 * back. A heading click sorts at once and leaves its column and order as properties on the table.
 * Sorting after a refill reads those properties first, so the choice lasts as long as the table
 * does.
 */
#include "data/ui/TableSort.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "data/SortKey.h"

namespace quendara {

void sortTableRows(QTableWidget* table, int column, Qt::SortOrder order) {
    if (column < 0 || column >= table->columnCount()) return;
    // Qt's own sort would undo this one on the next change.
    table->setSortingEnabled(false);
    // Between takeItem and setItem the table no longer owns the cells; these rows hold the only
    // pointers to them.
    struct Row {
        std::vector<QTableWidgetItem*> cells;
        std::string key;
        bool blank = true;
    };
    std::vector<Row> rows;
    std::vector<Row> empty;
    const int columns = table->columnCount();
    for (int r = 0; r < table->rowCount(); ++r) {
        Row row;
        bool any = false;
        for (int c = 0; c < columns; ++c) {
            QTableWidgetItem* item = table->takeItem(r, c);
            any = any || item != nullptr;
            row.cells.push_back(item);
        }
        if (QTableWidgetItem* cell = row.cells[static_cast<std::size_t>(column)]) {
            row.key = cell->text().toStdString();
            // A cell of spaces alone counts as blank, like a missing one.
            row.blank = cell->text().trimmed().isEmpty();
        }
        (any ? rows : empty).push_back(std::move(row));
    }
    const bool descending = order == Qt::DescendingOrder;
    std::stable_sort(rows.begin(), rows.end(), [descending](const Row& a, const Row& b) {
        // Blank ranks lowest, so it comes first ascending and last descending; the rows in `empty`
        // are not compared and follow either way.
        const int c = a.blank != b.blank ? (a.blank ? -1 : 1) : compareSortKeys(a.key, b.key);
        return descending ? c > 0 : c < 0;
    });
    rows.insert(rows.end(), std::make_move_iterator(empty.begin()), std::make_move_iterator(empty.end()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < columns; ++c) {
            if (QTableWidgetItem* item = rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)]) {
                table->setItem(r, c, item);
            }
        }
    }
}

namespace {
constexpr const char* kSortColumn = "quendaraSortColumn";
constexpr const char* kSortOrder = "quendaraSortOrder";
}  // namespace

void sortOnHeadingClick(QTableWidget* table, Qt::SortOrder order) {
    // The order is fixed per connection: a second click on the same heading does not reverse it.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionClicked, table, [table, order](int column) {
        table->setProperty(kSortColumn, column);
        table->setProperty(kSortOrder, static_cast<int>(order));
        sortTableRows(table, column, order);
    });
}

void sortAsLastClicked(QTableWidget* table, int column, Qt::SortOrder order) {
    const QVariant clicked = table->property(kSortColumn);
    // A remembered column that the refilled table no longer has is passed over, and the caller's
    // column and order hold.
    if (clicked.isValid() && clicked.toInt() >= 0 && clicked.toInt() < table->columnCount()) {
        column = clicked.toInt();
        order = static_cast<Qt::SortOrder>(table->property(kSortOrder).toInt());
    }
    sortTableRows(table, column, order);
}

}  // namespace quendara
