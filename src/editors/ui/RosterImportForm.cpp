/*
 * Runs the two roster jobs from one dialog: import turns a slot's database into club files, and
 * export writes one slot's players into the database of another. The first show fills the slot
 * lists; choosing or naming a slot then only records names and paths in members, and nothing runs
 * until Import or Export is pressed. The job works inside that click, reports to a FormObserver
 * that moves the bar and asks about stray folders, and its result becomes one message. Refilling
 * the lists also resets the recorded import slot, so the run methods take what they need
 * beforehand.
 */
#include "editors/ui/RosterImportForm.h"

#include "data/ui/Failure.h"
#include "data/ui/WindowClose.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QStringList>
#include <QVBoxLayout>

#include "data/DeveloperSwitch.h"
#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/ui/Controls.h"
#include "data/ui/PageFit.h"
#include "data/ui/TextConv.h"
#include "editors/roster/PlayerFileEdit.h"
#include "editors/roster/RosterExport.h"
#include "editors/roster/RosterImport.h"
#include "editors/roster/RosterSlot.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

const QString kCaption = QStringLiteral("Quendara Import");
const QString kImportTitle = QStringLiteral("Roster Slot Import");
const QString kExportTitle = QStringLiteral("Roster Slot Export");
const QString kSeparateTitle = QStringLiteral("Edit Player Separately");

// Puts the names on one line for use inside a sentence: "A" and "B" give "A, B", and no names give
// an empty string.
QString joined(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& n : names) {
        list << toQString(n);
    }
    return list.join(QStringLiteral(", "));
}

QString pathText(const fs::path& p) { return QString::fromStdString(p.string()); }

// Reports progress on the form's bar and asks before folders are removed.
class FormObserver final : public RosterJobObserver {
public:
    FormObserver(QWidget* form, QProgressBar* bar, Prompts& prompts) : form_(form), bar_(bar), prompts_(prompts) {}
    // QProgressBar ignores a value outside its range, so without the clamp a report of 103 would
    // leave the bar where it was instead of filling it.
    void progress(int percent) override { bar_->setValue(std::clamp(percent, 0, 100)); }
    bool confirmRemoveFolders(const std::vector<std::string>& folders) override {
        // The answer is kept as well as returned, because runImport needs it after the job to word
        // the report.
        agreed = prompts_.askOkCancel(form_, kImportTitle,
                                      QStringLiteral("These folders of the roster slot belong to no club: %1.\n\n"
                                                     "Remove them and the files in them? A folder that holds "
                                                     "other folders is kept.")
                                          .arg(joined(folders)));
        return agreed;
    }
    // Stays false when the job never asks, which importReport treats like a refusal.
    bool agreed = false;

private:
    // Borrowed pointers: the observer lives on the stack of runImport or runExport and must not
    // outlast the form.
    QWidget* form_;
    QProgressBar* bar_;
    Prompts& prompts_;
};

// One message for a finished job: what was done, then what was not, with
// its names in a list that scrolls.
struct Report {
    QString text;
    // One entry per line; empty when there is nothing to list, as it is in every import report.
    QString list;
};

// `after` is added to each name, not once at the end, so two folders give two lines that both
// carry the remark.
QString lines(const std::vector<std::string>& names, const QString& after = {}) {
    QStringList out;
    for (const std::string& n : names) out << toQString(n) + after;
    return out.join(QLatin1Char('\n'));
}

Report exportReport(const RosterExportRequest& request, const RosterExportResult& result) {
    Report r;
    // The two names go in through a single arg call, which fills both places in one pass. With
    // chained calls, a source named "A%3" would have its own "%3" replaced by the target.
    r.text = QStringLiteral("Export Done! %1 players of \"%2\" are now in the database of \"%3\".")
                 .arg(result.players)
                 .arg(toQString(request.source), toQString(request.target));
    if (result.coaches > 0) r.text += QStringLiteral(" %1 coaches were exported with them.").arg(result.coaches);
    // Two players and one folder left out give "Not exported (3)"; with none left out the report
    // ends here and has no list.
    const std::size_t left = result.missingPlayers.size() + result.skippedFolders.size();
    if (left == 0) return r;
    r.text += QStringLiteral(
                  "\n\nNot exported (%1): players listed with neither a player file nor a place in "
                  "their club's roster file, and folders without a name list.")
                  .arg(left);
    r.list = lines(result.missingPlayers);
    if (!result.skippedFolders.empty()) {
        // The line break separates players from folders, so it is added only when players come
        // first; otherwise the list would open with a blank line.
        if (!r.list.isEmpty()) r.list += QLatin1Char('\n');
        r.list += lines(result.skippedFolders, QStringLiteral(" (no name list)"));
    }
    return r;
}

// `foldersRemoved` is the user's answer to the removal question, not proof that a folder went; the
// removed ones are in result.removedFolders.
Report importReport(const std::string& slot, const RosterImportResult& result, bool foldersRemoved) {
    Report r;
    // The slot name is filled in last, so a percent sign and digit within it are not taken for
    // another place to fill.
    r.text = QStringLiteral("Import Complete! %1 players of %2 clubs are now in the club files of \"%3\".")
                 .arg(result.players)
                 .arg(result.clubs.size())
                 .arg(toQString(slot));
    if (!result.removedFolders.empty()) {
        r.text += QStringLiteral("\n\nRemoved, as they belong to no club: %1.").arg(joined(result.removedFolders));
    }
    // Kept folders are mentioned only after the user agreed to removal; after a refusal, their
    // staying is no news.
    if (foldersRemoved && !result.keptFolders.empty()) {
        r.text +=
            QStringLiteral("\n\nThese folders hold other folders and were kept: %1.").arg(joined(result.keptFolders));
    }
    return r;
}

// The path reads whole: it wraps after a folder's separator in the room
// kept for it, so a long one neither widens the dialog nor is shortened.
constexpr int kPathWidth = 420;
// A minimum and not a limit: a path that wraps to more lines can still make the label taller.
constexpr int kPathLines = 4;

// The label's text gets extra unseen characters, so "a/b" becomes four characters long. Never read
// the path back from the label: importDbPath_ holds the real one, and the tooltip shows it
// unchanged.
void showPath(QLabel* label, const QString& path) {
    QString breakable;
    for (const QChar c : path) {
        breakable += c;
        if (c == '/' || c == '\\') breakable += QChar(0x200B);  // a place to break, unseen
    }
    label->setText(breakable);
    label->setToolTip(path);
}

void keepRoomForPath(QLabel* label) {
    label->setWordWrap(true);
    label->setFixedWidth(kPathWidth);
    // The height follows the label's font: a line spacing of 15 pixels reserves 60.
    label->setMinimumHeight(kPathLines * label->fontMetrics().lineSpacing());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

// Builds the widgets but fills no list. That waits for the first showEvent, so a caller can still
// name the preselected slot with setList after construction.
RosterImportForm::RosterImportForm(fs::path gameFolder, QWidget* parent, Prompts& prompts)
    : QDialog(parent), gameFolder_(std::move(gameFolder)), prompts_(prompts) {
    setObjectName(QStringLiteral("Form57"));
    setWindowTitle(kCaption);
    setModal(true);

    auto* root = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    optImport_ = new QRadioButton(QStringLiteral("Import Data"), this);
    optImport_->setObjectName(QStringLiteral("optRandomSchedule"));
    optExport_ = new QRadioButton(QStringLiteral("Export Data"), this);
    optExport_->setObjectName(QStringLiteral("optBlockBustersSchedule"));
    optImport_->setChecked(true);
    options->addWidget(optImport_);
    options->addWidget(optExport_);
    root->addLayout(options);

    fraImport_ = new QGroupBox(QStringLiteral("Import Data"), this);
    fraImport_->setObjectName(QStringLiteral("fraImport"));
    auto* gi = new QGridLayout(fraImport_);
    cmbTeamList2_ = new QComboBox(fraImport_);
    cmbTeamList2_->setObjectName(QStringLiteral("cmbTeamList2"));
    auto* cmdNewImport = new QPushButton(QStringLiteral("Create New"), fraImport_);
    cmdNewImport->setObjectName(QStringLiteral("Command5"));
    lblImportSlot_ = ui::label(fraImport_, "lblImportSlot");
    lblImportDb_ = ui::label(fraImport_, "lblImportDb");
    keepRoomForPath(lblImportDb_);
    cmdImport_ = new QPushButton(QStringLiteral("Import"), fraImport_);
    cmdImport_->setObjectName(QStringLiteral("cmdImport"));
    gi->addWidget(new QLabel(QStringLiteral("Roster Slot"), fraImport_), 0, 0);
    gi->addWidget(cmbTeamList2_, 0, 1);
    gi->addWidget(cmdNewImport, 0, 2);
    gi->addWidget(new QLabel(QStringLiteral("Creating:"), fraImport_), 1, 0);
    gi->addWidget(lblImportSlot_, 1, 1, 1, 2);
    gi->addWidget(new QLabel(QStringLiteral("From:"), fraImport_), 2, 0, Qt::AlignTop);
    gi->addWidget(lblImportDb_, 2, 1, 1, 2);
    gi->addWidget(cmdImport_, 3, 2);
    // Import and Export share one place, as large as the larger needs.
    auto* pages = new QWidget(this);
    auto* stack = new QStackedLayout(pages);
    stack->setContentsMargins(0, 0, 0, 0);
    // Adding the frame to the stack makes `pages` its parent in place of the form. showImportFrame
    // and showExportFrame find the stack through that parent.
    stack->addWidget(fraImport_);
    root->addWidget(pages);

    fraExport_ = new QGroupBox(QStringLiteral("Export Data"), this);
    fraExport_->setObjectName(QStringLiteral("fraExport"));
    auto* ge = new QGridLayout(fraExport_);
    cmbTeamListFrom_ = new QComboBox(fraExport_);
    cmbTeamListFrom_->setObjectName(QStringLiteral("cmbTeamListFrom"));
    cmbTeamlist_ = new QComboBox(fraExport_);
    cmbTeamlist_->setObjectName(QStringLiteral("cmbTeamlist"));
    auto* cmdNewExport = new QPushButton(QStringLiteral("Create New"), fraExport_);
    cmdNewExport->setObjectName(QStringLiteral("cmdCreate"));
    lblExportCreating_ = ui::label(fraExport_, "lblExportCreating", QStringLiteral("Creating:"));
    lblExportSlot_ = ui::label(fraExport_, "lblExportSlot");
    cmdExport_ = new QPushButton(QStringLiteral("Export"), fraExport_);
    cmdExport_->setObjectName(QStringLiteral("Command3"));
    ge->addWidget(new QLabel(QStringLiteral("Roster Slot to take data from"), fraExport_), 0, 0);
    ge->addWidget(cmbTeamListFrom_, 0, 1);
    ge->addWidget(new QLabel(QStringLiteral("Roster Slot to Export to"), fraExport_), 1, 0);
    ge->addWidget(cmbTeamlist_, 1, 1);
    ge->addWidget(new QLabel(QStringLiteral("OR"), fraExport_), 2, 0);
    ge->addWidget(cmdNewExport, 2, 1);
    ge->addWidget(lblExportCreating_, 3, 0);
    ge->addWidget(lblExportSlot_, 3, 1);
    ge->addWidget(cmdExport_, 4, 1);
    // The switch is read once, while the form is built; turning it on later does not add the
    // button to an open form.
    if (developerSwitchOn()) {
        auto* cmdSeparate = new QPushButton(kSeparateTitle, fraExport_);
        cmdSeparate->setObjectName(QStringLiteral("Command1"));
        ge->addWidget(cmdSeparate, 4, 0);
        connect(cmdSeparate, &QPushButton::clicked, this, &RosterImportForm::editPlayerSeparately);
    }
    stack->addWidget(fraExport_);
    stack->setCurrentWidget(fraImport_);

    fraWait_ = new QGroupBox(QStringLiteral("Please Wait..."), this);
    fraWait_->setObjectName(QStringLiteral("fraWait"));
    auto* gw = new QVBoxLayout(fraWait_);
    progress_ = new QProgressBar(fraWait_);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    gw->addWidget(progress_);
    root->addWidget(fraWait_);
    fraWait_->hide();
    addCloseRow(this, root);
    // One size through both pages and the wait: Close stays where it is.
    for (QWidget* w : std::initializer_list<QWidget*>{fraWait_, lblExportCreating_, lblExportSlot_})
        keepRoomWhenHidden(w);

    // `clicked` comes from the user and not from setChecked, so the starting page had to be set on
    // the stack itself.
    connect(optImport_, &QRadioButton::clicked, this, &RosterImportForm::showImportFrame);
    connect(optExport_, &QRadioButton::clicked, this, &RosterImportForm::showExportFrame);
    connect(cmbTeamList2_, &QComboBox::currentIndexChanged, this, [this] {
        // Clearing and filling the box changes its index too. Without this check, half-filled
        // lists would overwrite the import slot and its path.
        if (!listsFilling_) {
            importSlotChosen();
        }
    });
    connect(cmdNewImport, &QPushButton::clicked, this, &RosterImportForm::createImportSlot);
    connect(cmdImport_, &QPushButton::clicked, this, &RosterImportForm::runImport);
    connect(cmdNewExport, &QPushButton::clicked, this, &RosterImportForm::createExportSlot);
    connect(cmdExport_, &QPushButton::clicked, this, &RosterImportForm::runExport);
}

RosterImportForm::~RosterImportForm() = default;

// Only stores the name; it takes effect the next time getTeamLists runs, so call it before the
// first show to preselect a slot.
void RosterImportForm::setList(const std::string& aList) { presetSlot_ = aList; }

// Loads on the first show only, so hiding the form and showing it again keeps the user's choices.
void RosterImportForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        formLoad();
    }
}

fs::path RosterImportForm::lists() const { return gameFolder_ / kListsFolder; }

void RosterImportForm::formLoad() {
    newSlotName_.clear();
    lblExportCreating_->hide();
    lblExportSlot_->hide();
    getTeamLists();
}

// Refills all three slot boxes from the lists folder. Earlier selections are lost, and a new
// import slot not yet run is replaced by the selected one if there are any slots.
void RosterImportForm::getTeamLists() {
    listsFilling_ = true;
    for (QComboBox* box : {cmbTeamlist_, cmbTeamListFrom_, cmbTeamList2_}) {
        box->clear();
        for (const std::string& slot : listRosterSlots(lists())) {
            box->addItem(toQString(slot));
        }
        // The list the settings name, else the last one.
        const int preset = presetSlot_.empty() ? -1 : box->findText(toQString(presetSlot_));
        // With three slots and a preset that is not among them, the index becomes 2, the last.
        // With no slots it becomes -1, which means no selection.
        box->setCurrentIndex(preset >= 0 ? preset : box->count() - 1);
    }
    listsFilling_ = false;
    // The signal was held back during the fill, so the chosen slot is taken over here, once.
    if (cmbTeamList2_->count() > 0) {
        importSlotChosen();
    }
}

// Makes the slot in the box the import target, replacing a name and database set by
// createImportSlot. An empty choice leaves the earlier target standing.
void RosterImportForm::importSlotChosen() {
    const std::string slot = fromQString(cmbTeamList2_->currentText());
    if (slot.empty()) {
        return;
    }
    importSlot_ = slot;
    const fs::path slotDir = lists() / pathFromName(slot);
    // For an existing slot this path serves the display: runImport passes importDbPath_ on only
    // when the slot is new.
    importDbPath_ = pathNoCase(slotDir, kSeasonStatsDb);
    lblImportSlot_->setText(toQString(slot));
    showPath(lblImportDb_, pathText(importDbPath_));
}

void RosterImportForm::showImportFrame() {
    // The cast relies on the constructor having put both frames in a QStackedLayout.
    static_cast<QStackedLayout*>(fraImport_->parentWidget()->layout())->setCurrentWidget(fraImport_);
}

// Opening the export page drops a new slot name that was not used yet, so the target is again the
// one in the box.
void RosterImportForm::showExportFrame() {
    newSlotName_.clear();
    lblExportCreating_->hide();
    lblExportSlot_->hide();
    static_cast<QStackedLayout*>(fraExport_->parentWidget()->layout())->setCurrentWidget(fraExport_);
}

// Gives a usable, unused slot name, or nullopt. Cancel and empty input end quietly, while a
// refused name is explained first. Nothing is created on disk here.
std::optional<std::string> RosterImportForm::askNewSlotName() {
    const auto typed = prompts_.askText(this, QStringLiteral("Please Enter Name"),
                                        QStringLiteral("Enter the name for the new roster slot"));
    if (!typed || typed->isEmpty()) {
        return std::nullopt;
    }
    const TypedName typedName = nameFromTyped(typed->toStdString());
    const std::string& name = typedName.name;
    // A problem found while reading the typed text takes precedence; checkNewListName is asked
    // only when there was none.
    if (const auto problem = typedName.problem ? typedName.problem : checkNewListName(name)) {
        prompts_.inform(this, QStringLiteral("Please Enter Name"),
                        QStringLiteral("The name for the new roster slot, \"%1\", cannot be used. %2")
                            .arg(*typed, messageText(problem->c_str())),
                        Prompts::Icon::Warning);
        return std::nullopt;
    }
    // The lookup ignores case, so "Cup" is refused when "cup" is there; the two would be one
    // folder on a file system that ignores case.
    if (resolveNoCase(lists(), name)) {
        prompts_.inform(this, QStringLiteral("Roster Slot Exists"),
                        QStringLiteral("This name already exists, please choose another one"),
                        Prompts::Icon::Information);
        return std::nullopt;
    }
    return name;
}

// Records a new slot and the database to fill it from; the slot itself is left to runImport.
// Members change only after both questions are answered, so cancelling either keeps the earlier
// target.
void RosterImportForm::createImportSlot() {
    const auto name = askNewSlotName();
    if (!name) {
        return;
    }
    prompts_.inform(
        this, QStringLiteral("Choose Import File"),
        QStringLiteral("You now need to browse to the location of where the .mdb file is you wish to import"),
        Prompts::Icon::Information);
    const QString file =
        prompts_.chooseFile(this, QString(), pathText(lists()), QStringLiteral("Databases (*.mdb);;All files (*)"));
    if (file.isEmpty()) {
        return;
    }
    importDbPath_ = fs::path(file.toStdString());
    importSlot_ = *name;
    lblImportSlot_->setText(toQString(importSlot_));
    showPath(lblImportDb_, file);
}

void RosterImportForm::createExportSlot() {
    const auto name = askNewSlotName();
    if (!name) {
        return;
    }
    // From now on this name wins over the target box in runExport, until an export succeeds or the
    // export page is opened again.
    newSlotName_ = *name;
    lblExportSlot_->setText(toQString(newSlotName_));
    lblExportCreating_->show();
    lblExportSlot_->show();
}

void RosterImportForm::editPlayerSeparately() {
    const QString file = prompts_.chooseFile(this, QStringLiteral("Player file to edit"), pathText(lists()),
                                             QStringLiteral("Player files (*.qzp);;All files (*)"));
    if (file.isEmpty()) {
        return;
    }
    try {
        // The qualified name is needed: inside the class, the plain one would find this method,
        // which takes no path.
        const std::string name = quendara::editPlayerSeparately(fs::path(file.toStdU16String()));
        prompts_.inform(this, kSeparateTitle,
                        QStringLiteral("%1\n\nHis first name in the file is now \"%2\".")
                            .arg(toQString(name), QString::fromLatin1(kSeparateEditFirstName)),
                        Prompts::Icon::None);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kSeparateTitle, e, QStringLiteral("Nothing was written: "), {},
                      Prompts::Icon::Critical);
    }
}

// Disables both job buttons, not just the one pressed, so that no second job can start during the
// first. Each way out of a run must call endWait to enable them again.
void RosterImportForm::startWait() {
    progress_->setValue(0);
    fraWait_->show();
    cmdImport_->setEnabled(false);
    cmdExport_->setEnabled(false);
}

void RosterImportForm::endWait() {
    fraWait_->hide();
    progress_->setValue(0);
    cmdImport_->setEnabled(true);
    cmdExport_->setEnabled(true);
}

// Imports into the recorded slot. A slot that is not in the lists folder is new and takes the
// chosen database; an existing one has its files replaced, so the user must agree first.
void RosterImportForm::runImport() {
    if (importSlot_.empty()) {
        prompts_.inform(this, kImportTitle, QStringLiteral("Please choose a roster slot to import into."),
                        Prompts::Icon::Information);
        return;
    }
    const bool fresh = !resolveNoCase(lists(), importSlot_).has_value();
    if (!fresh &&
        !prompts_.askOkCancel(this, kImportTitle,
                              QStringLiteral("This will replace your existing player data files with new ones based on "
                                             "the SeasonStats.mdb database. Do you wish to continue?"))) {
        return;
    }
    // A copy, because getTeamLists below ends in importSlotChosen, which overwrites importSlot_
    // while the name is still needed to select the slot.
    const std::string slot = importSlot_;
    startWait();
    FormObserver observer(this, progress_, prompts_);
    try {
        const RosterImportResult result = fresh ? importNewRosterSlot(lists(), slot, importDbPath_, wait_, observer)
                                                : importRosterSlot(lists(), slot, wait_, observer);
        if (result.outcome == RosterImportResult::Outcome::ListEmpty) {
            endWait();
            prompts_.inform(this, QStringLiteral("Error"), QStringLiteral("List empty"), Prompts::Icon::Information);
        } else {
            // The bar stays full behind the message, and endWait clears it only once the user has
            // closed that.
            progress_->setValue(100);
            prompts_.inform(this, kCaption, importReport(slot, result, observer.agreed).text, Prompts::Icon::None);
            endWait();
        }
    } catch (const std::exception& e) {
        // The wait ends before the message here, so the form no longer shows a running job when
        // the failure is reported.
        endWait();
        reportFailure(prompts_, this, kImportTitle, e, QStringLiteral("The import failed: "), {},
                      Prompts::Icon::Critical);
    }
    // Reached after a failure too, so the boxes show the slots that are there whatever became of
    // the import.
    if (fresh) {
        getTeamLists();
        const int i = cmbTeamList2_->findText(toQString(slot));
        if (i >= 0) {
            cmbTeamList2_->setCurrentIndex(i);
            // Called directly because setCurrentIndex sends no signal when the slot was already
            // selected.
            importSlotChosen();
        }
    }
}

// Exports to the new slot if one was named, else to the slot in the target box. The request holds
// its own copies of the names, so the report stays right after the members and boxes are reset.
void RosterImportForm::runExport() {
    RosterExportRequest request;
    request.listsFolder = lists();
    request.source = fromQString(cmbTeamListFrom_->currentText());
    request.newTarget = !newSlotName_.empty();
    request.target = request.newTarget ? newSlotName_ : fromQString(cmbTeamlist_->currentText());
    if (request.source.empty() || request.target.empty()) {
        prompts_.inform(this, kExportTitle, QStringLiteral("Please choose the roster slots to export from and to."),
                        Prompts::Icon::Information);
        return;
    }
    startWait();
    FormObserver observer(this, progress_, prompts_);
    try {
        const RosterExportResult result = exportRosterSlot(request, wait_, observer);
        // A second export goes to the slot then chosen, not again to a new one.
        newSlotName_.clear();
        lblExportCreating_->hide();
        lblExportSlot_->hide();
        // Brings a newly created target into the boxes, and puts all three back on the preset or
        // last slot.
        getTeamLists();
        progress_->setValue(100);
        const Report report = exportReport(request, result);
        prompts_.inform(this, kCaption, report.text, Prompts::Icon::None, report.list);
        endWait();
    } catch (const std::exception& e) {
        endWait();
        reportFailure(prompts_, this, kExportTitle, e, QStringLiteral("The export failed: "), {},
                      Prompts::Icon::Critical);
    }
}

}  // namespace quendara
