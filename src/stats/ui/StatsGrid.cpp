#include "stats/ui/StatsGrid.h"

#include <QColor>
#include <QHeaderView>
#include <QLabel>

#include "data/ui/TextConv.h"

namespace quendara::stats {

void StatsTableModel::setTable(StatsTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

void StatsTableModel::sortBy(int column, bool descending) {
    beginResetModel();
    sortRows(table_, column, descending);
    endResetModel();
}

int StatsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int StatsTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.columnCount(); }

QVariant StatsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto& row = table_.rows[static_cast<std::size_t>(index.row())];
    if (static_cast<std::size_t>(index.column()) >= row.size())
        return {};
    const StatsCell& cell = row[static_cast<std::size_t>(index.column())];
    if (role == Qt::DisplayRole)
        return toQString(cell.text);
    if (role == Qt::BackgroundRole && cell.background)
        return QColor::fromRgb(static_cast<QRgb>(*cell.background));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(cell.number ? Qt::AlignRight | Qt::AlignVCenter
                                                             : Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant StatsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section < table_.columnCount())
        return toQString(table_.headings[static_cast<std::size_t>(section)]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

StatsGrid::StatsGrid(QWidget* parent) : QTableView(parent), model_(new StatsTableModel(this)), note_(new QLabel(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    note_->setAlignment(Qt::AlignCenter);
    note_->setStyleSheet("color: rgb(90, 90, 90); font-style: italic;");
    note_->hide();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &StatsGrid::clickHeading);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { emit rowClicked(i.row()); });
}

void StatsGrid::setTable(StatsTable table) {
    const std::vector<int> widths = table.widths;
    model_->setTable(std::move(table));
    for (std::size_t c = 0; c < widths.size(); ++c)
        setColumnWidth(static_cast<int>(c), std::max(twipsToPixels(widths[c]), fontMetrics().horizontalAdvance(
                                                                                    model_->headerData(static_cast<int>(c), Qt::Horizontal, Qt::DisplayRole).toString()) + 10));
    const StatsTable& t = model_->table();
    note_->setText(toQString(t.note));
    note_->setVisible(t.rows.empty() && !t.note.empty());
    placeNote();
}

void StatsGrid::clickHeading(int column) {
    if (!sortable_)
        return;
    model_->sortBy(column, nextDescending_);
    nextDescending_ = !nextDescending_;
}

void StatsGrid::showNote(const QString& text) {
    model_->setTable({});
    note_->setText(text);
    note_->setWordWrap(true);
    note_->setVisible(!text.isEmpty());
    placeNote();
}

QString StatsGrid::noteText() const { return note_->isHidden() ? QString() : note_->text(); }

void StatsGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeNote();
}

void StatsGrid::placeNote() {
    const QRect area = viewport()->geometry();
    note_->setGeometry(area.x() + 8, area.y() + 20, std::max(0, area.width() - 16),
                       std::max(note_->heightForWidth(std::max(0, area.width() - 16)), fontMetrics().height() * 2));
}

}  // namespace quendara::stats
