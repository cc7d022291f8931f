/*
 * Offers the statistics conversions as buttons and asks for the folder or file each one needs.
 * Most handlers follow one path: ask, return quietly if the user cancels, then pass a job on runs_
 * to run, which turns its JobReport or exception into a message. Checking the names and reading a
 * totals page give other results and so report for themselves. pageFolder_ remembers where pages
 * were last found and is where several of the file dialogs start.
 */
#include "devtools/ui/HtmlConverterForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/GameFolder.h"
#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "devtools/ConverterJobs.h"
#include "devtools/ConverterRuns.h"
#include "stats/ClubRegistry.h"

namespace quendara {

namespace {

namespace fs = std::filesystem;

QString pathQ(const fs::path& p) { return QString::fromStdString(p.string()); }
// A cancelled dialog gives an empty string and so an empty path, which is what the handlers test
// for before they do anything.
fs::path fromQ(const QString& s) { return s.isEmpty() ? fs::path() : fs::path(s.toStdString()); }

// Each entry ends with a line break, and an empty list gives empty text.
QString joined(const std::vector<std::string>& lines) {
    QString out;
    for (const std::string& l : lines) out += toQString(l) + '\n';
    return out;
}

}  // namespace

// pageFolder_ starts as the game folder, and its pages are listed at once by the call at the end.
HtmlConverterForm::HtmlConverterForm(const fs::path& gameFolder, QWidget* parent, Prompts& prompts)
    : QDialog(parent), gameFolder_(gameFolder), pageFolder_(gameFolder), runs_(gameFolder), prompts_(prompts) {
    setObjectName("Form53");
    setWindowTitle("HTML to Table Converter");

    struct ButtonDef {
        const char* name;
        const char* caption;
        std::function<void()> click;
    };
    const ButtonDef buttons[] = {
        {"Command1", "Convert", [this] { convert(); }},
        {"Command2", "Create player tables", [this] { clubWalk("Create player tables", true); }},
        {"Command3", "Delete all the player tables", [this] { clubWalk("Delete all the player tables", false); }},
        {"Command4", "Convert V2.0", [this] { convertSeasonPages(); }},
        {"Command5", "Check all Player names match", [this] { checkNames(); }},
        {"Command6", "Rearrange stats", [this] { run("Rearrange stats", [this] { return runs_.rearrangeStats(); }); }},
        {"Command7", "Convert Player Total Stats", [this] { readTotalsPage(); }},
        {"Command8", "Convert V3.0", [this] { convertMatchFile(); }},
        {"Command9", "Delete x Year Career Stats",
         [this] { run("Delete x Year Career Stats", [this] { return runs_.deleteSeasonRows(); }); }},
        {"Command10", "Import x Year Stats",
         [this] { run("Import x Year Stats", [this] { return runs_.importSeasonTotals(); }); }},
        {"Command11", "Add Rnd Data", [this] { addRoundData(); }},
        {"Command12", "Convert Team", [this] { run("Convert Team", [this] { return runs_.convertTeamCodes(); }); }},
        {"Command13", "Check with list", [this] { checkWithList(); }},
    };
    auto* top = new QGridLayout(this);
    int i = 0;
    for (const ButtonDef& d : buttons) {
        auto* b = new QPushButton(d.caption, this);
        b->setObjectName(d.name);
        // In a QDialog push buttons are auto-default unless told otherwise, so pressing Enter
        // could start a conversion.
        b->setAutoDefault(false);
        // connect keeps a copy of click, so the local array may go away when the constructor ends.
        // The lambdas capture just this, which lives as long as the buttons do.
        connect(b, &QPushButton::clicked, this, d.click);
        // Six buttons to a column, filled downwards: the eighth has i = 7 and lands in row 1,
        // column 1.
        top->addWidget(b, i % 6, i / 6);
        ++i;
    }
    auto* clubs = new QLabel("Club folders:", this);
    cmbTeam_ = new QComboBox(this);
    cmbTeam_->setObjectName("cmbTeam");
    for (const std::string& club : stats::clubsOfSeason(3000)) cmbTeam_->addItem(toQString(club));
    clubs->setBuddy(cmbTeam_);
    auto* pages = new QLabel("Pages:", this);
    pageList_ = new QListWidget(this);
    pageList_->setObjectName("File1");
    pageList_->setMinimumHeight(120);
    auto* side = new QVBoxLayout;
    side->addWidget(clubs);
    side->addWidget(cmbTeam_);
    side->addWidget(pages);
    side->addWidget(pageList_, 1);
    // Rounds up to whole columns: 13 buttons give (13 + 5) / 6 = 3. The side panel takes the next
    // column beside rows 0 to 5, and the close row lies in row 6 below them all.
    const int buttonColumns = (i + 5) / 6;
    top->addLayout(side, 0, buttonColumns, 6, 1);
    auto* foot = new QVBoxLayout;
    addCloseRow(this, foot);
    top->addLayout(foot, 6, 0, 1, buttonColumns + 1);
    showPages(pageFolder_);
}

HtmlConverterForm::~HtmlConverterForm() = default;

// Replaces the old entries and shows bare file names, so the list alone does not tell which folder
// they are from.
void HtmlConverterForm::showPages(const fs::path& folder) {
    pageList_->clear();
    for (const fs::path& p : devtools::pageFiles(folder)) pageList_->addItem(toQString(nameFromPath(p)));
}

// Returns an empty path when the user cancels.
fs::path HtmlConverterForm::askFolder(const QString& title, const fs::path& start) {
    return fromQ(prompts_.chooseFolder(this, title, pathQ(start)));
}

fs::path HtmlConverterForm::askFile(const QString& title, const fs::path& start) {
    return fromQ(prompts_.chooseFile(this, title, pathQ(start),
                                     QStringLiteral("Statistics files (*.txt *.csv);;All files (*)")));
}

// Carries out a job and reports how it went. With sayDone false a clean run stays silent, but
// left-out entries and failures are still shown.
void HtmlConverterForm::run(const QString& caption, const Job& job, bool sayDone) {
    try {
        const devtools::JobReport r = job();
        // Jobs that read no lines get a plain "Done". A job with 200 lines and 3 skipped entries
        // says "Done: Total Lines Processed: 200" and then "3 left out", with the entries
        // themselves passed as the details.
        QString text = r.linesRead > 0 ? QStringLiteral("Done: Total Lines Processed: %1").arg(r.linesRead)
                                       : QStringLiteral("Done");
        if (!r.skipped.empty()) {
            text += QStringLiteral("\n\n%1 left out (listed below).").arg(r.skipped.size());
        } else if (!sayDone) {
            return;
        }
        prompts_.inform(this, caption, text, Prompts::Icon::None, joined(r.skipped));
    } catch (const std::exception& e) {
        // The job's transaction was rolled back.
        reportFailure(prompts_, this, caption, e, {}, "\n\nNothing was changed.");
    }
}

void HtmlConverterForm::convert() {
    const fs::path folder = askFolder("Folder of the player pages", pageFolder_);
    if (folder.empty()) return;
    // Remembered before the job runs, so the next dialog starts here even if the conversion fails.
    pageFolder_ = folder;
    showPages(folder);
    run("Convert", [this, folder] { return runs_.convertPages(folder); });
}

// Serves both the creating and the deleting button, which differ in the call made on runs_. It
// passes false for sayDone, so a walk with nothing left out ends without a box.
void HtmlConverterForm::clubWalk(const QString& caption, bool create) {
    const fs::path root = askFolder("Folder holding the club folders", gameFolder_);
    if (root.empty()) return;
    run(
        caption,
        [this, root, create] { return create ? runs_.createPlayerTables(root) : runs_.deletePlayerTables(root); },
        false);
}

void HtmlConverterForm::convertSeasonPages() {
    const fs::path root = askFolder("Folder holding the letter folders a to y", pageFolder_);
    if (root.empty()) return;
    // The pages listed afterwards are those of the last letter folder.
    for (char letter = 'y'; letter >= 'a'; --letter) {
        if (auto f = resolveNoCase(root, std::string(1, letter))) {
            pageFolder_ = *f;
            break;
        }
    }
    showPages(pageFolder_);
    // The job gets the root and not pageFolder_, which by now may point at a single letter folder.
    run("Convert V2.0", [this, root] { return runs_.convertSeasonPages(root); });
}

// Does not go through run, because the result is a list of names and not a JobReport. Nothing is
// written, so its failure message says nothing about changes.
void HtmlConverterForm::checkNames() {
    try {
        const std::vector<std::string> missing = runs_.playersWithoutTable();
        prompts_.inform(this, "Check all Player names match",
                        missing.empty()
                            ? QStringLiteral("Done: every player has a table.")
                            : QStringLiteral("Done: %1 players have no table (listed below).").arg(missing.size()),
                        Prompts::Icon::None, joined(missing));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, "Check all Player names match", e);
    }
}

// Reads a page and tells how far the reading got, without storing anything. It is a way to try a
// page out.
void HtmlConverterForm::readTotalsPage() {
    const QString title = QStringLiteral("Convert Player Total Stats");
    const fs::path page = fromQ(prompts_.chooseFile(this, "Page of the players' season totals", pathQ(pageFolder_),
                                                    QStringLiteral("Pages (*.html *.htm);;All files (*)")));
    if (page.empty()) return;
    try {
        const devtools::CellWalk walk = devtools::readPlayerTotalsPage(page);
        QString text = QStringLiteral("Read %1 cells of %2").arg(walk.cells.size()).arg(pathQ(page));
        // Stopping at the heading is asked first, because complete matters just when no heading
        // ended the walk. The last case is a page read to its end without a heading.
        if (walk.stoppedAtHeading) {
            text += QStringLiteral(", up to its heading row.");
        } else if (!walk.complete) {
            text += QStringLiteral("; the page ends inside a cell.");
        } else {
            text += QStringLiteral("; the page has no heading row (\"Opp\" or \"Rebnd\").");
        }
        prompts_.inform(this, title, text + QStringLiteral("\nNothing was stored."), Prompts::Icon::None);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, title, e, {}, "\n\nNothing was stored.");
    }
}

// The file goes to the job that adds matches. The choice does not change pageFolder_, so the next
// dialog starts in the same place as this one.
void HtmlConverterForm::convertMatchFile() {
    const fs::path file = askFile("Match file of the season", pageFolder_);
    if (file.empty()) return;
    run("Convert V3.0", [this, file] { return runs_.convertMatchFile(file); });
}

// Asks with the same title as convertMatchFile, but the job expects another line layout and fills
// in matches that are already stored, so that conversion has to come first.
void HtmlConverterForm::addRoundData() {
    const fs::path file = askFile("Match file of the season", pageFolder_);
    if (file.empty()) return;
    run("Add Rnd Data", [this, file] { return runs_.addRoundData(file); });
}

void HtmlConverterForm::checkWithList() {
    const GameFolder folder(gameFolder_);
    // The dialog starts at the default roster list's database, and another one may be chosen. The
    // path is captured by value, as in the other jobs.
    const fs::path list =
        fromQ(prompts_.chooseFile(this, "Roster list database", pathQ(folder.list(kDefaultRosterList) / kSeasonStatsDb),
                                  QStringLiteral("Databases (*.mdb);;All files (*)")));
    if (list.empty()) return;
    run("Check with list", [this, list] { return runs_.checkWithList(list); });
}

}  // namespace quendara
