/*
 * Runs a draft that hands the players of a roster list out to clubs, round by round, in one
 * window. The start button turns the settings into a Redraft object, which holds the state of the
 * draft, while the widgets show what it reports. A pick by the user, an automatic pick, a forfeit
 * and a computer run each go to that object and then through afterPick, which refreshes the pick
 * text, status grid, buttons, club list and available players. Until the draft exists the panels
 * are disabled and the handlers that need it return early.
 */
#include "editors/ui/RedraftForm.h"
#include "editors/ui/FormParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "career/start/RosterCheck.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/NameChecks.h"
#include "data/OleDate.h"
#include "data/UserClub.h"
#include "data/ui/Controls.h"
#include "data/ui/Failure.h"
#include "data/ui/GridColumns.h"
#include "data/ui/PageFit.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "editors/roster/Redraft.h"
#include "editors/roster/RosterSlot.h"
#include "match/analysis/ui/PlayerCardWidget.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

const QColor kPickColour(255, 236, 140);  // the pick on the clock
const QString kTitle = QStringLiteral("Redraft");

using formparts::button;

// Cells cannot be typed into: the contents mirror the draft, and changes go through the buttons.
QTableWidget* grid(const char* name, QWidget* parent) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    return g;
}

// Makes a new item each time, because a table owns the item given to setItem and deletes it when
// it is replaced or cleared.
QTableWidgetItem* cell(const std::string& text) { return new QTableWidgetItem(toQString(text)); }

}  // namespace

RedraftForm::RedraftForm(fs::path gameFolder, int startYear, Random& random, QWidget* parent, Prompts& prompts)
    : QDialog(parent), gameFolder_(std::move(gameFolder)), startYear_(startYear), random_(random), prompts_(prompts) {
    setObjectName(QStringLiteral("frmRedraft"));
    setWindowTitle(QStringLiteral("ReDraft"));

    auto* root = new QVBoxLayout(this);

    QPushButton* cmdStart = buildSettings();
    root->addWidget(fraSettings_);

    auto* columns = new QHBoxLayout;
    root->addLayout(columns, 1);

    fraTeamList_ = new QGroupBox(QStringLiteral("Team List"), this);
    fraTeamList_->setObjectName(QStringLiteral("fraTeamList"));
    auto* teamBox = new QVBoxLayout(fraTeamList_);
    cmbTeamList2_ = new QComboBox(fraTeamList_);
    cmbTeamList2_->setObjectName(QStringLiteral("cmbTeamList2"));
    flexTeamList_ = grid("flexTeamList", fraTeamList_);
    flexTeamList_->setMinimumSize(200, 420);
    teamBox->addWidget(cmbTeamList2_);
    teamBox->addWidget(flexTeamList_, 1);
    columns->addWidget(fraTeamList_);

    buildAvailable();
    columns->addWidget(fraAvail_, 1);

    // Draft Status and Analysis share one place; "<>" swaps them.
    auto* side = new QVBoxLayout;
    buildStatusPanel();
    side->addWidget(fraStatus_, 1);

    fraAnalysis_ = new QGroupBox(QStringLiteral("Analysis"), this);
    fraAnalysis_->setObjectName(QStringLiteral("fraAnalysis"));
    auto* analysisBox = new QVBoxLayout(fraAnalysis_);
    card_ = new PlayerCardWidget(0, false, fraAnalysis_);
    analysisBox->addWidget(card_);
    analysisBox->addStretch();
    fraAnalysis_->setMinimumWidth(424);
    fraAnalysis_->hide();
    side->addWidget(fraAnalysis_, 1);
    auto* cmdSwapview = button(QStringLiteral("<>"), "cmdSwapview", this);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(cmdSwapview);
    foot->addWidget(closeButton(this));
    side->addLayout(foot);
    columns->addLayout(side, 1);

    fraStatus_->setEnabled(false);
    fraAvail_->setEnabled(false);

    connect(cmdStart, &QPushButton::clicked, this, &RedraftForm::setupDraft);
    // Unlike activated, currentIndexChanged also fires for changes made by code; listsReady_ keeps
    // this handler and the next one quiet until fillDraftStatus has filled the lists.
    connect(cmbShow_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (listsReady_) outputTable(i);
    });
    connect(cmbTeamList2_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (listsReady_) showTeamList(i);
    });
    connect(flexAvail_, &QTableWidget::currentCellChanged, this, &RedraftForm::availCellEntered);
    connect(cmdHumanPick_, &QPushButton::clicked, this, &RedraftForm::humanPick);
    connect(cmdHumanAutoPick_, &QPushButton::clicked, this, &RedraftForm::autoPick);
    connect(cmdForfeitPick_, &QPushButton::clicked, this, &RedraftForm::forfeitPick);
    connect(cmdRunCPU_, &QPushButton::clicked, this, [this] { runCpu(false); });
    connect(cmdRunCpuAll_, &QPushButton::clicked, this, [this] { runCpu(true); });
    connect(cmdSwapview, &QPushButton::clicked, this, &RedraftForm::swapView);

    // The window keeps one size from the settings to the last pick: as
    // narrow as its widest page may be, the grids scrolling within, and no
    // narrower; the player may widen it.
    const auto showPage = [this](int i) {
        fraStatus_->setVisible(i == 0);
        fraAnalysis_->setVisible(i == 1);
    };
    // The minimum size in force after this call is read below as `most`, the upper bound for both
    // the new minimum and the opening width.
    holdSizeAcrossPages(this, 2, showPage);
    QSize least;
    for (int i = 0; i < 2; ++i) {
        showPage(i);
        // Brings the layout up to date with the page just shown, so that the size hint describes
        // this page and not the one before.
        layout()->activate();
        // Width and height grow separately: pages of 900 by 500 and 850 by 600 give 900 by 600.
        least = least.expandedTo(minimumSizeHint());
    }
    const QSize most = minimumSize();
    setMinimumSize(least.boundedTo(most));
    // Opened a little wider than the least, where the screen has room.
    constexpr int kOpenedRoom = 40;
    // With a least width of 900, a `most` of 1000 opens the window at 940 and a `most` of 920
    // opens it at 920.
    resize(std::min(most.width(), least.width() + kOpenedRoom), height());
    fraStatus_->show();
    fraAnalysis_->hide();
    getTeamLists();
}

// Returns the start button for the constructor to connect. Each club item carries its name as item
// data and the last item has none; setupDraft tells them apart by that, not by the text shown.
QPushButton* RedraftForm::buildSettings() {
    fraSettings_ = new QGroupBox(QStringLiteral("Redraft Settings"), this);
    fraSettings_->setObjectName(QStringLiteral("fraSettings"));
    auto* settings = new QFormLayout(fraSettings_);
    txtSeasonName_ = new QLineEdit(QStringLiteral("redraft_01"), fraSettings_);
    txtSeasonName_->setObjectName(QStringLiteral("txtSeasonName"));
    cmbTeamlist_ = new QComboBox(fraSettings_);
    cmbTeamlist_->setObjectName(QStringLiteral("cmbTeamlist"));
    cmbSeasonControl_ = new QComboBox(fraSettings_);
    cmbSeasonControl_->setObjectName(QStringLiteral("cmbSeasonControl"));
    for (const std::string& club : leagueClubs()) cmbSeasonControl_->addItem(toQString(club), toQString(club));
    // The last choice manages no club and carries no club name.
    cmbSeasonControl_->addItem(QString::fromLatin1(kNoUserClub.data(), static_cast<int>(kNoUserClub.size())));
    cmbSeasonControl_->setCurrentIndex(cmbSeasonControl_->count() - 1);
    auto* cmdStart = button(QStringLiteral("Start Draft"), "cmdStart", fraSettings_);
    settings->addRow(QStringLiteral("Save Roster Name"), txtSeasonName_);
    settings->addRow(QStringLiteral("Roster Slot to get players from"), cmbTeamlist_);
    settings->addRow(QStringLiteral("Team to manage:"), cmbSeasonControl_);
    settings->addRow(cmdStart);
    return cmdStart;
}

// The "Show:" list stays empty here and is filled by setupDraft. The three buttons act for the
// user, so setButtons enables them just while he is on the clock.
void RedraftForm::buildAvailable() {
    fraAvail_ = new QGroupBox(QStringLiteral("Available Players"), this);
    fraAvail_->setObjectName(QStringLiteral("fraAvail"));
    auto* availBox = new QVBoxLayout(fraAvail_);
    auto* showRow = new QHBoxLayout;
    auto* showLabel = new QLabel(QStringLiteral("Show:"), fraAvail_);
    cmbShow_ = new QComboBox(fraAvail_);
    cmbShow_->setObjectName(QStringLiteral("cmbShow"));
    showLabel->setBuddy(cmbShow_);
    showRow->addWidget(showLabel);
    showRow->addWidget(cmbShow_, 1);
    availBox->addLayout(showRow);
    flexAvail_ = grid("flexAvail", fraAvail_);
    flexAvail_->setMinimumSize(420, 420);
    availBox->addWidget(flexAvail_, 1);
    auto* pickRow = new QHBoxLayout;
    cmdHumanPick_ = button(QStringLiteral("Pick Player"), "cmdHumanPick", fraAvail_);
    cmdHumanAutoPick_ = button(QStringLiteral("AutoPick Player"), "cmdHumanAutoPick", fraAvail_);
    cmdForfeitPick_ = button(QStringLiteral("Forfeit Pick"), "cmdForfeitPick", fraAvail_);
    pickRow->addWidget(cmdHumanPick_);
    pickRow->addWidget(cmdHumanAutoPick_);
    pickRow->addWidget(cmdForfeitPick_);
    availBox->addLayout(pickRow);
}

// The grid's own header is hidden because fillDraftStatus puts the round numbers into row 0.
// lblYourPick_ starts hidden and takes turns with the two computer buttons, as setButtons decides.
void RedraftForm::buildStatusPanel() {
    fraStatus_ = new QGroupBox(QStringLiteral("Draft Status"), this);
    fraStatus_->setObjectName(QStringLiteral("fraStatus"));
    auto* statusBox = new QVBoxLayout(fraStatus_);
    flexStatus_ = grid("flexStatus", fraStatus_);
    flexStatus_->setMinimumSize(320, 420);
    flexStatus_->horizontalHeader()->hide();
    statusBox->addWidget(flexStatus_, 1);
    auto* pickLine = new QHBoxLayout;
    auto* lblPickHeading = ui::label(fraStatus_, "lblPickHeading", QStringLiteral("Current Pick:"));
    lblPickString_ = ui::label(fraStatus_, "lblPickString", QStringLiteral("N/A"));
    lblPickString_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    pickLine->addWidget(lblPickHeading);
    pickLine->addWidget(lblPickString_, 1);
    statusBox->addLayout(pickLine);
    lblYourPick_ = ui::label(fraStatus_, "lblYourPick", QStringLiteral("HUMAN COACHES PICK"));
    lblYourPick_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    lblYourPick_->hide();
    statusBox->addWidget(lblYourPick_);
    auto* cpuRow = new QHBoxLayout;
    cmdRunCPU_ = button(QStringLiteral("Run CPU Pick"), "cmdRunCPU", fraStatus_);
    cmdRunCpuAll_ = button(QStringLiteral("Run CPU Pick until Human Coach"), "cmdRunCpuAll", fraStatus_);
    cpuRow->addWidget(cmdRunCPU_);
    cpuRow->addWidget(cmdRunCpuAll_);
    statusBox->addLayout(cpuRow);
}

RedraftForm::~RedraftForm() = default;

void RedraftForm::tell(const QString& title, const QString& text) {
    prompts_.inform(this, title, text, Prompts::Icon::Information);
}

void RedraftForm::fail(const std::exception& e) {
    reportFailure(prompts_, this, kTitle, e, {}, {}, Prompts::Icon::Critical);
}

// Leaves the templates folder out of the slots offered as a source of players. The last slot is
// preselected; with no slots the index is -1 and nothing is selected.
void RedraftForm::getTeamLists() {
    cmbTeamlist_->clear();
    for (const std::string& list : listRosterSlots(GameFolder(gameFolder_).lists())) {
        if (SqlValue(list).matches(SqlValue(std::string(kTemplatesFolder)))) continue;
        cmbTeamlist_->addItem(toQString(list));
    }
    cmbTeamlist_->setCurrentIndex(cmbTeamlist_->count() - 1);
}

// If the name is refused or the draft cannot be built, the settings stay on screen for another
// try. On success they are hidden, which also keeps a second draft from being started over the
// running one.
void RedraftForm::setupDraft() {
    const TypedName typed = nameFromTyped(txtSeasonName_->text().toStdString());
    if (typed.problem) {
        prompts_.warn(this, kTitle, messageText(typed.problem->c_str()));
        return;
    }
    RedraftSettings settings;
    settings.listName = typed.name;
    settings.sourceList = fromQString(cmbTeamlist_->currentText());
    // An item without data is the choice of no club, and managedClub then keeps its default.
    if (const QVariant club = cmbSeasonControl_->currentData(); club.isValid())
        settings.managedClub = fromQString(club.toString());
    settings.startYear = startYear_;
    try {
        draft_ = std::make_unique<Redraft>(GameFolder(gameFolder_).lists(), settings, random_);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
        return;
    }
    fraSettings_->hide();

    // The card gets the database the draft itself names, so it has to be set after the draft is
    // built. A start year of 2005 makes previousYear 2004.
    CardSources sources;
    sources.cardDb = draft_->databaseFile();
    sources.careerStatsDb = GameFolder(gameFolder_).data() / pathFromName(kCareerStatsDb);
    sources.previousYear = startYear_ - 1;
    sources.referenceDate = todayOle();
    card_->setSources(sources);

    flexTeamList_->setColumnCount(2);
    flexTeamList_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Pos")});
    {
        const QSignalBlocker block(cmbShow_);
        cmbShow_->clear();
        for (const std::string& e : redraftShowEntries()) cmbShow_->addItem(toQString(e));
    }
    fillDraftStatus();
    fraStatus_->setEnabled(true);
    fraAvail_->setEnabled(true);
}

// Row 0 holds the round numbers and column 0 the clubs in draft order, so club k of round r sits
// at row k + 1, column r; markPicks and runCpu rely on this layout. Picks are numbered straight
// through with the same club order in each round: with 16 clubs, the third club (k = 2) in round 2
// gets 16 + 2 + 1 = 19.
void RedraftForm::fillDraftStatus() {
    const std::vector<std::string>& order = draft_->draftOrder();
    {
        const QSignalBlocker block(cmbTeamList2_);
        cmbTeamList2_->clear();
        for (const std::string& club : order) cmbTeamList2_->addItem(toQString(club));
    }
    const int clubs = static_cast<int>(order.size());
    flexStatus_->setUpdatesEnabled(false);
    flexStatus_->setRowCount(clubs + 1);
    flexStatus_->setColumnCount(kRedraftRounds + 1);
    flexStatus_->setItem(0, 0, cell("Draft Order"));
    for (int r = 1; r <= kRedraftRounds; ++r) {
        flexStatus_->setItem(0, r, cell(std::to_string(r)));
        for (int k = 0; k < clubs; ++k) flexStatus_->setItem(k + 1, r, cell(std::to_string((r - 1) * clubs + k + 1)));
        flexStatus_->setColumnWidth(r, 32);
    }
    for (int k = 0; k < clubs; ++k) flexStatus_->setItem(k + 1, 0, cell(order[static_cast<std::size_t>(k)]));
    flexStatus_->resizeColumnToContents(0);
    flexStatus_->setUpdatesEnabled(true);
    {
        const QSignalBlocker block(cmbShow_);
        cmbShow_->setCurrentIndex(0);
    }
    // From here the combos answer the user. afterPick then fills the window for the first turn; no
    // pick has been made yet, hence both flags are false.
    listsReady_ = true;
    afterPick(false, false);
}

// The round counts from one and the pick index from zero, so just the row needs one added for the
// heading line. Cells coloured earlier keep their colour, which shows how far the draft has come.
// A finished draft has no pick to mark.
void RedraftForm::markPicks() {
    if (draft_->finished()) return;
    const int r = draft_->round();
    const int k = draft_->pickIndex();
    if (QTableWidgetItem* item = flexStatus_->item(k + 1, r)) {
        item->setBackground(kPickColour);
        flexStatus_->scrollToItem(item);
    }
}

// Whose turn it is decides what is visible, and the end of the draft disables all five buttons.
void RedraftForm::setButtons() {
    const bool ended = draft_->finished();
    const bool user = draft_->userOnClock();
    cmdRunCPU_->setVisible(!user);
    cmdRunCpuAll_->setVisible(!user);
    lblYourPick_->setVisible(user);
    cmdHumanPick_->setEnabled(user && !ended);
    cmdHumanAutoPick_->setEnabled(user && !ended);
    cmdForfeitPick_->setEnabled(user && !ended);
    cmdRunCPU_->setEnabled(!ended);
    cmdRunCpuAll_->setEnabled(!ended);
}

// The common last step of a pick, and of the setup. The two flags come from the pick's result and
// decide the messages and the return to the status page; everything else is read from draft_
// again, so call this after the draft has moved on.
void RedraftForm::afterPick(bool poolEmpty, bool ended) {
    if (poolEmpty) tell(kTitle, "There are no longer any players left in the draft pool");
    lblPickString_->setText(toQString(draft_->pickText()));
    markPicks();
    setButtons();
    if (!draft_->finished()) {
        // The handler would load the club's players, and the direct call below does that anyway;
        // blocking avoids doing it twice.
        const QSignalBlocker block(cmbTeamList2_);
        cmbTeamList2_->setCurrentIndex(draft_->pickIndex());
    }
    // The club shown gets its picks too when the draft ends: choosing it again
    // in the list would change nothing.
    showTeamList(cmbTeamList2_->currentIndex());
    outputTable(cmbShow_->currentIndex());
    if (ended) {
        if (fraAnalysis_->isVisible()) swapView();
        tell(QStringLiteral("The next step..."),
             QStringLiteral("Draft complete!\nThe next step is to import the list using the 'Import Roster' Utility "
                            "found in the main menu. You can then use the list in any career or practice games."));
    }
}

// The rows are fetched before the grid is touched, so an exception or an empty result leaves the
// former table standing.
void RedraftForm::outputTable(int show) {
    if (!draft_) return;
    std::optional<std::vector<AvailableRow>> rows;
    try {
        rows = draft_->available(show);
    } catch (const std::exception& e) {
        fail(e);
        return;
    }
    if (!rows) return;
    // Refilling moves the current cell, and availCellEntered would otherwise react to cells that
    // are just being replaced.
    const QSignalBlocker block(flexAvail_);
    flexAvail_->setUpdatesEnabled(false);
    // Clears the headings along with the cells, so they have to be set again each time.
    flexAvail_->clear();
    flexAvail_->setColumnCount(7);
    flexAvail_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Preferred Pos"),
                                           QStringLiteral("Key Pos"), QStringLiteral("Age"), QStringLiteral("Height"),
                                           QStringLiteral("Weight"), QStringLiteral("Overall")});
    flexAvail_->setRowCount(static_cast<int>(rows->size()));
    int r = 0;
    for (const AvailableRow& row : *rows) {
        int c = 0;
        for (const std::string* v :
             {&row.name, &row.position, &row.keyPos, &row.age, &row.height, &row.weight, &row.overall}) {
            flexAvail_->setItem(r, c++, cell(*v));
        }
        ++r;
    }
    flexAvail_->setColumnWidth(0, 150);
    for (int c = 1; c < 7; ++c) flexAvail_->resizeColumnToContents(c);
    alignFigures(flexAvail_);
    // Leaves no player current, so the next pick needs a new choice and cannot fall on whoever now
    // stands in the old row.
    flexAvail_->setCurrentCell(-1, -1);
    flexAvail_->setUpdatesEnabled(true);
}

// The index is a place in the draft order, which is also the order of the combo's entries. An
// empty combo gives -1, which is ignored.
void RedraftForm::showTeamList(int index) {
    if (!draft_ || index < 0 || index >= static_cast<int>(draft_->draftOrder().size())) return;
    std::vector<TeamRow> rows;
    try {
        rows = draft_->teamList(draft_->draftOrder()[static_cast<std::size_t>(index)]);
    } catch (const std::exception& e) {
        fail(e);
        return;
    }
    flexTeamList_->setRowCount(static_cast<int>(rows.size()));
    int r = 0;
    for (const TeamRow& row : rows) {
        flexTeamList_->setItem(r, 0, cell(row.name));
        flexTeamList_->setItem(r, 1, cell(row.position));
        ++r;
    }
    flexTeamList_->setColumnWidth(0, 130);
    flexTeamList_->setColumnWidth(1, 40);
    spreadColumnsOverPanel(flexTeamList_);
}

// The draft is told the name shown in column 0, so that column must keep holding the plain name.
// An empty result is reported like a missing selection, and the window is not refreshed.
void RedraftForm::humanPick() {
    if (!draft_) return;
    // The row's player, whichever of its cells is current.
    const int row = flexAvail_->currentRow();
    const QTableWidgetItem* item = row >= 0 ? flexAvail_->item(row, 0) : nullptr;
    if (item == nullptr || item->text().isEmpty()) {
        tell(kTitle, "No player selected");
        return;
    }
    try {
        const auto result = draft_->pickPlayer(fromQString(item->text()));
        if (!result) {
            tell(kTitle, "No player selected");
            return;
        }
        afterPick(false, result->draftEnded);
    } catch (const std::exception& e) {
        fail(e);
    }
}

// Takes the same path as a single computer pick, with the draft choosing for the user.
void RedraftForm::autoPick() { runCpu(false); }

// A forfeit can end the draft just as a pick can, so it goes through afterPick with the result's
// flag.
void RedraftForm::forfeitPick() {
    if (!draft_) return;
    try {
        const PickResult result = draft_->forfeitPick();
        afterPick(false, result.draftEnded);
    } catch (const std::exception& e) {
        fail(e);
    }
}

// afterPick colours just the pick now on the clock, so a run of several picks needs the loop here.
// Picks count from zero: with 16 clubs, p = 18 falls on row 18 % 16 + 1 = 3 and column 18 / 16 + 1
// = 2, the cell numbered 19.
void RedraftForm::runCpu(bool untilUser) {
    if (!draft_) return;
    try {
        const int before = draft_->picksMade();
        const PickResult result = draft_->runComputer(random_, untilUser);
        // Each pick of the run gets its cell coloured.
        const int clubs = static_cast<int>(draft_->draftOrder().size());
        // For a finished draft the end is rounds times clubs, so the colour reaches the last cell
        // of the grid.
        const int after = draft_->finished() ? kRedraftRounds * clubs : draft_->picksMade();
        for (int p = before; p < after; ++p) {
            if (QTableWidgetItem* item = flexStatus_->item(p % clubs + 1, p / clubs + 1))
                item->setBackground(kPickColour);
        }
        afterPick(result.poolEmpty, result.draftEnded);
    } catch (const std::exception& e) {
        fail(e);
    }
}

// The colour and the card follow the name column: entering another column clears the former cell's
// colour but leaves the card as it was. With no former cell previousRow is -1, and item() gives
// null.
void RedraftForm::availCellEntered(int row, int column, int previousRow, int previousColumn) {
    if (QTableWidgetItem* old = flexAvail_->item(previousRow, previousColumn)) old->setBackground(Qt::white);
    if (column != 0 || row < 0) return;
    QTableWidgetItem* item = flexAvail_->item(row, 0);
    if (item == nullptr) return;
    item->setBackground(kPickColour);
    try {
        card_->fill(fromQString(item->text()), true);
    } catch (const std::exception& e) {
        fail(e);
    }
}

// The two panels take turns in one place, so the analysis is shown exactly when the status panel
// was visible before.
void RedraftForm::swapView() {
    const bool status = fraStatus_->isVisible();
    fraStatus_->setVisible(!status);
    fraAnalysis_->setVisible(status);
}

}  // namespace quendara
