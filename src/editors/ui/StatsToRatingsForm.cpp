/*
 * Turns the player statistics of a chosen database into ratings in a roster list. Importing sets
 * statsDb_ and fills the table boxes; choosing a table makes fillRatings propose a column for each
 * statistic, and the user may correct these in the Map Stats panel. The combo boxes themselves
 * hold the mapping, which mapping() reads back when a job starts. Map Players gathers the names
 * the roster list lacks into missing_, and fixNames hands the selected ones to the opener. Both
 * that step and the conversion need an imported database and a roster list, while the resets work
 * on the statistics database alone.
 */
#include "editors/ui/StatsToRatingsForm.h"
#include "editors/ui/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/ui/Controls.h"
#include "data/ui/Failure.h"
#include "data/ui/PageFit.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "editors/roster/RosterSlot.h"
#include "editors/ui/EditorMessageBox.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

const QString kTitle = QStringLiteral("Stats to Ratings");
// The entry that stands for no existing roster list. listDb gives nothing for it, and
// updateButtons keeps the jobs that need a list switched off.
const QString kNew = QStringLiteral("NEW");

using formparts::button;

// The size policy takes the width from the 14 characters set here and not from the longest entry,
// so long table or column names do not stretch the form.
QComboBox* combo(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setMinimumContentsLength(14);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QLineEdit* limitBox(const char* name, const QString& text, QWidget* parent) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(70);
    return e;
}

// MatchFixedString ignores case, so "ratings" finds "Ratings". When the text is absent the first
// entry is chosen, and an empty box gets index -1, which is no selection.
void selectText(QComboBox* box, const QString& text) {
    const int i = box->findText(text, Qt::MatchFixedString);
    box->setCurrentIndex(i >= 0 ? i : (box->count() > 0 ? 0 : -1));
}

}  // namespace

// The Random and Prompts objects are held by reference and must outlive the dialog. A caller may
// pass its own opener for the name fixing step.
StatsToRatingsForm::StatsToRatingsForm(fs::path gameFolder, std::string defaultList, Random& random, QWidget* parent,
                                       Prompts& prompts, FixNamesOpener openFixNames)
    : QDialog(parent),
      gameFolder_(std::move(gameFolder)),
      random_(random),
      prompts_(prompts),
      openFixNames_(std::move(openFixNames)) {
    // Without an opener from the caller, fixNames runs FixNamesForm modally and returns only when
    // that form is closed. The lambda uses this dialog's prompts_, so it must not be kept beyond
    // the dialog's life.
    if (!openFixNames_) {
        openFixNames_ = [this](QWidget* p, const FixNamesRequest& request) {
            FixNamesForm(request, p, prompts_).exec();
        };
    }
    setObjectName(QStringLiteral("frmStatstoRatings"));
    setWindowTitle(kTitle);

    auto* outer = new QVBoxLayout(this);
    auto* root = new QHBoxLayout;
    outer->addLayout(root, 1);
    auto* left = new QVBoxLayout;
    root->addLayout(left);

    auto* importRow = new QHBoxLayout;
    auto* cmdImport = button(QStringLiteral("Import Stats"), "cmdImport", this);
    lblImportFileName_ = ui::label(this, "lblImportFileName", QStringLiteral("No statistics database chosen"));
    lblImportFileName_->setWordWrap(true);
    lblImportFileName_->setMaximumWidth(320);
    importRow->addWidget(cmdImport);
    importRow->addWidget(lblImportFileName_, 1);
    left->addLayout(importRow);

    auto* choices = new QFormLayout;
    cmbTable_ = combo("cmbTable", this);
    cmbTeamList_ = combo("cmbTeamList", this);
    cmbMapIn_ = combo("cmbMapIn", this);
    cmbMapSource_ = combo("cmbMapSource", this);
    choices->addRow(QStringLiteral("Select Source from Database"), cmbTable_);
    choices->addRow(QStringLiteral("Select Roster Slot"), cmbTeamList_);
    choices->addRow(QStringLiteral("Check Players In"), cmbMapIn_);
    choices->addRow(QStringLiteral("Correct Name Source"), cmbMapSource_);
    left->addLayout(choices);

    cmdMatch_ = button(QStringLiteral("Map Stats"), "cmdMatch", this);
    cmdMapPlayers_ = button(QStringLiteral("Map Players"), "cmdMapPlayers", this);
    cmdRatings_ = button(QStringLiteral("CHANGE RATINGS"), "cmdRatings", this);
    cmdRatings_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    left->addWidget(cmdMatch_);
    left->addWidget(cmdMapPlayers_);
    left->addWidget(cmdRatings_);
    left->addSpacing(12);
    resets_[0] = button(QStringLiteral("Reset ratings"), "cmdReset", this);
    resets_[1] = button(QStringLiteral("Reset ratings - Mapped"), "cmdResetMapped", this);
    resets_[2] = button(QStringLiteral("Reset ratings - NOT Mapped"), "cmdResetNotMapped", this);
    for (QPushButton* b : resets_) left->addWidget(b);
    left->addStretch();

    // Both panels are built before the signals are connected and the lists filled, because the
    // handlers use lists_, framMap_ and framMap2_.
    buildMapStats(root);
    buildMapPlayers(root);
    // "cmdClose" is the Map Stats panel's own "<".
    addCloseRow(this, outer, "cmdCloseForm");

    connect(cmdImport, &QPushButton::clicked, this, &StatsToRatingsForm::importStats);
    connect(cmbTeamList_, &QComboBox::currentIndexChanged, this, [this] {
        fillMapSources();
        updateButtons();
    });
    connect(cmbTable_, &QComboBox::currentIndexChanged, this, [this] { fillRatings(); });
    connect(cmdMatch_, &QPushButton::clicked, this, [this] {
        // Reopening the panel keeps the user's corrections as long as the table is the one already
        // mapped. After a failed read mappedTable_ is empty, so pressing the button tries the
        // columns again.
        if (mappedTable_ != fromQString(cmbTable_->currentText())) fillRatings();
        // The two panels share the space on the right, so one is hidden before the other is shown.
        framMap2_->hide();
        framMap_->show();
        fitWindowToPage(this);
    });
    connect(cmdMapPlayers_, &QPushButton::clicked, this, &StatsToRatingsForm::mapPlayers);
    connect(cmdRatings_, &QPushButton::clicked, this, &StatsToRatingsForm::changeRatings);
    connect(resets_[0], &QPushButton::clicked, this, [this] { reset(ResetGroup::Both); });
    connect(resets_[1], &QPushButton::clicked, this, [this] { reset(ResetGroup::Mapped); });
    connect(resets_[2], &QPushButton::clicked, this, [this] { reset(ResetGroup::NotMapped); });

    getRosters();
    {
        // The box is already connected, so its signal is held back while the default list is
        // selected. fillMapSources and updateButtons then run once below, for the final choice.
        const QSignalBlocker block(cmbTeamList_);
        selectText(cmbTeamList_, toQString(defaultList));
    }
    fillMapSources();
    updateButtons();
}

void StatsToRatingsForm::buildMapStats(QHBoxLayout* root) {
    // Map Stats: one list per statistic, the limits and the mode.
    framMap_ = new QGroupBox(QStringLiteral("Map Stats"), this);
    framMap_->setObjectName(QStringLiteral("framMap"));
    auto* mapBox = new QVBoxLayout(framMap_);
    auto* mapHint = new QLabel(
        QStringLiteral("Map each stat with the stat column found in your database. For example Handballs may be "
                       "marked as HBalls. The program will attempt to match them up for you."),
        framMap_);
    mapHint->setWordWrap(true);
    mapBox->addWidget(mapHint);
    auto* mapGrid = new QGridLayout;
    constexpr int kRowsPerColumn = 10;
    // The position in lists_ is the statistic's position in mappedStatDefs, and mapping() returns
    // the columns in that same order. MappedStat values are used as indexes into it, so the order
    // of the three must stay in step.
    for (std::size_t i = 0; i < kMappedStats; ++i) {
        const MappedStatDef& def = mappedStatDefs()[i];
        auto* label = new QLabel(QString::fromLatin1(def.caption), framMap_);
        lists_[i] = combo(def.list, framMap_);
        lists_[i]->setMinimumContentsLength(10);
        label->setBuddy(lists_[i]);
        const int row = static_cast<int>(i) % kRowsPerColumn;
        // Each block of ten statistics takes two grid columns, one for captions and one for boxes.
        // Index 12 gives row 2 and column 12 / 10 * 2 = 2, with its box in column 3.
        const int col = static_cast<int>(i) / kRowsPerColumn * 2;
        mapGrid->addWidget(label, row, col);
        mapGrid->addWidget(lists_[i], row, col + 1);
    }
    mapBox->addLayout(mapGrid);
    auto* limits = new QHBoxLayout;
    txtDispLimit_ = limitBox("txtDispLimit", QStringLiteral("15"), framMap_);
    txtShotsLimit_ = limitBox("txtShotsLimit", QStringLiteral("15"), framMap_);
    txtGamesLimit_ = limitBox("txtGamesLimit", QStringLiteral("0"), framMap_);
    limits->addWidget(new QLabel(QStringLiteral("Disp Limit"), framMap_));
    limits->addWidget(txtDispLimit_);
    limits->addWidget(new QLabel(QStringLiteral("Goals + Pts Limit"), framMap_));
    limits->addWidget(txtShotsLimit_);
    limits->addWidget(new QLabel(QStringLiteral("Games Limit"), framMap_));
    limits->addWidget(txtGamesLimit_);
    chkTotals_ = new QCheckBox(QStringLiteral("Stats are Totals"), framMap_);
    chkTotals_->setObjectName(QStringLiteral("chkTotals"));
    limits->addWidget(chkTotals_);
    limits->addStretch();
    auto* cmdClose = button(QStringLiteral("<"), "cmdClose", framMap_);
    limits->addWidget(cmdClose);
    mapBox->addLayout(limits);
    framMap_->hide();
    root->addWidget(framMap_, 1);
    // Closing only hides the panel, so the columns and limits chosen there still count when the
    // ratings are changed.
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        framMap_->hide();
        fitWindowToPage(this);
    });
}

void StatsToRatingsForm::buildMapPlayers(QHBoxLayout* root) {
    // Map Players: the names the roster list lacks.
    framMap2_ = new QGroupBox(QStringLiteral("Map Players"), this);
    framMap2_->setObjectName(QStringLiteral("framMap2"));
    auto* playersBox = new QVBoxLayout(framMap2_);
    auto* playersHint = new QLabel(
        QStringLiteral("Some players' names in the statistics differ slightly from their names in the roster list "
                       "(a player may be recorded as \"Josh\" instead of \"Joshua\"). Select them and press "
                       "\"Fix Names\" to correct them, so that their statistics are mapped."),
        framMap2_);
    playersHint->setWordWrap(true);
    playersBox->addWidget(playersHint);
    lstMissingPlayers_ = new QListWidget(framMap2_);
    lstMissingPlayers_->setObjectName(QStringLiteral("lstMissingPlayers"));
    // In this mode a plain click switches one name on or off and leaves the others alone, which
    // suits a list that arrives fully selected.
    lstMissingPlayers_->setSelectionMode(QAbstractItemView::MultiSelection);
    playersBox->addWidget(lstMissingPlayers_, 1);
    auto* playersRow = new QHBoxLayout;
    auto* cmdFixNames = button(QStringLiteral("Fix Names"), "cmdFixNames", framMap2_);
    auto* cmdClose2 = button(QStringLiteral("<"), "cmdClose2", framMap2_);
    playersRow->addWidget(cmdFixNames);
    playersRow->addStretch();
    playersRow->addWidget(cmdClose2);
    playersBox->addLayout(playersRow);
    framMap2_->hide();
    root->addWidget(framMap2_, 1);
    connect(cmdClose2, &QPushButton::clicked, this, [this] {
        framMap2_->hide();
        fitWindowToPage(this);
    });
    connect(cmdFixNames, &QPushButton::clicked, this, &StatsToRatingsForm::fixNames);
}

void StatsToRatingsForm::fail(const std::exception& e) {
    reportFailure(prompts_, this, kTitle, e, {}, {}, Prompts::Icon::Critical);
}

void StatsToRatingsForm::tell(const QString& text, Prompts::Icon icon) { prompts_.inform(this, kTitle, text, icon); }

// NEW is added last and selected, so the box is never empty, even when no roster list exists.
// Signals are held back because clearing and filling would otherwise run the change handler
// several times.
void StatsToRatingsForm::getRosters() {
    const QSignalBlocker block(cmbTeamList_);
    cmbTeamList_->clear();
    for (const std::string& list : listRosterSlots(GameFolder(gameFolder_).lists())) {
        if (equalsNoCase(list, kTemplatesFolder)) continue;
        cmbTeamList_->addItem(toQString(list));
    }
    cmbTeamList_->addItem(kNew);
    cmbTeamList_->setCurrentIndex(cmbTeamList_->count() - 1);
}

// Finds the season statistics database of the chosen roster list without regard to letter case. It
// gives nothing for NEW, for no selection, or when the list's folder is not found, so callers must
// test the result before using it.
std::optional<fs::path> StatsToRatingsForm::listDb() const {
    if (cmbTeamList_->currentIndex() < 0 || cmbTeamList_->currentText() == kNew) return std::nullopt;
    const auto folder = resolveNoCase(GameFolder(gameFolder_).lists(), fromQString(cmbTeamList_->currentText()));
    if (!folder) return std::nullopt;
    return resolveNoCase(*folder, kSeasonStatsDb);
}

// This looks only at what is chosen, not at whether the list's database can be found. mapPlayers
// and changeRatings therefore call listDb and check again.
void StatsToRatingsForm::updateButtons() {
    const bool open = !statsDb_.empty();
    const bool list = cmbTeamList_->currentIndex() >= 0 && cmbTeamList_->currentText() != kNew;
    cmdMatch_->setEnabled(open);
    cmdMapPlayers_->setEnabled(open && list);
    cmdRatings_->setEnabled(open && list);
    for (QPushButton* b : resets_) b->setEnabled(open);
}

void StatsToRatingsForm::importStats() {
    const QString chosen = prompts_.chooseFile(this, QStringLiteral("Import Stats"),
                                               QString::fromStdString(GameFolder(gameFolder_).data().string()),
                                               QStringLiteral("Databases (*.mdb);;All files (*)"));
    if (chosen.isEmpty()) return;
    const fs::path file(chosen.toStdString());
    try {
        // Opened once to know it is a database before it replaces the one in use.
        (void)statsTables(file, false);
    } catch (const std::exception& e) {
        fail(e);
        return;
    }
    // Reached only when the file could be read as a database. A cancelled or failed import leaves
    // the earlier database, its tables and its mapping as they were.
    statsDb_ = file;
    // The name fits the row; the whole path is in the tip.
    lblImportFileName_->setText(QString::fromStdString(file.filename().string()));
    lblImportFileName_->setToolTip(QString::fromStdString(file.string()));
    getTables();
    updateButtons();
}

void StatsToRatingsForm::getTables() {
    // Both lists are declared outside the try, so after a failure the boxes are still cleared and
    // show no tables left from the previous database.
    std::vector<std::string> tables, sources;
    try {
        tables = statsTables(statsDb_, false);
        sources = statsTables(statsDb_, true);
    } catch (const std::exception& e) {
        fail(e);
    }
    {
        // Adding the first entry to an empty combo box changes its index, which would start
        // fillRatings halfway through. With signals held back it runs once, after both boxes are
        // complete.
        const QSignalBlocker a(cmbTable_), b(cmbMapIn_);
        cmbTable_->clear();
        cmbMapIn_->clear();
        for (const std::string& t : sources) cmbTable_->addItem(toQString(t));
        for (const std::string& t : tables) cmbMapIn_->addItem(toQString(t));
        cmbTable_->setCurrentIndex(cmbTable_->count() > 0 ? 0 : -1);
        cmbMapIn_->setCurrentIndex(cmbMapIn_->count() > 0 ? 0 : -1);
    }
    fillRatings();
}

// With no roster database the box stays empty. If the tables can be read, "Ratings" is preferred
// and the first table is the fallback.
void StatsToRatingsForm::fillMapSources() {
    // The right names are looked up in the roster list, so its tables are offered.
    const QSignalBlocker block(cmbMapSource_);
    cmbMapSource_->clear();
    const auto db = listDb();
    if (!db) return;
    try {
        for (const std::string& t : statsTables(*db, false)) cmbMapSource_->addItem(toQString(t));
    } catch (const std::exception& e) {
        fail(e);
    }
    selectText(cmbMapSource_, QStringLiteral("Ratings"));
}

// Reads the columns of the chosen table and offers them in each statistic's box, with the proposed
// one selected. This replaces corrections the user made by hand.
void StatsToRatingsForm::fillRatings() {
    for (QComboBox* box : lists_) {
        const QSignalBlocker block(box);
        box->clear();
    }
    // Cleared first and set again only at the very end, so mappedTable_ names a table only when
    // the boxes really hold its columns.
    mappedTable_.clear();
    if (statsDb_.empty() || cmbTable_->currentIndex() < 0) return;
    const std::string table = fromQString(cmbTable_->currentText());
    std::vector<std::string> columns;
    try {
        columns = statsColumns(statsDb_, table);
    } catch (const std::exception& e) {
        fail(e);
        return;
    }
    const StatMapping proposed = proposeMapping(columns);
    for (std::size_t i = 0; i < kMappedStats; ++i) {
        QComboBox* box = lists_[i];
        const QSignalBlocker block(box);
        box->addItem(QString());  // no column
        for (const std::string& c : columns) box->addItem(toQString(c));
        // The blank entry sits at index 0, so the columns start at 1. With the columns Name and
        // HBalls, a proposal of HBalls selects index 2, and an empty proposal selects the blank.
        box->setCurrentIndex(proposed[i].empty() ? 0 : box->findText(toQString(proposed[i]), Qt::MatchExactly));
    }
    mappedTable_ = table;
}

// An empty string means that no column is mapped to that statistic. Boxes without entries give the
// same result.
StatMapping StatsToRatingsForm::mapping() const {
    StatMapping m;
    for (std::size_t i = 0; i < kMappedStats; ++i) m[i] = fromQString(lists_[i]->currentText());
    return m;
}

// Compares the names in the "Check Players In" table with those in the "Correct Name Source" table
// of the roster database. The Map Players panel opens even if no name is missing, and then shows
// an empty list.
void StatsToRatingsForm::mapPlayers() {
    const auto db = listDb();
    if (statsDb_.empty() || !db) {
        tell(QStringLiteral("Choose a statistics database and a roster list first."), Prompts::Icon::Warning);
        return;
    }
    // Emptied each run, so that a second run does not list the names twice.
    lstMissingPlayers_->clear();
    missing_.clear();
    try {
        missing_ = missingPlayers(statsDb_, fromQString(cmbMapIn_->currentText()),
                                  mapping()[static_cast<std::size_t>(MappedStat::Player)], *db,
                                  fromQString(cmbMapSource_->currentText()));
    } catch (const std::exception& e) {
        fail(e);
        return;
    }
    // Rows are added in the order of missing_, and fixNames uses the row number as an index into
    // it. Sorting the widget or removing single rows would pair selections with the wrong names.
    for (const std::string& name : missing_) {
        auto* item = new QListWidgetItem(toQString(name), lstMissingPlayers_);
        // Every name starts selected, so Fix Names takes them all unless the user switches some
        // off.
        item->setSelected(true);
    }
    framMap_->hide();
    framMap2_->show();
    fitWindowToPage(this);
}

// Collects the selected names and the places to look them up into one request. With three names
// listed and rows 0 and 2 selected, it passes missing_[0] and missing_[2].
void StatsToRatingsForm::fixNames() {
    const auto db = listDb();
    if (!db) return;
    FixNamesRequest request;
    for (int i = 0; i < lstMissingPlayers_->count(); ++i) {
        if (lstMissingPlayers_->item(i)->isSelected()) request.names.push_back(missing_[static_cast<std::size_t>(i)]);
    }
    const std::string column = mapping()[static_cast<std::size_t>(MappedStat::Player)];
    // When no player column is mapped, the column is taken to be called "Name".
    request.nameColumn = column.empty() ? "Name" : column;
    request.mapTable = fromQString(cmbMapIn_->currentText());
    request.listDb = *db;
    request.statsDb = statsDb_;
    request.sourceTable = fromQString(cmbMapSource_->currentText());
    openFixNames_(this, request);
}

// Checks the choices and limits first, then passes the table, the mapping and the limits to the
// conversion as one request. The success message is reached only if nothing was thrown.
void StatsToRatingsForm::changeRatings() {
    const auto db = listDb();
    if (statsDb_.empty() || !db) {
        tell(QStringLiteral("Choose a statistics database and a roster list first."), Prompts::Icon::Warning);
        return;
    }
    // The limit texts are tested before they are turned into numbers, so a refused entry stops the
    // job before either database is touched.
    if (const auto refused =
            formparts::untypable({txtDispLimit_->text(), txtShotsLimit_->text(), txtGamesLimit_->text()})) {
        showEditorMessage(prompts_, this, *refused);
        return;
    }
    ConversionRequest request;
    request.table = fromQString(cmbTable_->currentText());
    request.mapping = mapping();
    request.limits.disposals = limitFromText(fromQString(txtDispLimit_->text()));
    request.limits.shots = limitFromText(fromQString(txtShotsLimit_->text()));
    request.limits.games = limitFromText(fromQString(txtGamesLimit_->text()));
    request.limits.totals = chkTotals_->isChecked();
    try {
        // The namespace is needed because this member function hides the free function of the same
        // name.
        quendara::changeRatings(*db, statsDb_, request, random_);
    } catch (const std::exception& e) {
        fail(e);
        return;
    }
    tell(QStringLiteral("Ratings Converted!"), Prompts::Icon::Information);
}

// Serves all three reset buttons, which differ only in the group they pass. It changes the
// imported statistics database, so no roster list is needed.
void StatsToRatingsForm::reset(ResetGroup group) {
    if (statsDb_.empty()) return;
    try {
        resetRatings(statsDb_, group);
    } catch (const std::exception& e) {
        fail(e);
        return;
    }
    prompts_.inform(this, {}, QStringLiteral("Ratings reset"));
}

}  // namespace quendara
