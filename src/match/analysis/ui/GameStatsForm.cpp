/*
 * Shows one club's player figures and totals for one match, found by narrowing four linked
 * choices: season, type, round, match. Each choice empties the lists below it, refills the next
 * from the season held in year_, selects its last entry and runs that step itself, so one change
 * at the top runs down to a filled table. The home and away boxes hold the same matches at the
 * same indexes, and moving one moves the other. Loading runs inside guarded, which reports an
 * exception and lets the form carry on with what it has.
 */
#include "match/analysis/ui/GameStatsForm.h"

#include "data/ui/WindowClose.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/FinalsWeeks.h"
#include "data/ui/Controls.h"
#include "data/ui/Failure.h"
#include "data/ui/TableSort.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

// Said until a match is shown.
const QString kChooseMatch =
    QStringLiteral("Choose a season, a type, a round and a match to see its players' figures.");

// The fewest rows the player grid has. A shorter list leaves blank rows, a longer one adds rows.
constexpr int kPlayerRows = 22;

// The lists are refilled while the form is open, so the box must follow its contents rather than
// keep its first width.
QComboBox* combo(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// Builds both the player grid and the one-row totals, so the two start with the same columns, row
// height and read-only behaviour.
QTableWidget* grid(const char* name, int rows, QWidget* parent) {
    auto* t = new QTableWidget(rows, kGameStatsColumns, parent);
    t->setObjectName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    // Rows as tall as the game's other grids.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    t->setColumnWidth(0, 150);
    for (int c = 1; c < kGameStatsColumns; ++c) t->setColumnWidth(c, 46);
    return t;
}

// The table takes ownership of the new item and deletes the one it replaces. Column 0 holds the
// name and stays left-aligned; figures go right.
void setCell(QTableWidget* t, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(row, column, item);
}

}  // namespace

// Builds the widgets, connects them, then fills the lists. The filling comes last because
// yearChosen runs on through to showSide, which writes to the grids, the club buttons and the
// details line.
GameStatsForm::GameStatsForm(GameStatsCareer career, std::optional<Pick> pick, QWidget* parent, Prompts& prompts)
    : QDialog(parent), career_(std::move(career)), prompts_(prompts) {
    setObjectName("Form65");
    setWindowTitle("Game Stats");

    auto* choices = new QGridLayout;
    cmbYear_ = combo("cmbYear", this);
    cmbType_ = combo("cmbType", this);
    cmbData_ = combo("cmbData", this);
    cmbHTeam_ = combo("cmbHTeam", this);
    cmbATeam_ = combo("cmbATeam", this);
    choices->addWidget(new QLabel("Season to View:", this), 0, 0);
    choices->addWidget(cmbYear_, 1, 0);
    choices->addWidget(new QLabel("Type:", this), 0, 1);
    choices->addWidget(cmbType_, 1, 1);
    choices->addWidget(new QLabel("Round:", this), 0, 2);
    choices->addWidget(cmbData_, 1, 2);
    choices->addWidget(new QLabel("Match:", this), 0, 3, 1, 2);
    choices->addWidget(cmbHTeam_, 1, 3);
    choices->addWidget(cmbATeam_, 1, 4);
    choices->setColumnStretch(5, 1);

    auto* clubs = new QHBoxLayout;
    lblHTeam_ = ui::button(this, "lblHTeam", "N/A");
    lblHTeam_->setFlat(true);
    lblHTeam_->setToolTip("Show this club's players");
    auto* vs = ui::label(this, "Label1", "VS");
    lblATeam_ = ui::button(this, "lblATeam", "N/A");
    lblATeam_->setFlat(true);
    lblATeam_->setToolTip("Show this club's players");
    clubs->addStretch();
    clubs->addWidget(lblHTeam_);
    clubs->addWidget(vs);
    clubs->addWidget(lblATeam_);
    clubs->addStretch();

    grid_ = grid("MSFlexGrid1", kPlayerRows, this);
    for (int c = 0; c < kGameStatsColumns; ++c) {
        grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(kGameStatsHeaders[static_cast<std::size_t>(c)]));
    }
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() +
                            kPlayerRows * grid_->verticalHeader()->defaultSectionSize());
    totals_ = grid("flexTotals", 1, this);
    totals_->horizontalHeader()->hide();
    totals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame is drawn inside the fixed height, so its top and bottom edges are added to leave
    // the single row its full height.
    totals_->setFixedHeight(totals_->verticalHeader()->defaultSectionSize() + 2 * totals_->frameWidth());
    // The figures' columns as wide as their widest heading, the totals in line.
    int figure = grid_->columnWidth(1);
    for (int c = 1; c < kGameStatsColumns; ++c)
        figure = std::max(figure, grid_->horizontalHeader()->sectionSizeHint(c));
    for (QTableWidget* t : {grid_, totals_}) {
        for (int c = 1; c < kGameStatsColumns; ++c) t->setColumnWidth(c, figure);
    }
    int width = 2 * grid_->frameWidth() + 20;
    for (int c = 0; c < kGameStatsColumns; ++c) width += grid_->columnWidth(c);
    grid_->setMinimumWidth(width);

    progress_ = new QFrame(this);
    progress_->setObjectName("frmprogress");
    auto* wait = new QHBoxLayout(progress_);
    wait->addWidget(new QLabel("Please Wait... Getting data...", progress_));
    progress_->hide();

    lbldetails_ = ui::label(this, "lbldetails", kChooseMatch);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(clubs);
    layout->addWidget(progress_);
    layout->addWidget(grid_, 1);
    layout->addWidget(totals_);
    layout->addWidget(lbldetails_);
    addCloseRow(this, layout);

    // activated fires when the user picks an entry, not on setCurrentIndex. Code that sets an
    // index must therefore call the matching handler itself, as the steps below do.
    connect(cmbYear_, &QComboBox::activated, this, [this] { yearChosen(); });
    connect(cmbType_, &QComboBox::activated, this, [this] { typeChosen(); });
    connect(cmbData_, &QComboBox::activated, this, [this] { roundChosen(); });
    connect(cmbHTeam_, &QComboBox::activated, this, [this] { matchChosen(false); });
    connect(cmbATeam_, &QComboBox::activated, this, [this] { matchChosen(true); });
    connect(lblHTeam_, &QPushButton::clicked, this, [this] { showSide(false); });
    connect(lblATeam_, &QPushButton::clicked, this, [this] { showSide(true); });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortByColumn(c); });

    for (const std::string& y : gameStatsYears(career_)) cmbYear_->addItem(toQString(y));
    if (cmbYear_->count() == 0) return;
    selectLast(cmbYear_);
    if (pick) {
        // A year that isn't in the list gives -1, and the last year stays selected.
        const int at = cmbYear_->findText(toQString(pick->year));
        if (at >= 0) cmbYear_->setCurrentIndex(at);
    }
    // This already runs the whole chain to the last match. The pick then overrides it level by
    // level, so a part that isn't found leaves the default from there down: a known type with an
    // unknown round shows that type's last round.
    yearChosen();
    if (!pick) return;
    if (const int at = cmbType_->findText(toQString(pick->type)); at >= 0) {
        cmbType_->setCurrentIndex(at);
        typeChosen();
        // Searched by the stored round number, not the text, since shownRound may label it
        // differently.
        if (const int r = cmbData_->findData(pick->round); r >= 0) {
            cmbData_->setCurrentIndex(r);
            roundChosen();
            if (pick->match >= 0 && pick->match < cmbHTeam_->count()) {
                (pick->away ? cmbATeam_ : cmbHTeam_)->setCurrentIndex(pick->match);
                matchChosen(pick->away);
            }
        }
    }
}

void GameStatsForm::open(const GameStatsCareer& career, const std::optional<Pick>& pick, QWidget* parent) {
    GameStatsForm form(career, pick, parent);
    form.exec();
}

// An exception ends the action but not the caller, whose next lines still run and must cope with
// lists left empty or half filled. A GameError is shown without the introductory words that other
// exceptions get.
void GameStatsForm::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const GameError& e) {
        reportFailure(prompts_, this, "Game Stats", e, {}, {}, Prompts::Icon::Information);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, "Game Stats", e, "The match figures could not be read: ", {},
                      Prompts::Icon::Information);
    }
}

void GameStatsForm::selectLast(QComboBox* box) { box->setCurrentIndex(box->count() - 1); }

void GameStatsForm::clearGrids() {
    // clearContents removes the cells but keeps the headings and the row count.
    grid_->clearContents();
    totals_->clearContents();
    lbldetails_->setText(kChooseMatch);
}

void GameStatsForm::yearChosen() {
    cmbType_->clear();
    cmbData_->clear();
    cmbHTeam_->clear();
    cmbATeam_->clear();
    guarded([&] {
        // Kept for the later steps, which all read from it. If loading throws, the type list stays
        // empty and the check below stops the chain.
        year_ = gameStatsYear(career_, fromQString(cmbYear_->currentText()));
        for (const std::string& t : gameStatsTypes(*year_)) cmbType_->addItem(toQString(t));
    });
    if (cmbType_->count() == 0) return;
    selectLast(cmbType_);
    typeChosen();
}

void GameStatsForm::typeChosen() {
    cmbData_->clear();
    cmbHTeam_->clear();
    cmbATeam_->clear();
    if (!year_) return;
    guarded([&] {
        const std::string type = fromQString(cmbType_->currentText());
        // The entry shows the label from shownRound but carries r as its data, and lookups use the
        // data.
        for (int r : gameStatsRounds(*year_, type)) cmbData_->addItem(QString::number(shownRound(type, r)), r);
    });
    if (cmbData_->count() == 0) return;
    selectLast(cmbData_);
    roundChosen();
}

void GameStatsForm::roundChosen() {
    cmbHTeam_->clear();
    cmbATeam_->clear();
    if (!year_) return;
    guarded([&] {
        for (const auto& [home, away] :
             gameStatsMatches(*year_, fromQString(cmbType_->currentText()), cmbData_->currentData().toInt())) {
            // Both names are added together so that one index means the same match in either box;
            // matchChosen relies on this.
            cmbHTeam_->addItem(toQString(home));
            cmbATeam_->addItem(toQString(away));
        }
    });
    if (cmbHTeam_->count() == 0) return;
    selectLast(cmbHTeam_);
    matchChosen(false);
}

void GameStatsForm::matchChosen(bool away) {
    // Turns away a nested call while the two boxes are being brought into line.
    if (matchGuard_) return;
    matchGuard_ = true;
    QComboBox* chosen = away ? cmbATeam_ : cmbHTeam_;
    QComboBox* other = away ? cmbHTeam_ : cmbATeam_;
    // Choosing the third entry in the away box, index 2, moves the home box to index 2 as well.
    other->setCurrentIndex(chosen->currentIndex());
    lblHTeam_->setText(cmbHTeam_->currentText());
    lblATeam_->setText(cmbATeam_->currentText());
    showSide(away);
    matchGuard_ = false;
}

// Reads the club from the boxes, so a click on a club's name switches sides without touching the
// chosen match. With no match, round or season there is nothing to look up.
void GameStatsForm::showSide(bool away) {
    const QString club = (away ? cmbATeam_ : cmbHTeam_)->currentText();
    if (club.isEmpty() || cmbData_->currentText().isEmpty() || !year_) return;
    progress_->show();
    guarded([&] {
        const std::string type = fromQString(cmbType_->currentText());
        const int round = cmbData_->currentData().toInt();
        const GameStatsTable table = gameStatsTable(*year_, fromQString(club), type, round, career_.quarterLength);
        // Leaves only the lambda, so progress_ is still hidden below. The table is fetched before
        // anything is cleared, so a failed load also keeps the old figures.
        if (table.rows.empty()) return;  // the grids keep what they showed
        clearGrids();
        // 18 players give 22 rows and 25 give 25; going back to a short list shrinks the grid to
        // 22 again.
        grid_->setRowCount(std::max(kPlayerRows, static_cast<int>(table.rows.size())));
        for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
            const GameStatsRow& row = table.rows[static_cast<std::size_t>(r)];
            setCell(grid_, r, 0, toQString(row.name));
            for (int c = 1; c < kGameStatsColumns; ++c) {
                // The name takes column 0, so figures sit one lower in values: column 1 shows
                // values[0].
                setCell(grid_, r, c, QString::number(row.values[static_cast<std::size_t>(c - 1)]));
            }
        }
        setCell(totals_, 0, 0, "TOTALS");
        for (int c = 1; c < kGameStatsColumns; ++c) {
            setCell(totals_, 0, c, QString::number(table.totals.values[static_cast<std::size_t>(c - 1)]));
        }
        lbldetails_->setText(QString("Team: %1   Year: %2   %3: %4   Type: %5")
                                 .arg(club)
                                 .arg(year_->year)
                                 .arg(type == "Finals" ? "Week" : "Rnd")
                                 .arg(cmbData_->currentText())
                                 .arg(toQString(type)));
    });
    progress_->hide();
}

// Only the player grid is reordered; the totals are a separate table and stay in place.
void GameStatsForm::sortByColumn(int column) {
    // Names from A, figures from the largest.
    sortTableRows(grid_, column, column == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

}  // namespace quendara
