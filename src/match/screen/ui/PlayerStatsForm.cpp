/*
 * Shows one club's player statistics, or the minutes per zone, in a window of its own with links
 * to change club and to give votes. Its centre is refresh(), which rebuilds tables_ from the match
 * state and the event log for side_, fills the grids and shows the page chosen by the radio
 * buttons. Sorting reorders tables_ and fills the grid again without reading the match. The votes
 * link depends on the callbacks handed to setClubVotes() and is checked again on each refresh.
 */
#include "match/screen/ui/PlayerStatsForm.h"

#include "data/ui/GameLook.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/ui/PageFit.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "match/analysis/MatchEventLog.h"
#include "match/analysis/ui/ResultGrid.h"

namespace quendara {

namespace {

// Kicks and handballs in light yellow, disposals in yellow.
void colourColumn(QTableWidget* grid, int column, const QColor& colour) {
    for (int r = 0; r < grid->rowCount(); ++r) {
        // A cell with no item gives null here and keeps its plain background.
        if (QTableWidgetItem* item = grid->item(r, column)) item->setBackground(colour);
    }
}

}  // namespace

// The form holds references to the state and the log, so both must outlive it. The widgets are
// built first and filled by one refresh() near the end, which needs them all to exist.
PlayerStatsForm::PlayerStatsForm(const MatchState& state, const MatchEventLog& log, Side side, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), log_(log), side_(side) {
    // openPlayerStats() finds an open form by this object name, so the two must stay the same.
    setObjectName("Form5");
    setWindowTitle("Player Stats");
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* home = new ClickableCaption(toQString(state.homeTeam()), this);
    home->setObjectName("Label4");
    auto* away = new ClickableCaption(toQString(state.awayTeam()), this);
    away->setObjectName("Label3");
    for (ClickableCaption* l : {home, away}) {
        l->setCursor(Qt::PointingHandCursor);
        l->setStyleSheet(linkLabelStyle());
        l->setToolTip("List this club's players");
    }
    connect(home, &ClickableCaption::clicked, this, [this] { showSide(Side::Team1); });
    connect(away, &ClickableCaption::clicked, this, [this] { showSide(Side::Team2); });
    team_ = new QLabel("Team", this);
    team_->setObjectName("lblteam");
    QFont big = team_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    team_->setFont(big);
    auto* view = new QGroupBox("View", this);
    view->setObjectName("frmView");
    auto* viewRow = new QHBoxLayout(view);
    optPlim_ = new QRadioButton("Plim", view);
    optPlim_->setObjectName("optPlim");
    optStats_ = new QRadioButton("Player Stats", view);
    optStats_->setObjectName("optStats");
    // The checked button is the record of which page is shown, and refresh() reads it.
    // setChecked() does not emit clicked, so neither page method runs here.
    optStats_->setChecked(true);
    viewRow->addWidget(optStats_);
    viewRow->addWidget(optPlim_);
    connect(optStats_, &QRadioButton::clicked, this, &PlayerStatsForm::showStats);
    connect(optPlim_, &QRadioButton::clicked, this, &PlayerStatsForm::showPlim);
    top->addWidget(team_);
    top->addSpacing(20);
    top->addWidget(home);
    top->addWidget(new QLabel("|", this));
    top->addWidget(away);
    top->addStretch();
    top->addWidget(view);
    outer->addLayout(top);

    // The statistics grid with each row's quick rating beside it.
    statsPanel_ = new QWidget(this);
    auto* statsBox = new QVBoxLayout(statsPanel_);
    statsBox->setContentsMargins(0, 0, 0, 0);
    // Group headings stand over their columns once the grid is filled.
    groups_ = new QWidget(statsPanel_);
    // Both headings stay out of any layout because fillStatsGrid() moves them by hand. With no
    // layout the strip has no size hint of its own, hence the fixed height set below.
    disposals_ = new QLabel("Disposals", groups_);
    disposals_->setObjectName("lblheading_11");
    frees_ = new QLabel("Frees", groups_);
    frees_->setObjectName("lblheading_10");
    groups_->setFixedHeight(disposals_->sizeHint().height());
    statsBox->addWidget(groups_);
    auto* gridRow = new QHBoxLayout;
    gridRow->setSpacing(2);
    stats_ = makeResultGrid(statsPanel_, "flexStats");
    // Both grids are aligned to the top so that a rating stands level with its player's row.
    gridRow->addWidget(stats_, 0, Qt::AlignTop);
    ratings_ = makeResultGrid(statsPanel_, "Rating");
    ratings_->setToolTip("Kicks, handballs and marks, 3 a goal and a quarter a hit-out");
    gridRow->addWidget(ratings_, 0, Qt::AlignTop);
    gridRow->addStretch();
    statsBox->addLayout(gridRow);
    rushedRow_ = new QWidget(statsPanel_);
    auto* rushedBox = new QHBoxLayout(rushedRow_);
    rushedBox->setContentsMargins(0, 0, 0, 0);
    auto* rushedHead = new QLabel("Rushed:", rushedRow_);
    rushedHead->setObjectName("lblheading_14");
    rushed_ = new QLabel("0", rushedRow_);
    rushed_->setObjectName("PlayerPoints_22");
    rushedBox->addWidget(rushedHead);
    rushedBox->addWidget(rushed_);
    rushedBox->addStretch();
    statsBox->addWidget(rushedRow_);
    outer->addWidget(statsPanel_);

    plim_ = makeResultGrid(this, "flexMyData");
    plim_->hide();
    outer->addWidget(plim_, 0, Qt::AlignLeft);
    outer->addStretch();

    connect(stats_->horizontalHeader(), &QHeaderView::sectionClicked, this, &PlayerStatsForm::sortStats);
    connect(plim_->horizontalHeader(), &QHeaderView::sectionClicked, this, &PlayerStatsForm::sortPlim);

    auto* buttons = new QHBoxLayout;
    votes_ = new ClickableCaption("Give Best and Fairest Votes", this);
    votes_->setObjectName("Label1");
    votes_->setCursor(Qt::PointingHandCursor);
    votes_->setStyleSheet(linkLabelStyle());
    votes_->hide();
    // The label is held as a plain QLabel, so the cast is needed to reach its clicked signal. The
    // callback is looked up at the click, which lets setClubVotes() supply it after construction.
    connect(static_cast<ClickableCaption*>(votes_), &ClickableCaption::clicked, this, [this] {
        if (clubVotes_) clubVotes_();
    });
    auto* refreshButton = new QPushButton("Refresh", this);
    refreshButton->setObjectName("Command1");
    auto* hideButton = new QPushButton("Close", this);
    hideButton->setObjectName("Command2");
    buttons->addWidget(votes_);
    buttons->addStretch();
    buttons->addWidget(refreshButton);
    buttons->addWidget(hideButton);
    outer->addLayout(buttons);
    connect(refreshButton, &QPushButton::clicked, this, &PlayerStatsForm::refresh);
    // With WA_DeleteOnClose set, closing destroys the form, so the next opening builds a new one
    // that starts on the statistics page.
    connect(hideButton, &QPushButton::clicked, this, &QWidget::close);
    closeOnEscape(this);

    refresh();
    // One size for the statistics and the ratings.
    holdSizeAcrossPages(this, 2, [this](int i) {
        // Page 0 is the statistics with their ratings, page 1 the minutes per zone; exactly one of
        // them is switched on per call.
        statsPanel_->setVisible(i == 0);
        plim_->setVisible(i == 1);
    });
    // Whichever page the callback showed last, the form starts on the statistics, in step with the
    // radio button checked above.
    plim_->hide();
    statsPanel_->show();
}

PlayerStatsForm* PlayerStatsForm::openPlayerStats(QWidget* parent, const MatchState& state, const MatchEventLog& log,
                                                  Side side) {
    // Just the parent's direct children are searched. A form found keeps the state and log it was
    // built with and merely changes side; without a parent, each call makes a new form.
    auto* form = parent != nullptr ? parent->findChild<PlayerStatsForm*>("Form5", Qt::FindDirectChildrenOnly) : nullptr;
    if (form == nullptr) {
        form = new PlayerStatsForm(state, log, side, parent);
    } else {
        form->showSide(side);
    }
    form->show();
    form->raise();
    return form;
}

void PlayerStatsForm::setClubVotes(std::function<void()> open, std::function<bool()> ready) {
    clubVotes_ = std::move(open);
    clubVotesReady_ = std::move(ready);
    // Applied at once, since the refresh in the constructor ran before any callback was set and
    // left the link hidden.
    updateClubVotes();
}

void PlayerStatsForm::updateClubVotes() {
    // The link needs both a callback to open and a match for which offersClubVotes() holds.
    votes_->setVisible(clubVotes_ && offersClubVotes(state_));
    // During the final siren's lines the match is not stored yet: the votes
    // would have nothing to go with.
    const bool ready = !clubVotesReady_ || clubVotesReady_();
    votes_->setEnabled(ready);
    votes_->setToolTip(ready ? QString() : QStringLiteral("The votes can be given once the result is shown"));
}

void PlayerStatsForm::showSide(Side side) {
    side_ = side;
    refresh();
}

void PlayerStatsForm::refresh() {
    // The tables come first because everything below reads them. They replace the sorted ones, so
    // a column order the user picked is not kept across a refresh.
    tables_ = playerStatsTables(state_, log_, side_);
    team_->setText(toQString(tables_.club));
    updateClubVotes();
    rushed_->setText(QString::number(tables_.rushedBehinds));
    fillStatsGrid();
    showGrid(plim_, tables_.plim, resultLook());
    // The same page stays in view after a refresh or a change of club.
    if (optStats_->isChecked()) {
        showStats();
    } else {
        showPlim();
    }
}

void PlayerStatsForm::fillStatsGrid() {
    showGrid(stats_, tables_.stats, resultLook());
    // The colours belong to the cells' items, so they are set again after each fill.
    colourColumn(stats_, kColKicks, QColor(0xFF, 0xFF, 0xC0));
    colourColumn(stats_, kColHballs, QColor(0xFF, 0xFF, 0xC0));
    colourColumn(stats_, kColDisposals, QColor(0xFF, 0xFF, 0x80));
    // The ratings follow their rows when the grid is sorted.
    Grid ratings;
    ratings.headings = {"Rating"};
    ratings.widths = {600};
    // One cell is taken from each row in the current order of tables_.stats, so row r of both
    // grids is the same player.
    for (const auto& row : tables_.stats.rows) ratings.rows.push_back({row[kColQuickRating]});
    showGrid(ratings_, ratings, resultLook());
    for (int r = 0; r < ratings_->rowCount(); ++r) {
        ratings_->item(r, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The grid stands at the left edge of the headings' row.
    const int left = stats_->frameWidth();
    // columnViewportPosition() counts from inside the grid's frame, so the frame's width is added:
    // a column at 120 with a frame of 1 puts its heading at 121.
    disposals_->move(left + stats_->columnViewportPosition(1), 0);
    frees_->move(left + stats_->columnViewportPosition(15), 0);
}

void PlayerStatsForm::showStats() {
    plim_->hide();
    statsPanel_->show();
}

void PlayerStatsForm::showPlim() {
    statsPanel_->hide();
    plim_->show();
}

void PlayerStatsForm::sortStats(int column) {
    // The rows of tables_ are sorted, not the widget's, so that fillStatsGrid() can rebuild
    // ratings and colours in the new order.
    sortByColumn(tables_.stats, static_cast<std::size_t>(column));
    fillStatsGrid();
}

void PlayerStatsForm::sortPlim(int column) {
    // This grid has no ratings or coloured columns beside it, so showing the sorted table again is
    // enough.
    sortByColumn(tables_.plim, static_cast<std::size_t>(column));
    showGrid(plim_, tables_.plim, resultLook());
}

}  // namespace quendara
