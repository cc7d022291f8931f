/*
 * Reveals a club's vote count round by round and names the champion at the end. The constructor
 * builds the widgets and shows round 1; after that nextGame moves one round on, or runRest goes
 * through the remaining ones, both by way of getRound, which adds the round to the count and
 * refills the table. When the rounds run out, getWinner hands the ranking to the crown callback
 * and unlocks closing. countRound_ holds the place in the season, while named_ and storeFailed_
 * decide whether refuseClose lets the window go.
 */
#include "career/season/ui/ClubChampionForm.h"

#include "data/ui/Failure.h"
#include "data/ui/WindowClose.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/ui/GridColumns.h"
#include "data/ui/TableSort.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

constexpr const char* kTitle = "Club Champion";

// Twips to pixels at 15 to the pixel, rounded to the nearest by the 7 added first: 2500 gives 2507
// / 15 = 167, where plain division would give 166.
int pixels(int twips) { return (twips + 7) / 15; }

}  // namespace

// The count and the prompts are held by reference, so both must outlive the form; the callback is
// moved in and belongs to it.
ClubChampionForm::ClubChampionForm(ClubChampionCount& count, Crown crown, QWidget* parent, Prompts& prompts)
    : QDialog(parent), count_(count), crown_(std::move(crown)), prompts_(prompts) {
    setObjectName("Form70");
    setWindowTitle(kTitle);

    lblRoundNumber_ = new QLabel("Round Number 1", this);
    lblRoundNumber_->setObjectName("lblRoundNumber");
    QFont big = lblRoundNumber_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    lblRoundNumber_->setFont(big);

    auto* votes = new QGridLayout;
    for (int k = 0; k < kNominationSlots; ++k) {
        // The top row is marked 8 and each row below it one less.
        auto* value = new QLabel(QString::number(8 - k), this);
        auto* name = new QLabel(this);
        name->setObjectName(QString("lblbf_%1").arg(k));
        auto* score = new QLabel(this);
        score->setObjectName(QString("lblscore_%1").arg(k));
        score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblbf_[static_cast<std::size_t>(k)] = name;
        lblscore_[static_cast<std::size_t>(k)] = score;
        votes->addWidget(value, k, 0);
        votes->addWidget(name, k, 1);
        votes->addWidget(score, k, 2);
    }
    votes->setColumnMinimumWidth(1, 170);
    votes->setColumnStretch(1, 1);

    cmdNext_ = new QPushButton("Next Game", this);
    cmdNext_->setObjectName("cmdNext");
    connect(cmdNext_, &QPushButton::clicked, this, [this] { nextGame(); });
    cmdRunRest_ = new QPushButton("Run the Rest of the Count", this);
    cmdRunRest_->setObjectName("cmdRunRest");
    connect(cmdRunRest_, &QPushButton::clicked, this, [this] { runRest(); });

    frmClub_ = new QGroupBox("CLUB CHAMPION", this);
    frmClub_->setObjectName("frmClub");
    auto* congrats = new QLabel("Congratulations to:", frmClub_);
    congrats->setObjectName("Label1");
    lblChamp_ = new QLabel(frmClub_);
    lblChamp_->setObjectName("lblChamp");
    lblChamp_->setFont(big);
    auto* forBeing = new QLabel("for being your club's champion player", frmClub_);
    forBeing->setObjectName("Label3");
    auto* hide = new QPushButton("X", frmClub_);
    hide->setObjectName("Label4");
    hide->setFlat(true);
    // Hides the champion box alone; the form stays open.
    connect(hide, &QPushButton::clicked, frmClub_, &QWidget::hide);
    auto* champ = new QGridLayout(frmClub_);
    champ->addWidget(congrats, 0, 0);
    champ->addWidget(hide, 0, 1, Qt::AlignRight);
    champ->addWidget(lblChamp_, 1, 0, 1, 2);
    champ->addWidget(forBeing, 2, 0, 1, 2);
    frmClub_->hide();

    flexMyData_ = new QTableWidget(this);
    flexMyData_->setObjectName("flexMyData");
    flexMyData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexMyData_->verticalHeader()->hide();
    flexMyData_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(flexMyData_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortOn(c); });

    auto* left = new QVBoxLayout;
    left->addWidget(lblRoundNumber_);
    left->addLayout(votes);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNext_);
    buttons->addWidget(cmdRunRest_);
    left->addLayout(buttons);
    left->addWidget(frmClub_);
    left->addStretch();
    auto* outer = new QVBoxLayout(this);
    auto* layout = new QHBoxLayout;
    layout->addLayout(left);
    layout->addWidget(flexMyData_, 1);
    outer->addLayout(layout, 1);
    // Grey until the champion is named, as the medal count's.
    close_ = addCloseRow(this, outer);
    close_->setEnabled(false);

    // The columns must exist before getRound puts items into them, and round 1 is counted here, so
    // the first press of Next Game goes to round 2.
    setupTable();
    countRound_ = 1;
    getRound(1);
    resize(1180, 600);
}

// Column 0 is the player, column r is round r, and the total comes last at length + 1. A season of
// 22 rounds has 24 columns with the total in column 23; getRound fills by the same numbering.
void ClubChampionForm::setupTable() {
    const int length = count_.seasonLength();
    QStringList headings{"Player"};
    for (int r = 1; r <= length; ++r) headings << QString::number(r);
    headings << "T";
    flexMyData_->setColumnCount(length + 2);
    flexMyData_->setHorizontalHeaderLabels(headings);
    flexMyData_->setColumnWidth(0, pixels(2500));
    for (int r = 1; r <= length; ++r) flexMyData_->setColumnWidth(r, pixels(390));
    // A season's total runs to three figures and more.
    flexMyData_->setColumnWidth(length + 1,
                                std::max(pixels(400), flexMyData_->fontMetrics().horizontalAdvance("00000") + 12));
    spreadColumnsOverPanel(flexMyData_);
}

// The form's own calls pass the rounds in rising order, one time each, since addRound adds to the
// running count. The table is then rebuilt from the whole count, not just from this round.
void ClubChampionForm::getRound(int round) {
    lblRoundNumber_->setText(QString("Round Number %1").arg(round));
    const auto shown = count_.addRound(round);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        lblbf_[k]->setText(toQString(shown[k].name));
        // A slot without a total is left blank, so that it can't be read as a zero.
        lblscore_[k]->setText(shown[k].total ? QString::number(*shown[k].total) : QString());
    }
    const std::vector<ChampionTableRow> rows = count_.table();
    const int length = count_.seasonLength();
    // With sorting on, the widget could move a row as soon as an item is set, and the remaining
    // cells would land in the wrong row.
    flexMyData_->setSortingEnabled(false);
    flexMyData_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ChampionTableRow& row = rows[static_cast<std::size_t>(i)];
        // The table owns its items and deletes the one a new item replaces, so refilling each
        // round leaks nothing.
        flexMyData_->setItem(i, 0, new QTableWidgetItem(toQString(row.name)));
        for (int r = 1; r <= length; ++r)
            flexMyData_->setItem(i, r, new QTableWidgetItem(toQString(row.rounds[static_cast<std::size_t>(r - 1)])));
        flexMyData_->setItem(i, length + 1, new QTableWidgetItem(QString::number(row.total)));
    }
    alignFigures(flexMyData_);
    // The fresh rows come in the count's own order, so the next click on a heading starts with
    // ascending again.
    sortDescending_ = false;
}

// Sorts by the clicked column and flips the direction for the next click. One flag serves the
// whole table, so the direction alternates from click to click, whichever column is clicked.
void ClubChampionForm::sortOn(int column) {
    sortTableRows(flexMyData_, column, sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    sortDescending_ = !sortDescending_;
}

void ClubChampionForm::nextGame() {
    // The button's state doubles as the sign that counting is allowed, which also stops direct
    // calls to this public method once the count is over.
    if (!cmdNext_->isEnabled()) return;
    ++countRound_;
    cmdNext_->setEnabled(false);
    // The end comes one press after the last round: with 22 rounds, round 22 leaves countRound_ at
    // 22, and the next press makes it 23 and names the champion. The Next Game button stays
    // disabled on this path.
    if (countRound_ > count_.seasonLength()) {
        cmdRunRest_->setEnabled(false);
        prompts_.inform(this, kTitle, "That was the last round", Prompts::Icon::Information);
        getWinner();
        return;
    }
    getRound(countRound_);
    cmdNext_->setEnabled(true);
}

void ClubChampionForm::runRest() {
    if (!cmdNext_->isEnabled()) return;
    cmdNext_->setEnabled(false);
    cmdRunRest_->setEnabled(false);
    while (countRound_ < count_.seasonLength()) getRound(++countRound_);
    // Leaves the counter one past the season's end, where nextGame leaves it too.
    ++countRound_;
    // The champion box says the count is over; no box to click first.
    getWinner();
}

// Runs with both count buttons already disabled. The ranking is stored first and the champion
// shown afterwards, so the box appears only when the callback has returned without an exception.
void ClubChampionForm::getWinner() {
    const ChampionRanking ranking = count_.ranking();
    try {
        crown_(ranking);
    } catch (const std::exception& e) {
        // Not stored: the form may close and the year end stops with a message.
        storeFailed_ = true;
        close_->setEnabled(true);
        reportFailure(prompts_, this, kTitle, e, {}, {}, Prompts::Icon::Information);
        return;
    }
    named_ = true;
    close_->setEnabled(true);
    lblChamp_->setText(toQString(ranking.front().first));
    frmClub_->show();
}

// True when closing must be stopped, after telling the user why. A failed store counts as an end
// too, or the user would be shut in a form whose count can't go on.
bool ClubChampionForm::refuseClose() {
    if (named_ || storeFailed_) return false;
    prompts_.inform(this, kTitle, "Count every round to name your club champion first.", Prompts::Icon::Information);
    return true;
}

// Esc arrives here without a close event, so the check is needed here as well as in closeEvent.
void ClubChampionForm::reject() {
    if (!refuseClose()) QDialog::reject();
}

// Ignoring the event keeps the window open. When closing is allowed, the base class goes on to
// call reject, whose second check passes silently.
void ClubChampionForm::closeEvent(QCloseEvent* event) {
    if (refuseClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace quendara
