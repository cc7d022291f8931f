/*
 * Draws a Grid in a read-only table widget and sorts it on heading clicks. Loading, sorting and
 * clearing all change table_ first and redraw from it, so a row number on screen is also an index
 * into table(), which callers rely on. The note is a label laid over the grid and repositioned
 * whenever its text or the grid's size changes.
 */
#include "stats/ui/StatsGrid.h"

#include <QHeaderView>
#include <QLabel>

#include "data/ui/GameLook.h"
#include "data/ui/GridView.h"
#include "data/ui/TextConv.h"

namespace quendara::stats {

namespace {

// Figures the logic counted read from the right; widths never narrower than
// their heading.
GridViewOptions statsLook(ColumnWidths widths) {
    return {.align = FigureAlign::ByNumber, .widths = widths, .hideBlankHeadings = false};
}

}  // namespace

StatsGrid::StatsGrid(QWidget* parent) : QTableWidget(parent), note_(new QLabel(this)) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    note_->setAlignment(Qt::AlignCenter);
    note_->setStyleSheet(emptyNoteStyle());
    note_->hide();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &StatsGrid::clickHeading);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { emit rowClicked(i.row()); });
}

void StatsGrid::setTable(Grid table) {
    table_ = std::move(table);
    quendara::showGrid(this, table_, statsLook(ColumnWidths::TwipsOrHeading));
    note_->setText(toQString(table_.note));
    // The note needs both an empty table and a text; with rows present it stays hidden even if the
    // table carries one.
    note_->setVisible(table_.rows.empty() && !table_.note.empty());
    placeNote();
}

void StatsGrid::clickHeading(int column) {
    if (!sortable_) return;
    // Sorts with the stored direction, which is flipped only afterwards. The direction is shared
    // by all columns: after a descending sort on column 2, a click on column 5 sorts ascending.
    sortRows(table_, column, nextDescending_);
    // A sort keeps the columns as the player left them.
    quendara::showGrid(this, table_, statsLook(ColumnWidths::Kept));
    nextDescending_ = !nextDescending_;
}

void StatsGrid::showNote(const QString& text) {
    table_ = {};
    quendara::showGrid(this, table_, statsLook(ColumnWidths::Kept));
    note_->setText(text);
    note_->setWordWrap(true);
    note_->setVisible(!text.isEmpty());
    placeNote();
}

// isHidden reflects only the label's own hide or show, so the note is reported even before the
// grid itself is on screen.
QString StatsGrid::noteText() const { return note_->isHidden() ? QString() : note_->text(); }

void StatsGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    placeNote();
}

void StatsGrid::placeNote() {
    // The label is a child of the grid, not of the viewport, so it needs the viewport's position,
    // which lies below the headings.
    const QRect area = viewport()->geometry();
    // An area 400 wide gives a label 384 wide; below 16 the width stops at 0. The height is that
    // of the text, but at least two lines.
    note_->setGeometry(area.x() + 8, area.y() + 20, std::max(0, area.width() - 16),
                       std::max(note_->heightForWidth(std::max(0, area.width() - 16)), fontMetrics().height() * 2));
}

}  // namespace quendara::stats
