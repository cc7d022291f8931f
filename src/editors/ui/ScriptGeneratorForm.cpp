/*
 * Lets the user pick a roster list and run jobs on it: writing player scripts for its unrated
 * players, or working out debut years from the career statistics. The form does none of that work
 * itself; each button handler checks the choice, builds the paths from gameFolder_, calls a free
 * function and shows the outcome through prompts_. The handlers take the list from cmbTeamlist_ at
 * the moment of the click, so no chosen list is stored between jobs. Errors thrown by a job end in
 * its handler's catch block and are shown as a message.
 */
#include "editors/ui/ScriptGeneratorForm.h"

#include "data/ui/Failure.h"
#include "data/ui/PageFit.h"
#include "data/ui/WindowClose.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/DeveloperSwitch.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/GameFolder.h"
#include "data/NameChecks.h"
#include "data/ui/TextConv.h"
#include "editors/factory/ScriptGenerator.h"
#include "editors/roster/RosterSlot.h"
#include "editors/roster/RosterTables.h"
#include "editors/ui/FormParts.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {
const QString kTitle = QStringLiteral("Player Factory Auto Generate Script from List");

QString pathQ(const fs::path& p) { return QString::fromStdString(p.string()); }
fs::path fromQ(const QString& s) { return fs::path(s.toStdString()); }
}  // namespace

// The Prompts object is held by reference, so it must outlive the form. Qt::Window gives the form
// a window of its own even when it has a parent.
ScriptGeneratorForm::ScriptGeneratorForm(fs::path gameFolder, QWidget* parent, Prompts& prompts)
    : QWidget(parent, Qt::Window), gameFolder_(std::move(gameFolder)), prompts_(prompts) {
    setObjectName(QStringLiteral("frmPlayerFactory_generate"));
    setWindowTitle(kTitle);

    auto* root = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Roster Slot to Use"), this);
    auto* inner = new QVBoxLayout(frame);
    cmbTeamlist_ = new QComboBox(frame);
    cmbTeamlist_->setObjectName(QStringLiteral("cmbTeamlist"));
    cmbTeamlist_->setMinimumContentsLength(24);
    inner->addWidget(cmbTeamlist_);
    root->addWidget(frame);
    auto* note = new QLabel(
        QStringLiteral("Writes one script per club for the players whose ratings are not set (Crumbs 0) into "
                       "lists/templates, named after the list and the club. Run them with \"Run Player Create "
                       "Script\" in List Management."),
        this);
    note->setWordWrap(true);
    root->addWidget(note);
    auto* buttons = new QHBoxLayout;
    auto* cmdGenerate = formparts::button(QStringLiteral("Generate Script"), "cmdGenerate");
    auto* cmdCalcDebut = formparts::button(QStringLiteral("Calc Debut"), "cmdCalcDebut");
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdCalcDebut);
    root->addLayout(buttons);
    // The switch is read once, while the form is built, so a change to it shows only in a form
    // opened later.
    if (developerSwitchOn()) {
        auto* temp = new QHBoxLayout;
        auto* command1 = formparts::button(QStringLiteral("Temp Copy to 2007"), "Command1");
        auto* command2 = formparts::button(QStringLiteral("Temp Update Games/Debut"), "Command2");
        temp->addWidget(command1);
        temp->addWidget(command2);
        root->addLayout(temp);
        connect(command1, &QPushButton::clicked, this, &ScriptGeneratorForm::copyTo2007);
        connect(command2, &QPushButton::clicked, this, &ScriptGeneratorForm::updateGamesDebut);
    }
    root->addStretch();
    addCloseRow(this, root);

    connect(cmdGenerate, &QPushButton::clicked, this, &ScriptGeneratorForm::generateScript);
    connect(cmdCalcDebut, &QPushButton::clicked, this, &ScriptGeneratorForm::calcDebut);
    // The combo box must exist by now, since getRosters fills it.
    getRosters();
    keepTitleWhole(this);
}

ScriptGeneratorForm::~ScriptGeneratorForm() = default;

// The name is lower-cased before the comparison, so the templates folder is left out however its
// letters are cased. It holds scripts, not a roster list.
void ScriptGeneratorForm::getRosters() {
    std::vector<std::string> lists;
    for (const std::string& s : listSubfolders(GameFolder(gameFolder_).lists())) {
        if (lowerAscii(s) != kTemplatesFolder) lists.push_back(s);
    }
    formparts::fillListBox(cmbTeamlist_, lists);
}

// An empty box or the text "-1" counts as no choice, and the click then does nothing.
void ScriptGeneratorForm::generateScript() {
    const std::string slot = fromQString(cmbTeamlist_->currentText());
    if (slot.empty() || slot == "-1") return;
    try {
        const auto written = generateScripts(GameFolder(gameFolder_).lists(), slot);
        int players = 0;
        // Each result carries its own player count, so two scripts with 3 and 4 players are
        // reported as 2 scripts for 7 players.
        for (const GeneratedScript& g : written) players += g.players;
        prompts_.inform(this, kTitle,
                        QStringLiteral("Done: %1 script(s) for %2 unrated player(s).").arg(written.size()).arg(players),
                        Prompts::Icon::Information);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e, {}, QStringLiteral("\nNo script was written."));
    }
}

// Matches the list's season statistics database against the career database in the data folder.
// The job has no result to count, so the message is the same however many years it changed.
void ScriptGeneratorForm::calcDebut() {
    const std::string slot = fromQString(cmbTeamlist_->currentText());
    if (slot.empty()) return;
    const GameFolder folder(gameFolder_);
    try {
        // The slot becomes part of a path, so it is checked before the path is built. Throwing
        // inside the try sends a bad name down the same route as a failed job.
        if (const auto bad = checkPathComponent(slot)) throw GameError(*bad);
        // The member function of the same name hides the free function here, so the namespace must
        // be spelt out.
        quendara::calcDebut(pathNoCase(pathNoCase(folder.lists(), slot), kSeasonStatsDb),
                            folder.data() / pathFromName(kCareerStatsDb));
        prompts_.inform(this, kTitle, QStringLiteral("Phew.. done!"), Prompts::Icon::Information);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e, {}, QStringLiteral("\nNo debut year was changed."));
    }
}

// Works on whole script folders rather than on a roster list, so the combo box plays no part.
void ScriptGeneratorForm::copyTo2007() {
    const QString title = QStringLiteral("Temp Copy to 2007");
    const QString folder = prompts_.chooseFolder(this, QStringLiteral("Folder of the 06_ and default2007_ scripts"),
                                                 pathQ(pathNoCase(GameFolder(gameFolder_).lists(), kTemplatesFolder)));
    // An empty answer means the prompt was cancelled.
    if (folder.isEmpty()) return;
    try {
        reportJob(title, copyScriptsTo2007(fromQ(folder)));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, title, e, {}, QStringLiteral("\nNo script was changed."));
    }
}

// Needs both a list, for its season statistics, and a folder of scripts to update. The list is
// read first, so without one the user is not asked for a folder.
void ScriptGeneratorForm::updateGamesDebut() {
    const QString title = QStringLiteral("Temp Update Games/Debut");
    const std::string slot = fromQString(cmbTeamlist_->currentText());
    if (slot.empty()) return;
    const GameFolder game(gameFolder_);
    const QString folder = prompts_.chooseFolder(this, QStringLiteral("Folder of the default2007_ scripts"),
                                                 pathQ(pathNoCase(game.lists(), kTemplatesFolder)));
    if (folder.isEmpty()) return;
    try {
        if (const auto bad = checkPathComponent(slot)) throw GameError(*bad);
        reportJob(title,
                  updateScriptDetails(fromQ(folder), pathNoCase(pathNoCase(game.lists(), slot), kSeasonStatsDb)));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, title, e, {}, QStringLiteral("\nNo script was changed."));
    }
}

// Turns a job's report into one message. With 12 rows in 2 scripts it opens "Done: 12 row(s)
// changed in 2 script(s):" and then names both scripts, one to a line.
void ScriptGeneratorForm::reportJob(const QString& title, const ScriptJobReport& report) {
    QString text =
        report.changed.empty()
            ? QStringLiteral("Done: no script was changed.")
            : QStringLiteral("Done: %1 row(s) changed in %2 script(s):").arg(report.rows).arg(report.changed.size());
    for (const std::string& name : report.changed) text += QStringLiteral("\n  ") + toQString(name);
    // Names not found are added even when no script was changed, and they alone turn the icon into
    // a warning.
    if (!report.missing.empty()) {
        text += QStringLiteral("\n\nNot found, so left out (no file was made for them):");
        for (const std::string& name : report.missing) text += QStringLiteral("\n  ") + toQString(name);
    }
    prompts_.inform(this, title, text, report.missing.empty() ? Prompts::Icon::Information : Prompts::Icon::Warning);
}

}  // namespace quendara
