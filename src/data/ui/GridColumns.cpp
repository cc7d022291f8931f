#include "data/ui/GridColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

#include "data/NumberRules.h"

namespace quendara {

namespace {

// Shares the room a grid is given over what its columns need among them,
// each in proportion to its need; or, while it is not to fill its panel,
// keeps the grid at what its columns need.
class ColumnSpreader final : public QObject {
public:
    explicit ColumnSpreader(QTableWidget* grid) : QObject(grid), grid_(grid), viewport_(grid->viewport()) {
        setObjectName(kName);
    }
    static constexpr const char* kName = "columnSpreader";

    static ColumnSpreader* of(const QTableWidget* grid) {
        return static_cast<ColumnSpreader*>(grid->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    }

    void setFilling(bool filling) { filling_ = filling; }

    // The columns' widths as the grid's contents need them, and the grid's
    // size with them.
    void setNeeded(std::vector<int> columns, int width) {
        needed_ = std::move(columns);
        width_ = width;
    }

    void apply() {
        if (filling_) {
            grid_->setMinimumWidth(width_);
            grid_->setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            grid_->setFixedWidth(width_);
        }
        spread();
    }

    void spread() {
        int total = 0;
        for (const int w : needed_) total += w;
        if (needed_.empty() || total <= 0) return;
        const int room = filling_ ? std::max(total, grid_->viewport()->width()) : total;
        int given = 0;
        for (std::size_t c = 0; c < needed_.size(); ++c) {
            // The last column takes what rounding leaves.
            const int w = c + 1 == needed_.size() ? room - given
                                                  : static_cast<int>(static_cast<long long>(needed_[c]) * room / total);
            grid_->setColumnWidth(static_cast<int>(c), w);
            given += w;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The viewport's own size: the grid's frame and bars are outside it.
        // Its events also come while the grid is being destroyed, when the
        // grid is no longer a table to ask: the viewport is compared as kept.
        if (watched == viewport_ && event->type() == QEvent::Resize) spread();
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget* grid_;
    const QObject* viewport_;
    bool filling_ = true;
    std::vector<int> needed_;
    int width_ = 0;
};

}  // namespace

bool spreadsColumns(const QTableWidget* grid) { return ColumnSpreader::of(grid) != nullptr; }

void keepNeededColumns(QTableWidget* grid, int width) {
    ColumnSpreader* spreader = ColumnSpreader::of(grid);
    if (spreader == nullptr) return;
    std::vector<int> needed;
    for (int c = 0; c < grid->columnCount(); ++c) needed.push_back(grid->columnWidth(c));
    spreader->setNeeded(std::move(needed), width);
    spreader->apply();
}

namespace {

ColumnSpreader* spreaderFor(QTableWidget* grid, QSizePolicy::Policy vertical) {
    ColumnSpreader* spreader = ColumnSpreader::of(grid);
    if (spreader == nullptr) {
        spreader = new ColumnSpreader(grid);
        grid->viewport()->installEventFilter(spreader);
        grid->setSizePolicy(QSizePolicy::Expanding, vertical);
    }
    return spreader;
}

}  // namespace

void fillWidthOfPanel(QTableWidget* grid, bool fill) {
    ColumnSpreader* spreader = spreaderFor(grid, QSizePolicy::Fixed);
    spreader->setFilling(fill);
    spreader->apply();
}

void spreadColumnsOverPanel(QTableWidget* grid) {
    ColumnSpreader* spreader = spreaderFor(grid, grid->sizePolicy().verticalPolicy());
    std::vector<int> needed;
    for (int c = 0; c < grid->columnCount(); ++c) needed.push_back(grid->columnWidth(c));
    int width = grid->horizontalHeader()->length() + 2 * grid->frameWidth();
    // A bar that always shows is counted before the grid is first shown.
    const Qt::ScrollBarPolicy bar = grid->verticalScrollBarPolicy();
    if (bar == Qt::ScrollBarAlwaysOn || (bar != Qt::ScrollBarAlwaysOff && grid->verticalScrollBar()->isVisible())) {
        width += grid->verticalScrollBar()->sizeHint().width();
    }
    spreader->setNeeded(std::move(needed), width);
    spreader->setFilling(true);
    spreader->apply();
}

void alignFigures(QTableWidget* grid, int firstColumn) {
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = std::max(firstColumn, 0); c < grid->columnCount(); ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (item == nullptr) continue;
            const std::string text = item->text().toStdString();
            // Money reads as a figure too: "$1,200,000", "-$500".
            const std::size_t sign = text.rfind("-$", 0) == 0 ? 2 : text.rfind('$', 0) == 0 ? 1 : 0;
            const std::string digits = text.substr(sign);
            const bool figure =
                text.empty() || text == "-" || cellNumber(digits) != 0 || (!digits.empty() && digits[0] == '0');
            item->setTextAlignment(figure ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

}  // namespace quendara
