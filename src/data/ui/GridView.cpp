/*
 * Fills a QTableWidget from a Grid, then sizes it by the choices in GridViewOptions. showGrid
 * drives the helpers in a fixed order: font and column count first, then the items, their
 * alignment, the column widths and last the outer size. Each step reads what the one before left
 * in the table, so the widths measure the font and texts already set, and the fit adds up the
 * widths already chosen. The helpers keep no state of their own; everything passes through the
 * table.
 */
#include "data/ui/GridView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "data/Lookups.h"
#include "data/ui/GameLook.h"
#include "data/ui/TableColumns.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

// Heading cells take the palette's highlight colour, which itemOf pairs with the palette's
// highlighted text. A plain cell gets white, used only when every cell is painted.
QColor background(const GridCell& cell, const QPalette& palette) {
    switch (cell.shade) {
    case CellShade::Caution: return cautionCell();
    case CellShade::Bad: return badCell();
    case CellShade::Heading: return palette.color(QPalette::Highlight);
    // fromRgb ignores the alpha bits, so the stored colour is painted opaque.
    case CellShade::Colour: return QColor::fromRgb(static_cast<QRgb>(cell.colour));
    case CellShade::Plain: break;
    }
    return QColor(255, 255, 255);
}

// The item belongs to nobody until showGrid hands it to the table with setItem. An unshaded cell
// keeps the style's own colours unless paintCells is set.
QTableWidgetItem* itemOf(const GridCell& cell, const QTableWidget* table, const GridViewOptions& options) {
    auto* item = new QTableWidgetItem(toQString(cell.text));
    if (options.paintCells || cell.shade != CellShade::Plain) {
        item->setBackground(background(cell, table->palette()));
        item->setForeground(cell.shade == CellShade::Heading ? table->palette().color(QPalette::HighlightedText)
                                                             : QColor(0, 0, 0));
    }
    return item;
}

void alignCells(QTableWidget* table, const Grid& grid, const GridViewOptions& options) {
    if (options.align == FigureAlign::ByRule) {
        alignFigures(table, options.figuresFrom);
        return;
    }
    // The same bounds as the filling loop in showGrid, so an item exists at each place visited; a
    // row shorter than the table has none past its end.
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        for (std::size_t c = 0; c < grid.rows[r].size() && c < static_cast<std::size_t>(table->columnCount()); ++c) {
            const bool right = options.align == FigureAlign::ByNumber ? grid.rows[r][c].number.has_value() : c > 0;
            if (right)
                table->item(static_cast<int>(r), static_cast<int>(c))
                    ->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

// A column without a stored width starts from `otherwise`, and widthOf still has the last word on
// it.
int twipsOf(const Grid& grid, int column, int otherwise, const GridViewOptions& options) {
    const auto c = static_cast<std::size_t>(column);
    const int twips = c < grid.widths.size() ? grid.widths[c] : otherwise;
    return options.widthOf ? options.widthOf(column, twips) : twips;
}

void setWidths(QTableWidget* table, const Grid& grid, const GridViewOptions& options) {
    switch (options.widths) {
    case ColumnWidths::Contents: table->resizeColumnsToContents(); return;
    case ColumnWidths::Twips:
        // Floor: 15 twips to a pixel at the usual 96 dots an inch.
        for (std::size_t c = 0; c < grid.widths.size() && c < static_cast<std::size_t>(table->columnCount()); ++c) {
            // Whole pixels only: 1000 twips give 66.
            table->setColumnWidth(static_cast<int>(c), twipsOf(grid, static_cast<int>(c), 0, options) / 15);
        }
        widenColumnsToFit(table);
        return;
    case ColumnWidths::TwipsOrText: {
        const QFontMetrics fm = table->fontMetrics();
        for (int c = 0; c < table->columnCount(); ++c) {
            const auto col = static_cast<std::size_t>(c);
            const QString caption = col < grid.headings.size() ? toQString(grid.headings[col]) : QString();
            // A column without stored twips starts at 40 pixels, and widthOf is not asked about
            // it.
            int w = col < grid.widths.size() ? twipsOf(grid, c, 0, options) / 15 : 40;
            // With 900 twips and a caption 70 pixels wide, the column goes from 60 to 84; a cell
            // text of 90 then takes it to 100.
            w = std::max(w, fm.horizontalAdvance(caption) + 14);
            for (const GridRow& row : grid.rows) {
                if (col < row.size()) w = std::max(w, fm.horizontalAdvance(toQString(row[col].text)) + 10);
            }
            table->setColumnWidth(c, w);
        }
        return;
    }
    case ColumnWidths::TwipsOrHeading:
        for (std::size_t c = 0; c < grid.widths.size() && c < static_cast<std::size_t>(table->columnCount()); ++c) {
            const QString heading = c < grid.headings.size() ? toQString(grid.headings[c]) : QString();
            table->setColumnWidth(static_cast<int>(c),
                                  std::max(twipsToPixels(twipsOf(grid, static_cast<int>(c), 0, options)),
                                           table->fontMetrics().horizontalAdvance(heading) + 10));
        }
        // A total wider than its heading shows whole, not "1…".
        widenColumnsToFit(table);
        return;
    case ColumnWidths::Kept: return;
    case ColumnWidths::TwipsOrContents:
        for (int c = 0; c < table->columnCount(); ++c) {
            // The twips of a larger font would cut numbers: never narrower than the text.
            const int twips = twipsOf(grid, c, 600, options);
            // Sized to its contents first, so that columnWidth below reads what the text needs.
            table->resizeColumnToContents(c);
            table->setColumnWidth(c, std::max(twipsToPixels(twips), table->columnWidth(c)));
        }
        return;
    }
}

// Tall enough for the rows asked for, as wide as the columns (or, where the
// grid shares its panel, never narrower).
void fitToRows(QTableWidget* table, int visibleRows) {
    int width = table->horizontalHeader()->length() + 2 * table->frameWidth();
    // An empty grid with a row limit still gets the height of one row. With a limit of 5, no rows
    // give 1, 3 rows give 3 and 12 rows give 5.
    const int shown = visibleRows < 0 ? table->rowCount() : std::min(visibleRows, std::max(table->rowCount(), 1));
    const int height = table->horizontalHeader()->sizeHint().height() +
                       shown * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth();
    // A limit on the rows reserves the scroll bar's width even when all of them fit.
    if (visibleRows >= 0) width += table->verticalScrollBar()->sizeHint().width();
    if (spreadsColumns(table)) {
        table->setFixedHeight(height);
        keepNeededColumns(table, width);
    } else {
        table->setFixedSize(width, height);
    }
}

void fitToPanel(QTableWidget* table) {
    // Added up before the columns are spread, while they still have the widths they need.
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
    // Room is kept for a scroll bar.
    spreadColumnsOverPanel(table);
    table->setMinimumWidth(width);
}

// True for a single plain text cell under blank headings; a grid with no headings at all counts as
// blank too.
bool saysOnlyWhyEmpty(const Grid& grid) {
    const bool noHeadings =
        std::all_of(grid.headings.begin(), grid.headings.end(), [](const std::string& h) { return h.empty(); });
    return noHeadings && grid.rows.size() == 1 && grid.rows[0].size() == 1 && !grid.rows[0][0].text.empty() &&
           !grid.rows[0][0].number && grid.rows[0][0].shade == CellShade::Plain;
}

}  // namespace

// One piece that is no club code empties the whole result, so ordinary text with commas gets no
// tooltip. "BOM, ESS" is cut at 3, and the next piece starts at 5, past the comma and space.
QString clubsOfCodes(const std::string& text) {
    QStringList names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(", ", start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::string club = clubOfCode(piece);
        if (club.empty()) return {};
        names << toQString(piece + " = " + club);
        if (comma == std::string::npos) break;
        start = comma + 2;
    }
    return names.join(QStringLiteral(", "));
}

void showGrid(QTableWidget* table, const Grid& grid, const GridViewOptions& options) {
    // No repainting while the table is half filled; switched on again at the end.
    table->setUpdatesEnabled(false);
    if (options.fit == GridFit::Panel) {
        // At least the twips' width while it fills.
        int width = 2 * table->frameWidth();
        for (const int twips : grid.widths) width += twips / 15;
        table->setMinimumWidth(width);
    }
    // Drops the items and headings but not the row and column counts, which are set afresh below.
    table->clear();
    if (options.textSize > 0) {
        QFont font = table->font();
        font.setPointSize(options.textSize);
        table->setFont(font);
        table->horizontalHeader()->setFont(font);
    }
    int columns = grid.columnCount();
    // Three headings over a row of five cells give five columns here, so the last two cells are
    // shown.
    if (options.widestRow) {
        for (const GridRow& row : grid.rows) columns = std::max(columns, static_cast<int>(row.size()));
    }
    table->setColumnCount(columns);
    table->setRowCount(static_cast<int>(grid.rows.size()));
    QStringList headings;
    for (const std::string& h : grid.headings) headings << toQString(h);
    table->setHorizontalHeaderLabels(headings);
    // Set either way on each call, so a reused table gets its heading bar back when captions
    // return.
    if (options.hideBlankHeadings) {
        table->horizontalHeader()->setVisible(
            std::any_of(grid.headings.begin(), grid.headings.end(), [](const std::string& h) { return !h.empty(); }));
    }
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        for (std::size_t c = 0; c < grid.rows[r].size() && c < static_cast<std::size_t>(columns); ++c) {
            QTableWidgetItem* item = itemOf(grid.rows[r][c], table, options);
            // A club's code names its club when pointed at.
            if (!grid.rows[r][c].number) item->setToolTip(clubsOfCodes(grid.rows[r][c].text));
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    alignCells(table, grid, options);
    // Done after the cells are built, so the note loses any colours paintCells gave it.
    if (saysOnlyWhyEmpty(grid)) {
        // A grid whose one cell says why it has nothing reads as the game's
        // other empty-state notes.
        QTableWidgetItem* item = table->item(0, 0);
        QFont italic = item->font();
        italic.setItalic(true);
        item->setFont(italic);
        item->setForeground(table->palette().color(QPalette::Dark));
        item->setBackground(Qt::NoBrush);
    }
    setWidths(table, grid, options);
    // Follows the widths, since wrapped text grows taller in a narrower column.
    if (options.rowsToContents) table->resizeRowsToContents();
    if (options.fit == GridFit::Rows) fitToRows(table, options.visibleRows);
    if (options.fit == GridFit::Panel) fitToPanel(table);
    table->setUpdatesEnabled(true);
}

}  // namespace quendara
