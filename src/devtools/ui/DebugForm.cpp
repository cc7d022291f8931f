/*
 * Builds a dialog in which each button holds a job that returns the text to show when it is done.
 * A click goes through run, which carries out the job on the chosen list, reports success or
 * failure, and reloads the player names. The list folder is worked out from the combo box at each
 * use, so a job follows the current choice. Level-ups from a ratings test take a detour through
 * pendingLevelUps_, so that their window opens after the report.
 */
#include "devtools/ui/DebugForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/GameFolder.h"
#include "data/ui/Failure.h"
#include "data/ui/Prompts.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "development/ui/LevelupForm.h"
#include "devtools/DebugJobs.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {
constexpr const char* kTitle = "Debug Xone";
// Goes in front of every failure reported by run, so a job that throws must have left the data as
// it was.
constexpr const char* kNothingChanged = "Nothing was changed: ";
}  // namespace

DebugForm::DebugForm(const fs::path& gameFolder, const std::string& defaultList, Random& random,
                     DevelopmentSettings settings, QWidget* parent, Prompts& prompts)
    : QDialog(parent), gameFolder_(gameFolder), prompts_(prompts), jobs_(gameFolder, random, settings) {
    setObjectName("frmDEBUG");
    setWindowTitle(kTitle);
    // A public function object, so the owner can replace the window. By default it is modal, and
    // showLevelUps returns once it is closed.
    showLevelUps = [this](std::vector<LevelUp> rows) { LevelupForm(std::move(rows), this).exec(); };

    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    cmbList_ = new QComboBox(this);
    cmbList_->setObjectName("cmbList");
    const std::vector<std::string> lists = debugtools::listsWithSeason(gameFolder);
    for (const std::string& l : lists) cmbList_->addItem(toQString(l));
    // findText gives -1 when the default list is not among the entries, and max turns that into 0,
    // the first list.
    cmbList_->setCurrentIndex(std::max(0, cmbList_->findText(toQString(defaultList))));
    top->addRow("List:", cmbList_);
    cmbname_ = new QComboBox(this);
    cmbname_->setObjectName("cmbname");
    cmbname_->setMinimumContentsLength(24);
    top->addRow("Player:", cmbname_);
    txtGames_ = new QLineEdit("500", this);
    txtGames_->setObjectName("txtGames");
    top->addRow("Test weeks:", txtGames_);
    txtNum_ = new QLineEdit("100", this);
    txtNum_->setObjectName("txtNum");
    top->addRow("Mood test players:", txtNum_);
    layout->addLayout(top);
    // Connected after the list is filled and preselected, because those steps change the index and
    // fillNames would then use cmbname_ before it exists. The names are loaded by the call at the
    // end of the constructor.
    connect(cmbList_, &QComboBox::currentIndexChanged, this, &DebugForm::fillNames);

    // Returns the club and the name. The club is looked up in the list at the time of the click,
    // not when the dialog is built.
    auto chosen = [this]() -> std::pair<std::string, std::string> {
        const std::string name = fromQString(cmbname_->currentText());
        return {jobs_.clubOf(listFolder(), name), name};
    };
    auto count = [](int n, const char* what) { return QString("Done: %1 %2.").arg(n).arg(what); };

    struct Button {
        const char* name;
        const char* caption;
        std::function<QString()> job;
    };
    // The jobs capture with [=, this], which copies chosen and count. Both are locals of the
    // constructor, and references to them would dangle by the time a button is clicked.
    const std::vector<Button> buttons = {
        {"cmdLeader", "Calc Leadership",
         [=, this] { return count(jobs_.calcLeadership(listFolder()), "players given a leadership"); }},
        {"Command9", "Find Null Rnds", [=, this] { return count(jobs_.findNullRounds(), "empty rounds filled"); }},
        {"Command8", "Convert Impr Ratings 2",
         [=, this] { return count(jobs_.convertImprRatings2(listFolder()), "players given fresh codes"); }},
        {"Command7", "Convert Impr Ratings",
         [=, this] { return count(jobs_.convertImprRatings(listFolder()), "values turned into codes"); }},
        {"Command6", "Add to Name Database", [=, this] { return count(jobs_.addToNameDatabase(), "names added"); }},
        {"Command5", "Calc Overall",
         [=, this] { return count(jobs_.calcOverall(listFolder()), "overalls worked out"); }},
        {"Command4", "Swap Surname/Firstname",
         [=, this] { return count(jobs_.swapNames(listFolder()), "names swapped"); }},
        {"Command3", "Player Load Test",
         [=, this] {
             const auto [club, name] = chosen();
             const debugtools::LoadTimes t = debugtools::playerLoadTest(listFolder(), club, name);
             // playerFileReads is empty when there was no single-player file to time, and the
             // report then names that file instead of giving a time.
             const QString single =
                 t.playerFileReads ? QString("201 single-player file reads %1 ms").arg(*t.playerFileReads, 0, 'f', 1)
                                   : QString("no single-player file %1 to read")
                                         .arg(QString::fromStdU16String(t.playerFile.u16string()));
             return QString("Done: %1, 201 roster file reads %2 ms, 201 list searches %3 ms.")
                 .arg(single)
                 .arg(t.fileReads, 0, 'f', 1)
                 .arg(t.listSearches, 0, 'f', 1);
         }},
        {"Command2", "Player Save Test",
         [=, this] {
             const auto [club, name] = chosen();
             debugtools::playerSaveTest(listFolder(), club, name);
             return QString("Done");
         }},
        {"cmdImport", "Import 2020 Excel DB",
         [=, this] {
             const QString file =
                 prompts_.chooseFile(this, "Club sheet", QString(), "CSV sheets (*.csv);;All files (*)");
             // A cancelled choice is no failure: run shows this text like any other result.
             if (file.isEmpty()) return QString("No sheet was chosen.");
             const sheetimport::SheetResult r = jobs_.importSheet(listFolder(), fs::path(file.toStdU16String()));
             return QString("Done: %1 players added, %2 already in the list skipped.").arg(r.added).arg(r.skipped);
         }},
        {"cmdTestRatings", "Test Ratings",
         [=, this] {
             bool ok = false;
             // toInt sets ok to false for empty text or for something like "12x". Zero weeks are
             // accepted.
             const int weeks = txtGames_->text().trimmed().toInt(&ok);
             if (!ok || weeks < 0) throw GameError("The test weeks must be a whole number, 0 or more.");
             const std::string name = fromQString(cmbname_->currentText());
             // Kept for run, which shows the level-ups after the "Done" box. If testRatings
             // throws, nothing is assigned and no window opens.
             pendingLevelUps_ = jobs_.testRatings(listFolder(), name, weeks);
             // The name and the file go in together in one arg call, so a "%" in a name is not
             // taken for another place marker.
             return QString("Done: %1 weeks of %2 in rookieTest/%3.")
                 .arg(weeks)
                 .arg(toQString(name), toQString(std::string(kDebugTestDb)));
         }},
        {"cmdMood1", "Mood Scenario 1",
         [=, this] {
             bool ok = false;
             const int players = txtNum_->text().trimmed().toInt(&ok);
             if (!ok || players < 0) throw GameError("The number of test players must be a whole number, 0 or more.");
             return count(jobs_.moodScenario(players), "mood rows written to rookieTest");
         }},
        {"Command1", "Set Kick/HBall Ratio",
         [=, this] { return count(jobs_.setKickHballRatio(listFolder()), "players given new shares"); }},
    };
    auto* grid = new QGridLayout;
    int i = 0;
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        // The connection needs its own copy, because buttons is gone when the constructor returns.
        const auto job = b.job;
        connect(button, &QPushButton::clicked, this, [this, job] { run(job); });
        // Two buttons to a row: the fourth has i = 3 and lands in row 1, column 1.
        grid->addWidget(button, i / 2, i % 2);
        ++i;
    }
    layout->addLayout(grid);
    status_ = new QLabel(this);
    status_->setObjectName("lblStatus");
    status_->setWordWrap(true);
    layout->addWidget(status_);
    layout->addStretch();
    addCloseRow(this, layout);
    // Comes last because fillNames writes to status_ when the names cannot be read.
    fillNames();
}

fs::path DebugForm::listFolder() const { return GameFolder(gameFolder_).list(fromQString(cmbList_->currentText())); }

// Clearing first means that a list that cannot be read shows no names rather than those of the
// previous list. It also drops the chosen player, so after a job the first name is selected again.
void DebugForm::fillNames() {
    cmbname_->clear();
    if (cmbList_->currentText().isEmpty()) return;
    try {
        for (const std::string& name : jobs_.playerNames(listFolder())) cmbname_->addItem(toQString(name));
    } catch (const std::exception& e) {
        // Said in the status line: the other lists can still be chosen.
        status_->setText(failureText(e));
    }
}

// The report is put in the status line before the names are reloaded. If reloading fails,
// fillNames catches that itself and its message replaces the status text, while the box still
// shows the job's own result.
void DebugForm::run(const std::function<QString()>& job) {
    try {
        if (cmbList_->currentText().isEmpty()) throw GameError("No list with a seasonStats.mdb was found in lists/.");
        const QString text = job();
        status_->setText(text);
        // Jobs such as the name swap or the sheet import change who is in the list, so the names
        // are read again. This is done after a failure too.
        fillNames();
        prompts_.inform(this, kTitle, text, Prompts::Icon::Information);
    } catch (const std::exception& e) {
        status_->setText(failureReport(kTitle, e, kNothingChanged));
        fillNames();
        reportFailure(prompts_, this, kTitle, e, kNothingChanged, {}, Prompts::Icon::Information);
    }
    if (pendingLevelUps_) {
        // The optional is emptied before the window opens, since the modal window handles events
        // of its own and the same rows must not be shown twice. An empty list of level-ups still
        // opens the window, because the test is whether a run has stored one.
        std::vector<LevelUp> ups = std::move(*pendingLevelUps_);
        pendingLevelUps_.reset();
        showLevelUps(std::move(ups));
    }
}

}  // namespace quendara
