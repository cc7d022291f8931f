/*
 * Builds a foldable panel that a user can drag within its parent, and turns clicks on plain labels
 * into actions. The labels have no click signals of their own, so the panel installs itself as
 * their event filter and eventFilter() sorts out club, arrow and header. Choosing an item or a
 * club only emits a signal; the answer comes back through showRanking(). Each change of height
 * goes through setExpanded(), and that and dragging both end in moveInside(), which keeps the
 * panel within its form.
 */
#include "match/analysis/ui/PlayerSearchPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/ui/GameLook.h"
#include "data/ui/GridView.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

// The fold arrow: pointing down while the panel is short (click to open),
// up while it is tall.
QPixmap arrowPicture(bool up) {
    // The picture has 28 by 20 real pixels but is drawn in 14 by 10 units, so it stays sharp on
    // dense screens. The ratio must be set before painting for the coordinates below to fit.
    const qreal ratio = 2;
    QPixmap pm(QSize(14, 10) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPolygonF down{{1, 2}, {13, 2}, {7, 9}};
    const QPolygonF upward{{1, 9}, {13, 9}, {7, 2}};
    p.drawPolygon(up ? upward : down);
    return pm;
}

}  // namespace

PlayerSearchPanel::PlayerSearchPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("frmSmartSearch");
    setFrameShape(QFrame::StyledPanel);
    // The panel lies over other widgets, which would show through a background that is not filled.
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setStyleSheet("background: palette(highlight);");
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(6, 3, 6, 3);
    header_ = new QLabel("Player Search", bar);
    header_->setObjectName("imgHeader");
    header_->setStyleSheet("color: palette(highlighted-text); font-weight: bold;");
    header_->setCursor(Qt::SizeAllCursor);
    header_->setToolTip("Drag to move the player search");
    header_->installEventFilter(this);
    arrow_ = new QLabel(bar);
    arrow_->setObjectName("imgArrow");
    arrow_->setCursor(Qt::PointingHandCursor);
    arrow_->installEventFilter(this);
    h->addWidget(header_, 1);
    h->addWidget(arrow_);
    v->addWidget(bar);

    body_ = new QWidget(this);
    auto* b = new QVBoxLayout(body_);
    b->setContentsMargins(4, 4, 4, 4);
    clubSwitch_ = new QWidget(body_);
    auto* clubsRow = new QHBoxLayout(clubSwitch_);
    clubsRow->setContentsMargins(0, 0, 0, 0);
    clubsRow->setSpacing(2);
    // Each label is stored under its side's index, and eventFilter() uses the same index to tell
    // which side was clicked.
    for (Side side : {Side::Team1, Side::Team2}) {
        auto* club = new QLabel(clubSwitch_);
        club->setObjectName(side == Side::Team1 ? "lblT1Search" : "lblT2Search");
        club->setAlignment(Qt::AlignCenter);
        club->setToolTip("Select team to view");
        club->setCursor(Qt::PointingHandCursor);
        club->installEventFilter(this);
        clubsRow->addWidget(club, 1);
        clubs_[static_cast<std::size_t>(sideIndex(side))] = club;
    }
    clubSwitch_->hide();
    combo_ = new QComboBox(body_);
    combo_->setObjectName("cmbSearch");
    for (const auto& item : searchItems()) combo_->addItem(toQString(item));
    // Adding the first item makes it current, so the choice is taken back: the placeholder shows
    // and currentItem() is -1 until something is chosen.
    combo_->setCurrentIndex(-1);
    combo_->setPlaceholderText("Rank the players by ...");
    grid_ = new QTableWidget(body_);
    grid_->setObjectName("flexSmartSearch");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->verticalHeader()->hide();
    b->addWidget(clubSwitch_);
    b->addWidget(combo_);
    b->addWidget(grid_, 1);
    v->addWidget(body_, 1);
    // The activated signal comes from the user only, and also when the same item is picked again;
    // setting the index in code starts no search.
    connect(combo_, &QComboBox::activated, this, &PlayerSearchPanel::itemChosen);
    // Comes last because it measures the bar, the club row and the drop-down. The panel starts
    // folded, although expanded_ is initialised to true.
    setExpanded(false);
}

int PlayerSearchPanel::currentItem() const { return combo_->currentIndex(); }

void PlayerSearchPanel::showClubSwitch(const QString& club1, const QString& club2) {
    clubs_[0]->setText(club1);
    clubs_[1]->setText(club2);
    clubSwitch_->show();
    // Marks team 1 without emitting sideChosen, so showing the switch does not itself ask for a
    // ranking.
    markChosen(Side::Team1);
    // The height is fixed, so it must be worked out again, and only after show(), because
    // tallHeight() counts the row only when it is not hidden.
    setExpanded(expanded_);  // room for the row
}

void PlayerSearchPanel::markChosen(Side side) {
    chosenSide_ = side;
    // Marked as the game marks the tab on show.
    for (Side s : {Side::Team1, Side::Team2})
        clubs_[static_cast<std::size_t>(sideIndex(s))]->setStyleSheet(tabLabelStyle(s == side));
}

// Marks before emitting, so a receiver that reads chosenSide() sees the new side. Clicking the
// side already chosen emits again.
void PlayerSearchPanel::chooseSide(Side side) {
    markChosen(side);
    emit sideChosen(side);
}

void PlayerSearchPanel::showRanking(const Grid& ranking) {
    if (ranking.rows.empty()) {
        // Nobody to rank is said in the grid, as the game's other empty notes.
        Grid none;
        none.headings = {""};
        none.rows = {
            {ranking.note.empty() ? std::string("No player listed has a figure for this yet.") : ranking.note}};
        showGrid(grid_, none, {.widths = ColumnWidths::Kept});
        // The single column is stretched to the visible width, at least 60 pixels. The rows are
        // sized after it because the height of wrapped text depends on the width.
        grid_->setColumnWidth(0, std::max(grid_->viewport()->width(), 60));
        grid_->resizeRowsToContents();
        return;
    }
    // Every figure, date and yes/no of a ranking reads from the right.
    showGrid(grid_, ranking, {.align = FigureAlign::AllButFirst, .hideBlankHeadings = false});
}

int PlayerSearchPanel::tallHeight() const {
    // Room for the drop-down and about eight players.
    const int row = fontMetrics().height() + 6;
    // Asks isHidden() and not isVisible(): while the body is folded the row is not visible, yet it
    // still needs its room when the panel opens.
    const int clubs = clubSwitch_->isHidden() ? 0 : clubSwitch_->sizeHint().height() + 6;
    // Item 0 of the layout is the header bar. With a font 14 pixels high a row counts 20, so 200
    // pixels are added below the drop-down.
    return layout()->itemAt(0)->widget()->sizeHint().height() + clubs + combo_->sizeHint().height() + 10 * row;
}

void PlayerSearchPanel::setExpanded(bool expanded) {
    expanded_ = expanded;
    body_->setVisible(expanded);
    arrow_->setPixmap(arrowPicture(expanded));
    arrow_->setToolTip(expanded ? "Fold the player search" : "Open the player search");
    const int shortHeight = layout()->itemAt(0)->widget()->sizeHint().height() + 2 * frameWidth();
    const int h = expanded ? tallHeight() : shortHeight;
    setFixedHeight(h);
    // A panel opened near the lower edge would now reach past the form, so it is pushed back up.
    keepInside();
}

// In bounds of 400 by 300, a panel of 200 by 250 asked to stand at (250, 100) ends at (200, 50).
// The inner max keeps the upper limit from going negative, which std::clamp does not allow; a
// panel larger than its form stands at 0.
QPoint PlayerSearchPanel::placeInside(QPoint topLeft, QSize size, QSize bounds) {
    const int x = std::clamp(topLeft.x(), 0, std::max(0, bounds.width() - size.width()));
    const int y = std::clamp(topLeft.y(), 0, std::max(0, bounds.height() - size.height()));
    return {x, y};
}

void PlayerSearchPanel::moveInside(QPoint topLeft) {
    // Without a parent there is no form to stay in, so the position is taken as given.
    if (!parentWidget()) {
        move(topLeft);
        return;
    }
    move(placeInside(topLeft, size(), parentWidget()->size()));
}

// Returning true ends the event here; returning false lets the label handle it as usual.
bool PlayerSearchPanel::eventFilter(QObject* watched, QEvent* event) {
    for (Side side : {Side::Team1, Side::Team2}) {
        if (watched != clubs_[static_cast<std::size_t>(sideIndex(side))]) continue;
        if (event->type() != QEvent::MouseButtonRelease) return false;
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) chooseSide(side);
        return true;
    }
    if (watched == arrow_ && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            setExpanded(!expanded_);
            // Brings the panel in front of its siblings, which could otherwise cover the part just
            // opened.
            raise();
        }
        return true;
    }
    if (watched != header_) return QFrame::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton) return false;
        dragging_ = true;
        // Remembers how far the pointer is from the panel's corner. Pressed at (500, 300) with the
        // panel at (100, 50), it holds (400, 250); moving to (520, 310) then asks for (120, 60).
        // Global positions are used because the header moves along with the panel.
        dragFrom_ = mouse->globalPosition().toPoint() - pos();
        raise();
        return true;
    case QEvent::MouseMove:
        if (!dragging_) return false;
        // Set by the first real movement, not by the press, and never reset here, so a mere click
        // on the header does not count as moving.
        movedByUser_ = true;
        moveInside(mouse->globalPosition().toPoint() - dragFrom_);
        return true;
    case QEvent::MouseButtonRelease:
        if (!dragging_) return false;
        dragging_ = false;
        return true;
    default: return false;
    }
}

}  // namespace quendara
