#include "development/ui/DevGridView.h"

#include "data/ui/GameLook.h"

#include <QHeaderView>

#include "data/ui/TextConv.h"

namespace quendara {

namespace {

int twipsToPixels(int twips) { return (twips + 7) / 15; }

QColor background(CellLook look, const QPalette& palette) {
    switch (look) {
        case CellLook::Yellow: return cautionCell();
        case CellLook::Pink: return badCell();
        case CellLook::Heading: return palette.color(QPalette::Highlight);
        case CellLook::Plain: break;
    }
    return QColor(255, 255, 255);
}

}  // namespace

int devTextSize(int sizeChoice) { return sizeChoice == 2 ? 12 : sizeChoice == 1 ? 10 : 8; }

void showDevGrid(QTableWidget& table, const DevGrid& grid, int textSize,
                 const std::function<int(int, int)>& widthOf) {
    table.setUpdatesEnabled(false);
    table.clear();
    QFont font = table.font();
    font.setPointSize(textSize);
    table.setFont(font);
    table.horizontalHeader()->setFont(font);
    int columns = static_cast<int>(grid.headings.size());
    for (const auto& row : grid.rows) columns = std::max(columns, static_cast<int>(row.size()));
    table.setColumnCount(columns);
    table.setRowCount(static_cast<int>(grid.rows.size()));
    table.horizontalHeader()->setVisible(!grid.headings.empty());
    QStringList headings;
    for (const std::string& h : grid.headings) headings << toQString(h);
    table.setHorizontalHeaderLabels(headings);
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
        const auto& row = grid.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            const DevCell& cell = row[static_cast<std::size_t>(c)];
            auto* item = new QTableWidgetItem(toQString(cell.text));
            item->setBackground(background(cell.look, table.palette()));
            item->setForeground(cell.look == CellLook::Heading ? table.palette().color(QPalette::HighlightedText)
                                                               : QColor(0, 0, 0));
            if (cell.number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table.setItem(r, c, item);
        }
    }
    for (int c = 0; c < columns; ++c) {
        int twips = c < static_cast<int>(grid.widths.size()) ? grid.widths[static_cast<std::size_t>(c)] : 600;
        if (widthOf) twips = widthOf(c, twips);
        // The twips of a larger font would cut numbers: never narrower than the text.
        table.resizeColumnToContents(c);
        table.setColumnWidth(c, std::max(twipsToPixels(twips), table.columnWidth(c)));
    }
    table.resizeRowsToContents();
    table.setUpdatesEnabled(true);
}

QTableWidget* newDevTable(const char* name) {
    auto* t = new QTableWidget;
    t->setObjectName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectItems);
    t->verticalHeader()->setVisible(false);
    t->setAlternatingRowColors(false);
    return t;
}

}  // namespace quendara
