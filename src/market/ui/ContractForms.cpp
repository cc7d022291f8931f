/*
 * Shows three dialogs about player contracts: a round's re-signings, the finances of a chosen
 * club, and the talks in which the user's club signs its players. In the finances dialog, picking
 * a club fills the players' grid, then the payroll, then the salary slots, which take their names
 * from that grid. In the contracts dialog a name picked in the grid loads the player, the end year
 * selects his asking salary, and Accept signs him and reads the tables again. The shown player,
 * the asking salary and the demands are kept in members between these steps, so their order
 * matters.
 */
#include "market/ui/ContractForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "data/NumberRules.h"
#include "data/ui/Controls.h"
#include "data/ui/Failure.h"
#include "data/ui/GameLook.h"
#include "data/ui/GridColumns.h"
#include "data/ui/GridView.h"
#include "data/ui/TableColumns.h"
#include "data/ui/TableSort.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "development/TrainingGroups.h"
#include "market/ContractScreen.h"

namespace quendara {

namespace {

QString qs(const std::string& s) { return toQString(s); }

// Used by the Yr cells and by their legend entry, so the two agree. It is the same worstCell()
// that moodColour gives mood 5; the column tells them apart, Name for a mood and Yr for a
// contract.
const QColor kLastYear = worstCell();

// Moods 0 to 6 index the seven colours; any other number gets white instead of reading past the
// array. The legend calls this function too, so a colour changed here changes in both places.
QColor moodColour(int mood) {
    static const QColor colours[] = {bestCell(), goodCell(),  QColor(226, 240, 228), QColor(255, 255, 255),
                                     badCell(),  worstCell(), QColor(200, 205, 235)};
    return mood >= 0 && mood <= 6 ? colours[mood] : QColor(Qt::white);
}

// The grid has no parent yet: the caller must put it in a layout, which hands it to the dialog.
// Its cells can't be edited, so the forms can read player names back out of them as they were
// written.
QTableWidget* makeGrid(const char* name) {
    auto* g = new QTableWidget;
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    // Row height follows the font, with 6 pixels to spare. Though hidden, the vertical header
    // still sets the row heights, and FinancesForm::loadData reads its length to size the payroll
    // table.
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// A re-signing's summary as the log keeps it, its salary shown as money.
QString shownResignText(const std::string& text) {
    // Only the digits are replaced, and only at the first match: in "Salary/Yr: 250000" the second
    // capture is 250000, and its start and length mark what moneyText's result replaces. A text
    // without that pattern comes back unchanged.
    QString shown = qs(text);
    static const QRegularExpression salary(QStringLiteral("(Salary/Yr: )(\\d+)"));
    const QRegularExpressionMatch m = salary.match(shown);
    if (m.hasMatch()) shown.replace(m.capturedStart(2), m.capturedLength(2), qs(moneyText(m.captured(2).toDouble())));
    return shown;
}

void setCell(QTableWidget* g, int row, int col, const QString& text) {
    g->setItem(row, col, new QTableWidgetItem(text));
}

// Figures read down their column, from the right.
void setFigure(QTableWidget* g, int row, int col, const QString& text) {
    // Must come first: it creates the item that the next line aligns.
    setCell(g, row, col, text);
    g->item(row, col)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Widths are divided by 12 to get pixels, fractions dropped: 1800 gives 150 and 550 gives 45. The
// column count is set before the labels, because labels go only to columns that exist.
void setHeadings(QTableWidget* g, const QStringList& headings, const std::vector<int>& twips) {
    g->setColumnCount(static_cast<int>(headings.size()));
    g->setHorizontalHeaderLabels(headings);
    for (std::size_t i = 0; i < twips.size(); ++i) g->setColumnWidth(static_cast<int>(i), twips[i] / 12);
}

// A click on a heading sorts the grid by that column, largest first.
void sortOnHeading(QTableWidget* g) { sortOnHeadingClick(g, Qt::DescendingOrder); }

// Each season's committed salaries beside the cap they must fit under.
void showPayroll(QTableWidget* g, const Payroll& p, int baseYear, double salaryCap, bool averageFree) {
    // The payroll arrays are read from entry 1, which is labelled baseYear: with a baseYear of
    // 2030, row 0 shows entry 1 as 2030 and row 5 shows entry 6 as 2035. Entry 0 is not shown.
    QStringList headings = {"Year", "Pl Signed", "Committed", "Cap"};
    std::vector<int> twips = {500, 900, 1500, 1100};
    if (averageFree) {
        headings << "Avg Free";
        twips.push_back(1000);
    }
    setHeadings(g, headings, twips);
    g->setRowCount(6);
    for (int i = 1; i <= 6; ++i) {
        setCell(g, i - 1, 0, QString::number(baseYear + i - 1));
        setFigure(g, i - 1, 1, QString::number(p.signedByYear[i]));
        // A payroll over the cap stands out where it is shown.
        const bool over = capRoom(salaryCap, p.byYear[i]) < 0;
        setFigure(g, i - 1, 2, qs(moneyText(p.byYear[i])) + (over ? " OVER" : ""));
        // The font starts from the grid's own, so only the weight differs. Font and tooltip must
        // follow setFigure, which has just put a new item in this cell.
        if (over) {
            QFont bold = g->font();
            bold.setBold(true);
            g->item(i - 1, 2)->setFont(bold);
            g->item(i - 1, 2)->setToolTip("Committed salaries are over the cap");
        }
        setFigure(g, i - 1, 3, qs(moneyText(salaryCap)));
        if (averageFree) setFigure(g, i - 1, 4, qs(averageFreeCap(salaryCap, p.byYear[i], p.signedByYear[i])));
    }
    // Every season's figures in sight: the panel is never narrower than
    // the table, and the table fills it.
    widenColumnsToFit(g);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spreadColumnsOverPanel(g);
}

// What the colours of the players' table mean.
QGroupBox* colourLegend() {
    auto* box = new QGroupBox("Colours");
    box->setObjectName("framLegend");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(2);
    // Entries run three to a row, each taking two grid columns, swatch and text. Item 7, the last
    // contract year, lands in row 7 / 3 = 2 and columns (7 % 3) * 2 = 2 and 3, right after mood 6.
    auto add = [grid](int item, const QColor& colour, const QString& text) {
        auto* swatch = new QLabel;
        swatch->setFixedSize(14, 14);
        swatch->setStyleSheet(QString("background: %1; border: 1px solid gray;").arg(colour.name()));
        grid->addWidget(swatch, item / 3, (item % 3) * 2);
        grid->addWidget(new QLabel(text), item / 3, (item % 3) * 2 + 1);
    };
    for (int mood = 0; mood <= 6; ++mood) add(mood, moodColour(mood), QString("Name: ") + contractMoodName(mood));
    add(7, kLastYear, "Yr: last contract year");
    for (int c = 1; c < 6; c += 2) grid->setColumnStretch(c, 1);
    return box;
}

// Shows the slots from index `from` on, so a caller whose list has a blank lead entry can leave it
// out. `from` must not exceed the list's size, as the row count is an unsigned subtraction. A slot
// with no name shows a salary of zero, whatever it carries.
void fillSlots(QTableWidget* g, const std::vector<SalarySlot>& slotList, std::size_t from) {
    g->setUpdatesEnabled(false);
    setHeadings(g, {"Name", "Salary"}, {1800, 850});
    g->setRowCount(static_cast<int>(slotList.size() - from));
    for (std::size_t k = from; k < slotList.size(); ++k) {
        const bool empty = slotList[k].name.empty();
        setCell(g, static_cast<int>(k - from), 0, empty ? "EMPTY SLOT" : qs(slotList[k].name));
        setFigure(g, static_cast<int>(k - from), 1, empty ? qs(moneyText(0)) : qs(slotList[k].salary));
    }
    spreadColumnsOverPanel(g);
    g->setUpdatesEnabled(true);
}

}  // namespace

// ---------------------------------------------------------------- summary

ResignSummaryForm::ResignSummaryForm(std::vector<ResignEntry> entries, QWidget* parent) : QDialog(parent) {
    setObjectName("frmResignSummary");
    setWindowTitle("Player Resign Summary");
    grid_ = makeGrid("flexResign");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    if (entries.empty()) {
        // The game's one note for a grid with nothing to show.
        Grid none;
        none.headings = {""};
        none.rows = {{"No Players Resigned this Round"}};
        showGrid(grid_, none);
    } else {
        // The entries were passed by value, so sorting them here leaves the caller's list alone.
        // The heading sort is attached only after the rows are in, and only in this branch, so the
        // single note above gets none.
        sortByTeam(entries);
        setHeadings(grid_, {"Team", "Player", "Summary"}, {1200, 1750, 2600});
        grid_->setRowCount(static_cast<int>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            setCell(grid_, static_cast<int>(i), 0, qs(entries[i].team));
            setCell(grid_, static_cast<int>(i), 1, qs(entries[i].name));
            setCell(grid_, static_cast<int>(i), 2, shownResignText(entries[i].text));
        }
        sortOnHeading(grid_);
    }
    addCloseRow(this, layout);
    // Works out at 475 + 40 = 515 pixels, wider than the three columns' 100 + 145 + 216 = 461.
    resize(5700 / 12 + 40, 480);
}

// ---------------------------------------------------------------- finances

FinancesForm::FinancesForm(FinancesSetup setup, QWidget* parent) : QDialog(parent), setup_(std::move(setup)) {
    // loadData passes firstYear minus baseYear to clubFinances, and this keeps that from going
    // negative. With baseYear 2030, a firstYear of 2029 becomes 2030 and the difference 0; 2031
    // stays and gives 1.
    setup_.firstYear = std::max(setup_.firstYear, setup_.baseYear);
    setObjectName("frmFinances");
    setWindowTitle("Finances");
    cmbTeam_ = new QComboBox;
    cmbTeam_->setObjectName("cmbTeam");
    // Clubs are taken from index 1 on and blank names are skipped, so a position in the combo box
    // need not match one in teamNames. That is why the club is passed on by its text.
    for (std::size_t i = 1; i < setup_.teamNames.size(); ++i)
        if (!setup_.teamNames[i].empty()) cmbTeam_->addItem(qs(setup_.teamNames[i]));
    flexContracts_ = makeGrid("flexContracts");
    // A club's list scrolls: its bar has its room from the start.
    flexContracts_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sortOnHeading(flexContracts_);
    flexFinance_ = makeGrid("flexFinance");
    flexSlot_ = makeGrid("flexSlot");
    cmbYear_ = new QComboBox;
    cmbYear_->setObjectName("cmbYear");
    for (int y = setup_.firstYear; y <= setup_.firstYear + 5; ++y) cmbYear_->addItem(QString::number(y));
    auto* go = new QPushButton("GO");
    go->setObjectName("cmdYear");

    auto* outer = new QVBoxLayout(this);
    auto* layout = new QHBoxLayout;
    outer->addLayout(layout, 1);
    addCloseRow(this, outer);
    // The players' many columns take the width; the payroll goes under
    // them, the year's salary slots beside.
    auto* left = new QVBoxLayout;
    left->addWidget(cmbTeam_);
    left->addWidget(flexContracts_, 1);
    left->addWidget(flexFinance_);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(cmbYear_, 1);  // GO keeps a button's width
    yearRow->addWidget(go);
    right->addLayout(yearRow);
    right->addWidget(flexSlot_, 1);
    layout->addLayout(right, 0);

    // activated fires when the user picks an entry, not on setCurrentIndex, so the constructor has
    // to call loadData itself for the user's club.
    connect(cmbTeam_, &QComboBox::activated, this, [this](int) { loadData(fromQString(cmbTeam_->currentText())); });
    connect(go, &QPushButton::clicked, this, [this] {
        if (!cmbYear_->currentText().isEmpty()) showSlots(cmbYear_->currentText().toInt());
    });
    const int user = cmbTeam_->findText(qs(setup_.userClub));
    if (user >= 0) {
        cmbTeam_->setCurrentIndex(user);
        loadData(setup_.userClub);
    }
    resize(1200, 700);
}

// The order matters: club_ is set first because showSlots reads it, the players' grid is filled
// next because showSlots takes its names from the rows, and the slots come last.
void FinancesForm::loadData(const std::string& club) {
    club_ = club;
    const ClubFinances finances =
        clubFinances(setup_.careerFolder, club, setup_.weekDate, setup_.firstYear - setup_.baseYear);
    QTableWidget* g = flexContracts_;
    g->setUpdatesEnabled(false);
    // Sorting has to be off while rows are filled. With it on, writing a cell of the sort column
    // can move the row at once, and the remaining cells would land on another player.
    g->setSortingEnabled(false);
    setHeadings(g,
                {"Name", "Age", "Hgt", "Wgt", "1Pos", "Gms", "Disp", "Marks", "Goals", "Tack", "HO", "Yr", "Salary-Yr",
                 "PYr", "PSalary-PYr"},
                {1800, 550, 550, 550, 550, 550, 550, 550, 550, 550, 550, 550, 900, 550, 900});
    g->setRowCount(0);
    // A salary without an amount is shown by its stored text, unchanged.
    auto salary = [](const StoredSalary& s) { return s.amount ? qs(moneyText(*s.amount)) : qs(s.text); };
    int row = 0;
    for (const FinanceListRow& p : finances.players) {
        g->insertRow(row);
        setCell(g, row, 0, qs(p.name));
        setFigure(g, row, 1, QString::number(p.age));
        setFigure(g, row, 2, qs(p.height));
        setFigure(g, row, 3, qs(p.weight));
        setCell(g, row, 4, qs(p.position));
        // These ten go to columns 5 to 14, so figures[0] is Gms and figures[6], the contract, is
        // column 11, the Yr cell coloured below. A column added before them shifts the loop's
        // bounds, its offset and that 11.
        const QString figures[] = {qs(p.games),           qs(p.disposals),        qs(p.marks),    qs(p.goals),
                                   qs(p.tackles),         qs(p.hitOuts),          qs(p.contract), salary(p.salary),
                                   qs(p.pendingContract), salary(p.pendingSalary)};
        for (int c = 5; c <= 14; ++c) setFigure(g, row, c, figures[c - 5]);
        g->item(row, 11)->setBackground(p.lastYear ? kLastYear : QColor(Qt::white));
        ++row;
    }
    sortTableRows(g, 0, Qt::AscendingOrder);  // Player2 before Player10
    widenColumnsToFit(g);
    spreadColumnsOverPanel(g);
    g->setUpdatesEnabled(true);

    showPayroll(flexFinance_, finances.payroll, setup_.firstYear, setup_.salaryCap, true);
    // Its six seasons and no blank under them: the players have the height.
    flexFinance_->setFixedHeight(flexFinance_->horizontalHeader()->sizeHint().height() +
                                 flexFinance_->verticalHeader()->length() + 2 * flexFinance_->frameWidth());
    // Brings the year box back in step with the slots drawn next; changing its index redraws
    // nothing by itself, as only GO is connected.
    cmbYear_->setCurrentIndex(0);
    showSlots(setup_.firstYear);
}

void FinancesForm::showSlots(int year) {
    if (club_.empty()) return;
    // The blank makes the players count from 1. The call below drops it again by starting at 1 and
    // passes kSlots + 1 to allow for it, so the three must change together.
    std::vector<std::string> names{""};
    // The names are handed on in the order the rows stand now, so a sort by another heading
    // changes that order.
    for (int r = 0; r < flexContracts_->rowCount(); ++r)
        names.push_back(fromQString(flexContracts_->item(r, 0)->text()));
    fillSlots(flexSlot_, clubSalarySlots(setup_.rosterFolder, club_, names, year, setup_.baseYear, kSlots + 1), 1);
}

// ---------------------------------------------------------------- contracts

ContractsForm::ContractsForm(ContractWeek setup, double weekDate, bool lastSigningWeek, ContractGroupStore groups,
                             Prompts& dialogs, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)), weekDate_(weekDate), store_(std::move(groups)), dialogs_(dialogs) {
    setObjectName("frmContracts");
    setWindowTitle("Player Contracts");
    // Must be known before the build helpers run: buildDetails sets the end year's range from it,
    // and buildYearRow its six seasons.
    baseYear_ = contractBaseYear(setup_.week.phase, setup_.week.seasonYear, setup_.week.rolledOver);

    flexContracts_ = makeGrid("flexContracts");
    // A club's list scrolls: its bar has its room from the start.
    flexContracts_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sortOnHeading(flexContracts_);
    flexFinance_ = makeGrid("flexFinance");
    flexSlot_ = makeGrid("flexSlot");
    // The helpers make widgets and rows that have no parent yet; layOut places them in the dialog,
    // so it has to run after all of them.
    QHBoxLayout* groupRow = buildGroupRow();
    buildCreateGroup();
    QGroupBox* details = buildDetails();
    QHBoxLayout* yearRow = buildYearRow();
    layOut(groupRow, details, yearRow);
    // Only the Name column chooses a player; moving to another column leaves the shown one in
    // place. showGroup blocks this signal while it refills the grid.
    connect(flexContracts_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (column == 0 && row >= 0 && flexContracts_->item(row, 0))
            showPlayer(fromQString(flexContracts_->item(row, 0)->text()));
    });

    cmdAccept_->setEnabled(false);
    scrollYears_->setEnabled(false);
    // loadGroups sets the current group that reloadTables shows, and reloadTables loads the
    // demands that showSlots takes its names from, so these calls keep this order.
    loadGroups();
    reloadTables();
    showSlots(baseYear_);
    resize(1240, 720);
    if (lastSigningWeek)
        dialogs_.inform(this, "Final List Lodgement",
                        "This is the last chance to sign players on the last year of their contracts.",
                        Prompts::Icon::Information);
}

QHBoxLayout* ContractsForm::buildGroupRow() {
    cmbGroup_ = new QComboBox;
    cmbGroup_->setObjectName("cmbGroup");
    QPushButton* go = ui::button(nullptr, "cmdGo", "GO");
    QPushButton* create = ui::button(nullptr, "cmdCreateGroup", "Create Group");
    QPushButton* remove = ui::button(nullptr, "cmdRemoveGroup", "Remove Group");
    connect(go, &QPushButton::clicked, this, [this] { showGroup(cmbGroup_->currentIndex()); });
    // Each click starts afresh: the left list gets everyone in the demands loaded last, the right
    // one is emptied, and a selection not yet saved is lost.
    connect(create, &QPushButton::clicked, this, [this] {
        lstGroupAdd_->clear();
        lstGroup_->clear();
        for (const ContractDemand& d : demands_) lstGroupAdd_->addItem(qs(d.playerName));
        framCreateGroup_->show();
    });
    connect(remove, &QPushButton::clicked, this, [this] { removeGroup(cmbGroup_->currentIndex()); });
    auto* row = new QHBoxLayout;
    row->addWidget(cmbGroup_, 1);
    row->addWidget(go);
    row->addWidget(create);
    row->addWidget(remove);
    return row;
}

void ContractsForm::buildCreateGroup() {
    framCreateGroup_ = new QGroupBox("Create Group");
    framCreateGroup_->setObjectName("framCreateGroup");
    txtGroupName_ = new QLineEdit("New Group");
    txtGroupName_->setObjectName("txtGroupName");
    lstGroupAdd_ = new QListWidget;
    lstGroupAdd_->setObjectName("lstGroupAdd");
    lstGroup_ = new QListWidget;
    lstGroup_->setObjectName("lstGroup");
    QPushButton* add = ui::button(nullptr, "cmdAddPlayer", ">");
    QPushButton* back = ui::button(nullptr, "cmdRemovePlayer", "<");
    QPushButton* clear = ui::button(nullptr, "cmdClearGroup", "Clear");
    QPushButton* save = ui::button(nullptr, "cmdSaveGroup", "Save");
    QPushButton* hide = ui::button(nullptr, "cmdGroupHide", "Hide");
    auto* cg = new QGridLayout(framCreateGroup_);
    cg->addWidget(new QLabel("Group Name:"), 0, 0);
    cg->addWidget(txtGroupName_, 0, 1, 1, 2);
    cg->addWidget(new QLabel("Choose Players:"), 1, 0);
    cg->addWidget(lstGroupAdd_, 2, 0, 4, 1);
    cg->addWidget(add, 2, 1);
    cg->addWidget(back, 3, 1);
    cg->addWidget(clear, 4, 1);
    cg->addWidget(lstGroup_, 2, 2, 4, 1);
    cg->addWidget(save, 6, 1);
    cg->addWidget(hide, 6, 2);
    framCreateGroup_->hide();

    connect(add, &QPushButton::clicked, this, [this] {
        // takeItem gives up the item and addItem takes it over, so the player moves and is not in
        // both lists. With no current row, currentRow() is -1 and takeItem returns null, so
        // nothing happens.
        if (auto* item = lstGroupAdd_->takeItem(lstGroupAdd_->currentRow())) lstGroup_->addItem(item);
    });
    connect(back, &QPushButton::clicked, this, [this] {
        if (auto* item = lstGroup_->takeItem(lstGroup_->currentRow())) lstGroupAdd_->addItem(item);
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        while (lstGroup_->count() > 0) lstGroupAdd_->addItem(lstGroup_->takeItem(0));
    });
    connect(save, &QPushButton::clicked, this, [this] {
        std::vector<std::string> players;
        for (int i = 0; i < lstGroup_->count(); ++i) players.push_back(fromQString(lstGroup_->item(i)->text()));
        // A group name is kept exactly or refused, never stored as "?".
        if (const auto problem = untypableText(txtGroupName_->text())) {
            dialogs_.inform(this, "Error", messageText(problem->c_str()), Prompts::Icon::Information);
            return;
        }
        saveGroup(fromQString(txtGroupName_->text()), players);
    });
    connect(hide, &QPushButton::clicked, framCreateGroup_, &QWidget::hide);
}

QGroupBox* ContractsForm::buildDetails() {
    auto* details = new QGroupBox("New Contract Details");
    details->setObjectName("framDetails");
    lblMood_ = ui::label(nullptr, "lblMood", "N/A");
    lblcurrentYears_ = ui::label(nullptr, "lblcurrentYears", "-");
    lblcurrentSalary_ = ui::label(nullptr, "lblcurrentSalary", "-");
    lblpendYears_ = ui::label(nullptr, "lblpendYears", "-");
    lblpendSalary_ = ui::label(nullptr, "lblpendSalary", "-");
    lblnewPlayer_ = ui::label(nullptr, "lblnewPlayer", "-");
    lblnewYears_ = ui::label(nullptr, "lblnewYears", "-");
    lblnewSalary_ = ui::label(nullptr, "lblnewSalary", "-");
    // The end year is picked from a box of years, not dragged.
    scrollYears_ = new QSpinBox;
    scrollYears_->setObjectName("scrollYears");
    // With a base year of 2030 the box offers 2031 to 2035. The range is set before valueChanged
    // is connected below, so the jump from 0 to the lowest year does not call chooseEndYear before
    // a player is shown.
    scrollYears_->setRange(baseYear_ + 1, baseYear_ + 5);
    scrollYears_->setToolTip("The season the new contract ends with");
    lblSalaryNote_ = ui::label(nullptr, "lblSalaryNote", "");
    lblSalaryNote_->setWordWrap(true);
    cmdAccept_ = ui::button(nullptr, "cmdAccept", "&Accept");
    auto* dg = new QGridLayout(details);
    dg->addWidget(new QLabel("Mood"), 0, 0);
    dg->addWidget(lblMood_, 0, 1, 1, 2);
    dg->addWidget(new QLabel("Current Contract"), 1, 0);
    dg->addWidget(lblcurrentYears_, 1, 1);
    dg->addWidget(lblcurrentSalary_, 1, 2);
    dg->addWidget(new QLabel("Pending Contract"), 2, 0);
    dg->addWidget(lblpendYears_, 2, 1);
    dg->addWidget(lblpendSalary_, 2, 2);
    dg->addWidget(new QLabel("New Contract"), 3, 0);
    dg->addWidget(lblnewPlayer_, 3, 1, 1, 2);
    imgStats_ = playerStatsButton(details);
    dg->addWidget(imgStats_, 3, 3);
    dg->addWidget(new QLabel("Sign Until End of"), 4, 0);
    dg->addWidget(lblnewYears_, 4, 1);
    dg->addWidget(scrollYears_, 4, 2);
    dg->addWidget(new QLabel("Salary/Yr"), 5, 0);
    dg->addWidget(lblnewSalary_, 5, 1);
    dg->addWidget(lblSalaryNote_, 6, 0, 1, 4);
    dg->addWidget(cmdAccept_, 7, 0, 1, 3);

    connect(imgStats_, &QPushButton::clicked, this, [this] {
        const std::string name = fromQString(lblnewPlayer_->text());
        // The label doubles as the record of who is shown; "-" is its text before a player is
        // picked, not a name. With no playerScreen_ set, the click does nothing.
        if (playerScreen_ && !name.empty() && name != "-") playerScreen_(setup_.userClub, name, this);
    });
    connect(scrollYears_, &QSpinBox::valueChanged, this, [this](int year) { chooseEndYear(year); });
    connect(cmdAccept_, &QPushButton::clicked, this, &ContractsForm::acceptContract);
    return details;
}

QHBoxLayout* ContractsForm::buildYearRow() {
    cmbYear_ = new QComboBox;
    cmbYear_->setObjectName("cmbYear");
    for (int y = baseYear_; y <= baseYear_ + 5; ++y) cmbYear_->addItem(QString::number(y));
    QPushButton* yearGo = ui::button(nullptr, "cmdYear", "GO");
    connect(yearGo, &QPushButton::clicked, this, [this] {
        if (!cmbYear_->currentText().isEmpty()) showSlots(cmbYear_->currentText().toInt());
    });
    auto* row = new QHBoxLayout;
    row->addWidget(cmbYear_, 1);  // GO keeps a button's width
    row->addWidget(yearGo);
    return row;
}

// The players, their groups and the colours down the left; the shown
// player's contract, the payroll and the salary slots down the right.
void ContractsForm::layOut(QHBoxLayout* groupRow, QGroupBox* details, QHBoxLayout* yearRow) {
    // Widgets made without a parent become the dialog's children through these layouts. Spare
    // width is shared three parts to the left side and two to the right.
    auto* outer = new QVBoxLayout(this);
    auto* layout = new QHBoxLayout;
    outer->addLayout(layout, 1);
    addCloseRow(this, outer);
    auto* left = new QVBoxLayout;
    left->addLayout(groupRow);
    left->addWidget(flexContracts_, 1);
    left->addWidget(colourLegend());
    left->addWidget(framCreateGroup_);
    layout->addLayout(left, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(details);
    right->addWidget(flexFinance_);
    right->addLayout(yearRow);
    right->addWidget(flexSlot_, 1);
    layout->addLayout(right, 2);
}

void ContractsForm::loadGroups() {
    // names and queries are read by the same index, and index 0 stands for all players, so its
    // query is blank. With no load function, or nothing stored, that one group is put in so that
    // the box and showGroup have something to show.
    groups_ = store_.load ? store_.load() : ContractGroups{};
    if (groups_.names.empty()) {
        groups_.names = {kAllGroup};
        groups_.queries = {""};
    }
    cmbGroup_->clear();
    for (const std::string& n : groups_.names) cmbGroup_->addItem(qs(n));
    cmbGroup_->setCurrentIndex(0);
    currentGroup_ = 0;
}

// Reads again what a signing can change, keeping the group on show. demands_ feeds chooseEndYear,
// showSlots and the Create Group list, so a copy kept from before a signing could offer outdated
// salaries.
void ContractsForm::reloadTables() {
    demands_ = contractDemands(setup_);
    showGroup(currentGroup_);
    fillFinance();
}

void ContractsForm::showGroup(int index) {
    // The combo box gives -1 when nothing is selected; that, or an index past the names, leaves
    // the grid as it is.
    if (index < 0 || index >= static_cast<int>(groups_.names.size())) return;
    currentGroup_ = index;
    // A stored group is its names; its text is never run.
    const std::vector<std::string> only = index == 0 || index >= static_cast<int>(groups_.queries.size())
                                              ? std::vector<std::string>{}
                                              : groupPlayerNames(groups_.queries[index]);
    const std::vector<ContractShownRow> rows = contractsOfClub(setup_, setup_.userClub, weekDate_);
    QTableWidget* g = flexContracts_;
    // Holds to the end of the method. Emptying, filling and sorting the grid could otherwise move
    // the current cell, and showPlayer would replace the player and the offer on the right.
    const QSignalBlocker block(g);
    g->setUpdatesEnabled(false);
    setHeadings(g, {"Name", "Yr", "SalYr", "PYr", "PSalYr", "Pos1", "Pos2", "Pos3", "KP", "Age", "Ov", "T"},
                {1700, 450, 790, 450, 790, 450, 450, 450, 450, 450, 450, 450});
    // Room for a salary of seven figures whoever is listed.
    const int money = g->fontMetrics().horizontalAdvance(qs(moneyText(1200000))) + 12;
    // Columns 2 and 4, SalYr and PSalYr, start at 790 / 12 = 65 pixels and grow here only if the
    // font needs more.
    for (const int c : {2, 4}) g->setColumnWidth(c, std::max(g->columnWidth(c), money));
    g->setRowCount(0);
    int row = 0;
    for (const ContractShownRow& shown : rows) {
        const ContractListRow& r = shown.contract;
        // Group 0 lists everyone. Any other group lists only its stored names, so one without a
        // query, or whose names are no longer at the club, shows no rows.
        if (index != 0 && std::find(only.begin(), only.end(), r.name) == only.end()) continue;
        g->insertRow(row);
        // The order must match the twelve headings, as the loop pairs them by position and picks
        // the right-aligned columns by number. An unknown age gives an empty cell.
        const QString cells[] = {qs(r.name),
                                 QString::number(r.contract),
                                 qs(moneyText(r.salary)),
                                 QString::number(r.pendingContract),
                                 qs(moneyText(r.pendingSalary)),
                                 qs(shortPosition(r.positions[0], true)),
                                 qs(shortPosition(r.positions[1], true)),
                                 qs(shortPosition(r.positions[2], true)),
                                 r.keyPosition ? "Yes" : "No",
                                 r.age ? QString::number(*r.age) : QString(),
                                 qs(vbStr(r.overall)),
                                 qs(r.lineupType)};
        for (int c = 0; c < 12; ++c) {
            const bool figure = c == 1 || c == 2 || c == 3 || c == 4 || c == 9 || c == 10;
            (figure ? setFigure : setCell)(g, row, c, cells[c]);
        }
        // Tests whether there is a mood, not its value, because 0 is a mood with a colour of its
        // own. Without one the cell keeps its default background.
        if (shown.mood) g->item(row, 0)->setBackground(moodColour(*shown.mood));
        if (shown.lastYear) g->item(row, 1)->setBackground(kLastYear);
        ++row;
    }
    // Player2 before Player10, unless a heading was clicked: Accept keeps that.
    sortAsLastClicked(g, 0, Qt::AscendingOrder);
    widenColumnsToFit(g);
    spreadColumnsOverPanel(g);
    g->setUpdatesEnabled(true);
}

void ContractsForm::fillFinance() {
    showPayroll(flexFinance_, clubPayroll(setup_.careerFolder, setup_.userClub), baseYear_, setup_.salaryCap, false);
}

void ContractsForm::showSlots(int year) {
    // Names come from the demands, not from the grid, so a group chosen above does not narrow the
    // slots. There is no blank lead entry here, hence plain kSlots and a start at 0.
    std::vector<std::string> names;
    for (const ContractDemand& d : demands_) names.push_back(d.playerName);
    fillSlots(flexSlot_, clubSalarySlots(setup_.rosterFolder, setup_.userClub, names, year, baseYear_, kSlots), 0);
}

// Resets the offer to the shortest term, one season past the base year. shownPlayer_ and
// signedThrough_ are set before chooseEndYear, which uses both; the labels for a player who won't
// talk come after it, because they overwrite what it wrote.
void ContractsForm::showPlayer(const std::string& name) {
    const ContractTalk talk = contractTalk(setup_.rosterFolder, setup_.userClub, name, baseYear_);
    const PlayerRecord& p = talk.player;
    // acceptContract passes shownPlayer_ itself as the argument, so `name` may change with this
    // assignment; use p.name from here on.
    shownPlayer_ = p.name;
    lblnewPlayer_->setText(qs(p.name));
    lblMood_->setText(p.name.empty() ? "N/A" : contractMoodName(p.mood));
    lblcurrentYears_->setText(QString::number(p.contract));
    lblcurrentSalary_->setText(qs(moneyText(p.salary)));
    lblpendYears_->setText(p.pendingContract ? QString::number(p.pendingContract) : "-");
    lblpendSalary_->setText(p.pendingContract ? qs(moneyText(p.pendingSalary)) : "-");
    signedThrough_ = talk.signedThrough;
    {
        // Keeps setValue from calling chooseEndYear as well. The direct call below is needed in
        // any case: the spin box sends no signal when it already stands at that year, even though
        // the player is a different one.
        const QSignalBlocker block(scrollYears_);
        scrollYears_->setValue(baseYear_ + 1);
    }
    chooseEndYear(baseYear_ + 1);
    cmdAccept_->setEnabled(talk.talks);
    scrollYears_->setEnabled(talk.talks);
    // The "-" is more than display: acceptContract returns at once when it finds it in the salary
    // label.
    if (!talk.talks) {
        lblnewYears_->setText("-");
        lblnewSalary_->setText("-");
        lblSalaryNote_->setText(qs(talk.note));
    }
}

void ContractsForm::chooseEndYear(int year) {
    lblnewYears_->setText(QString::number(year));
    const auto it = std::find_if(demands_.begin(), demands_.end(),
                                 [&](const ContractDemand& d) { return d.playerName == shownPlayer_; });
    // Index into the asking salaries: with a base year of 2030, an end year of 2032 gives u = 2
    // and so askingSalary[2]. The spin box keeps u between 1 and 5.
    const int u = year - baseYear_;
    // This branch returns before newSalary_ is set, so an earlier figure stays in it. The "N/A" in
    // the label is what keeps acceptContract from signing with that figure.
    if (it == demands_.end() || u < 0 || u > 6) {
        lblnewSalary_->setText("N/A");
        lblSalaryNote_->setText("No asking salary is known for him.");
        return;
    }
    const std::int32_t ask = it->askingSalary[u];
    // Entry 0 (not computed) is never offered either.
    lblnewSalary_->setText(ask <= 0 ? QString("N/A") : qs(moneyText(ask)));
    newSalary_ = ask;
    // "N/A" says why.
    lblSalaryNote_->setText(qs(askingSalaryNote(ask, year, signedThrough_)));
}

void ContractsForm::acceptContract() {
    // The salary label decides what happens: "-" ends quietly, "N/A" gets a message, and anything
    // else counts as an offer. Changing those texts in showPlayer or chooseEndYear means changing
    // them here too.
    if (shownPlayer_.empty() || lblnewSalary_->text() == "-") return;
    if (lblnewSalary_->text() == "N/A") {
        dialogs_.inform(this, "Resign Player", "Not a valid contract", Prompts::Icon::Information);
        return;
    }
    if (resignLimitReached(setup_.careerFolder, setup_.userClub)) {
        dialogs_.inform(this, "Resign Player",
                        "You have reached the player re-sign limit of 36 for next season so cannot re-sign anymore "
                        "players until the drafts.",
                        Prompts::Icon::Information);
        return;
    }
    // The term goes in as the calendar year on the label, and the salary as the plain number
    // chooseEndYear stored for that same year, not the formatted text.
    signPlayer(setup_, setup_.userClub, shownPlayer_, lblnewYears_->text().toInt(), newSalary_, std::nullopt);
    // The tables come first, so that the demands are fresh when showPlayer looks the player up in
    // them.
    reloadTables();
    showPlayer(shownPlayer_);
}

void ContractsForm::saveGroup(const std::string& groupName, const std::vector<std::string>& players) {
    if (players.empty() || groupName.empty()) {
        dialogs_.inform(this, "Save Group", "Cannot save empty group or have empty group name",
                        Prompts::Icon::Information);
        return;
    }
    // Starts from what the store holds now; groups_ serves only when there is no load function.
    // Query and name are then added together, so that both lists keep the same index for a group.
    ContractGroups g = store_.load ? store_.load() : groups_;
    g.queries.push_back(contractGroupQuery(setup_.userClub, players));
    g.names.push_back(groupName);
    if (store_.save) store_.save(g);
    // The box is filled from what the store gives back rather than from g, and the grid returns to
    // group 0.
    loadGroups();
    showGroup(0);
}

void ContractsForm::removeGroup(int index) {
    if (index < 0) return;
    if (index == 0) {
        dialogs_.inform(this, "Remove Group", "Cannot delete this group", Prompts::Icon::Information);
        return;
    }
    ContractGroups g = store_.load ? store_.load() : groups_;
    // Each list has its own bounds check because their lengths may differ. Erasing index 2 from
    // both moves the group at 3 down to 2 in each, so names and queries stay paired.
    if (index < static_cast<int>(g.names.size())) g.names.erase(g.names.begin() + index);
    if (index < static_cast<int>(g.queries.size())) g.queries.erase(g.queries.begin() + index);
    if (store_.save) store_.save(g);
    loadGroups();
    showGroup(0);
}

// QDialog brings accept, reject, Escape and the window's close button here, so the question is
// asked whichever way the form is closed. Returning without the base call keeps it open.
void ContractsForm::done(int result) {
    if (!dialogs_.askOkCancel(this, "Contracts", "Are you sure you're finished with player contracts for this round"))
        return;
    QDialog::done(result);
}

void ContractsForm::setPlayerScreen(PlayerScreen open) {
    playerScreen_ = std::move(open);
    // Tests the member, as `open` has been moved from. An empty function hides the button.
    imgStats_->setVisible(static_cast<bool>(playerScreen_));
}

}  // namespace quendara
