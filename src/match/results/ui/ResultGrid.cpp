/*
 * Builds the read-only tables of statistics and sizes them to their content. makeResultGrid sets
 * up an empty grid; showResult fills it, works out a width for each column and derives the size of
 * the whole widget from them. A grid passed through fillWidthOfPanel carries a ColumnSpreader
 * child, and for such a grid showResult leaves the width open and stores the needed column widths
 * as a property. The spreader reads that property to share out the room again when the viewport is
 * resized.
 */
#include "match/results/ui/ResultGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVariant>
#include <algorithm>

#include "data/ui/TextConv.h"

namespace quendara {

namespace {

int rowHeight(const QWidget* w) { return w->fontMetrics().height() + 4; }

constexpr const char* kNeeded = "neededColumnWidths";

// Shares the room a grid is given over what its columns need among them,
// each in proportion to its need.
class ColumnSpreader final : public QObject {
public:
    // The object name set here is how of() finds the spreader again; the grid, as its parent,
    // deletes it.
    explicit ColumnSpreader(QTableWidget* grid) : QObject(grid), grid_(grid) { setObjectName(kName); }
    static constexpr const char* kName = "columnSpreader";

    static ColumnSpreader* of(const QTableWidget* grid) {
        // The class has no Q_OBJECT macro, so findChild cannot search for it by type. The cast
        // relies on no other direct child of the grid bearing this name.
        return static_cast<ColumnSpreader*>(grid->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    }

    // Does nothing until showResult has stored the needed widths. Needs of 50, 30 and 40 in a room
    // of 200 become 83, 50 and 67: 50 * 200 / 120 is cut to 83, and the last column gets 200 -
    // 133.
    void spread() {
        const QVariantList needed = grid_->property(kNeeded).toList();
        int total = 0;
        for (const QVariant& w : needed) total += w.toInt();
        if (needed.isEmpty() || total <= 0) return;
        // In a viewport narrower than the need, the columns keep their needed widths.
        const int room = std::max(total, grid_->viewport()->width());
        int given = 0;
        for (int c = 0; c < needed.size(); ++c) {
            // The last column takes what rounding leaves.
            const int w = c + 1 == needed.size() ? room - given
                                                 : static_cast<int>(static_cast<long long>(needed[c].toInt()) * room / total);
            grid_->setColumnWidth(c, w);
            given += w;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The viewport's own size: the grid's frame and bars are outside it.
        if (watched == grid_->viewport() && event->type() == QEvent::Resize) spread();
        // The base class returns false, so the resize still reaches the viewport.
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget* grid_;
};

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
    // Without this bar, new column widths cannot change the viewport's size, so spread() does not
    // set off another resize.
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
        // A stated width of 900 gives 60 here, and a column with none starts at 40. The caption
        // and the cells can then only widen it.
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
        // A row shorter than the captions leaves its remaining cells without an item.
        for (int c = 0; c < cols && static_cast<std::size_t>(c) < row.size(); ++c) {
            const std::string& text = row[static_cast<std::size_t>(c)];
            auto* item = new QTableWidgetItem(toQString(text));
            // Names and captions read from the left, figures from the right.
            const bool figure = c > 0 && (text.empty() || text == "-" || cellNumber(text) != 0 || text[0] == '0');
            item->setTextAlignment(figure ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            grid->setItem(r, c, item);
        }
    }
    // With 10 visible rows asked for, a table of 4 rows gets the height of 4, and an empty one
    // still gets the height of 1.
    const int shown = visibleRows < 0 ? grid->rowCount() : std::min(visibleRows, std::max(grid->rowCount(), 1));
    const int height = grid->horizontalHeader()->sizeHint().height() + shown * grid->verticalHeader()->defaultSectionSize() +
                       2 * grid->frameWidth();
    if (visibleRows >= 0) {
        width += grid->verticalScrollBar()->sizeHint().width();
    }
    if (ColumnSpreader* spreader = ColumnSpreader::of(grid)) {
        QVariantList needed;
        for (int c = 0; c < cols; ++c) needed.push_back(grid->columnWidth(c));
        // Stored before spread(), which reads it, and taken from the widths before they are
        // stretched, so repeated resizes do not build on one another.
        grid->setProperty(kNeeded, needed);
        grid->setMinimumWidth(width);
        // Lifts the fixed width that an earlier call may have set before the grid had its
        // spreader.
        grid->setMaximumWidth(QWIDGETSIZE_MAX);
        grid->setFixedHeight(height);
        spreader->spread();
    } else {
        grid->setFixedSize(width, height);
    }
}

void fillWidthOfPanel(QTableWidget* grid) {
    // A second spreader would repeat the work on each resize, so a repeated call changes nothing.
    if (ColumnSpreader::of(grid) != nullptr) return;
    grid->viewport()->installEventFilter(new ColumnSpreader(grid));
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ClickableCaption::mouseReleaseEvent(QMouseEvent* e) {
    // Qt sends the release to the widget where the press began, even if the pointer has left it,
    // so a drag that ends outside is no click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

}  // namespace quendara
