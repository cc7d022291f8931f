/*
 * Runs the roster import and export window against a temporary game folder and checks its
 * messages, its progress display and the files it leaves. Each test prepares list folders, calls
 * open() to build and show the form with scripted prompts, queues the answers and then clicks.
 * While a box is up, the prompt callback records its text together with the progress bar and wait
 * frame, because the form resets both afterwards. Tests for refused or failed work compare file
 * bytes from before and after. The last test covers a developer button that edits a single player
 * file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/TeamList.h"
#include "editors/roster/RosterImport.h"
#include "editors/test_roster_fixture.h"
#include "editors/ui/RosterImportForm.h"
#include "support/DeveloperSwitchOn.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// A message box together with the state of the form at the moment it appeared, which can no longer
// be read once the click has returned.
struct Message {
    QString title;
    QString text;
    Prompts::Icon icon;
    int progress;    // the bar when the message showed
    bool waitShown;  // the "Please Wait..." frame then
};

// Binary mode keeps "\r\n" as written on every platform. The temporary stream closes at the end of
// the statement, so the file is complete when the next line runs.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class RosterFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A process can hold just one QApplication, so an existing one is kept. It refers to argc
        // and argv for as long as it lives, which is why they are static too.
        if (QApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "test_editors_ui";
            static char* argv[] = {name, nullptr};
            static QApplication app(argc, argv);
        }
    }

    test::TempDir dir;
    std::vector<Message> messages;
    std::vector<QString> questions;
    test::ScriptedPrompts prompts;
    // Declared after prompts, so it is destroyed first and the prompts are still there while the
    // form goes.
    std::unique_ptr<RosterImportForm> form;
    std::vector<int> progressSeen;

    fs::path lists() const { return dir.path() / "lists"; }

    void SetUp() override {
        fs::create_directories(lists() / "templates");
        fs::create_directories(lists() / "mylist");
        test::createFixtureDb(lists() / "mylist" / "seasonStats.mdb");
        // A list folder with no database and no clubs; tests put into it what they need to fail.
        fs::create_directories(lists() / "zeta");
    }

    void open(const std::string& preset = {}) {
        // Set before the form is built, so a box shown during construction would be recorded too.
        prompts.onShow = [this](QWidget* parent, const test::ScriptedPrompts::Shown& box) {
            if (box.kind == test::ScriptedPrompts::Kind::Question) {
                questions.push_back(QString::fromStdString(box.text));
            } else if (box.kind == test::ScriptedPrompts::Kind::Message) {
                auto* bar = parent->findChild<QProgressBar*>("ProgressBar1");
                auto* frame = parent->findChild<QGroupBox*>("fraWait");
                messages.push_back({QString::fromStdString(box.title), QString::fromStdString(box.text), box.icon,
                                    bar->value(), frame->isVisibleTo(parent)});
            }
        };
        form = std::make_unique<RosterImportForm>(dir.path(), nullptr, prompts);
        if (!preset.empty()) form->setList(preset);
        // Connected after the list is set, so the values recorded come from the jobs the test
        // starts.
        QObject::connect(child<QProgressBar>("ProgressBar1"), &QProgressBar::valueChanged,
                         [this](int v) { progressSeen.push_back(v); });
        // The form has to be shown, since isVisible, which several tests use, is false for the
        // children of a hidden window.
        form->show();
    }

    template <class T>
    T* child(const char* name) {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Looks for the common base class, so one helper serves push buttons and the radio button that
    // switches to export. As in Qt generally, a click on a disabled button does nothing.
    void click(const char* name) { child<QAbstractButton>(name)->click(); }

    QStringList items(const char* combo) {
        QStringList out;
        auto* c = child<QComboBox>(combo);
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }

    bool said(const QString& text) const {
        return std::any_of(messages.begin(), messages.end(), [&](const Message& m) { return m.text == text; });
    }
    bool saidStarting(const QString& text) const {
        return std::any_of(messages.begin(), messages.end(), [&](const Message& m) { return m.text.startsWith(text); });
    }

    // Every file and folder of the game folder, with each file's bytes.
    std::map<std::string, std::vector<std::uint8_t>> everything() const {
        std::map<std::string, std::vector<std::uint8_t>> out;
        for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
            out[e.path().string()] = e.is_regular_file() ? readFileBytes(e.path()) : std::vector<std::uint8_t>{};
        }
        return out;
    }

    // A list as the import leaves it: roster files and name lists only.
    void importMylist() {
        NullWait wait;
        RosterJobObserver quiet;
        // Calls the job directly with a silent observer, so the setup adds nothing to the messages
        // and questions the test counts.
        importRosterSlot(lists(), "mylist", wait, quiet);
    }
};

}  // namespace

TEST_F(RosterFormTest, LoadListsEverySlotAndTakesThePresetOne) {
    open("mylist");
    EXPECT_EQ(form->objectName(), "Form57");
    EXPECT_EQ(form->windowTitle(), "Quendara Import");
    for (const char* combo : {"cmbTeamList2", "cmbTeamListFrom", "cmbTeamlist"}) {
        EXPECT_EQ(items(combo), (QStringList{"mylist", "templates", "zeta"})) << combo;
    }
    // A separate pass over the same boxes: the first checks their contents, this one that the
    // preset is selected in each, and not "zeta", the last entry.
    for (const char* combo : {"cmbTeamList2", "cmbTeamListFrom", "cmbTeamlist"}) {
        EXPECT_EQ(child<QComboBox>(combo)->currentText(), "mylist") << "the settings' list, not the last";
    }
    EXPECT_EQ(form->importSlot(), "mylist");
    EXPECT_EQ(form->importDbPath(), lists() / "mylist" / "seasonStats.mdb");
    EXPECT_FALSE(child<QGroupBox>("fraWait")->isVisible());
    EXPECT_FALSE(child<QLabel>("lblExportCreating")->isVisible());
}

TEST_F(RosterFormTest, ImportRunsWithTheProgressBarAndSaysComplete) {
    open("mylist");
    prompts.answers = {Prompts::Answer::Yes};
    click("cmdImport");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].startsWith("This will replace your existing player data files"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Import Complete! 7 players of 2 clubs are now in the club files of \"mylist\".");
    // The message appears with the bar full and the wait frame still up; both are put back only
    // after it is closed, as the checks below show.
    EXPECT_EQ(messages[0].progress, 100);
    EXPECT_TRUE(messages[0].waitShown);
    // A value on the way must have been seen, so a bar that jumped straight from 0 to 100 would
    // fail.
    EXPECT_TRUE(std::find(progressSeen.begin(), progressSeen.end(), 90) != progressSeen.end());
    EXPECT_EQ(child<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_FALSE(child<QGroupBox>("fraWait")->isVisible());
    // Five of the seven players are Cats, which leaves two for the other club.
    EXPECT_EQ(readTeamList(nullptr, lists() / "mylist", "Cats").players.size(), 5u);
}

TEST_F(RosterFormTest, CancelledImportChangesNothing) {
    open("mylist");
    prompts.answers = {Prompts::Answer::Cancel};
    click("cmdImport");
    EXPECT_TRUE(messages.empty());
    // The Cats folder is made by the import, so its absence shows that the job did not start.
    EXPECT_FALSE(fs::exists(lists() / "mylist" / "Cats"));
}

TEST_F(RosterFormTest, FailedImportIsReportedAsAFailure) {
    // Text in place of a database, so the import can find the file but cannot read it.
    writeText(lists() / "zeta" / "seasonStats.mdb", "this is no database");
    open("zeta");
    prompts.answers = {Prompts::Answer::Yes};
    click("cmdImport");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("The import failed: ")) << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].icon, Prompts::Icon::Critical);
    // Unlike on success, the wait frame is already gone when the failure is reported.
    EXPECT_FALSE(messages[0].waitShown);
    EXPECT_FALSE(saidStarting("Import Complete!"));
}

TEST_F(RosterFormTest, EmptyListSaysListEmpty) {
    // The table stays and only its rows go. The temporary Database closes at the end of the
    // statement, before the form opens the file.
    Database(lists() / "mylist" / "seasonStats.mdb").exec("DELETE FROM Ratings");
    open("mylist");
    prompts.answers = {Prompts::Answer::Yes};
    click("cmdImport");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error");
    EXPECT_EQ(messages[0].text, "List empty");
}

TEST_F(RosterFormTest, CreateNewImportsFromTheChosenDatabaseIntoItsOwnCopy) {
    const fs::path outside = dir.path() / "outside.mdb";
    test::createFixtureDb(outside);
    const auto before = readFileBytes(outside);
    open();
    // The scripted answers to the two boxes that follow: the slot's name, with a space and an
    // apostrophe in it, and then the path of the database to import from.
    prompts.texts = {QString("Fresh O'List")};
    prompts.dryPath = QString::fromStdString(outside.string());
    click("Command5");
    EXPECT_TRUE(said("You now need to browse to the location of where the .mdb file is you wish to import"));
    EXPECT_EQ(form->importSlot(), "Fresh O'List");
    EXPECT_EQ(child<QLabel>("lblImportSlot")->text(), "Fresh O'List");
    EXPECT_FALSE(fs::exists(lists() / "Fresh O'List")) << "nothing is made before the import runs";

    click("cmdImport");
    // A new slot has no player files to replace, so the usual confirmation is not asked.
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(saidStarting("Import Complete! 7 players of 2 clubs"));
    EXPECT_TRUE(fs::exists(lists() / "Fresh O'List" / "Swans" / "Swans_List.qzp"));
    // The database outside the lists folder must stay as it was, byte for byte; from here on the
    // form points to the copy in the new slot.
    EXPECT_EQ(readFileBytes(outside), before);
    EXPECT_TRUE(items("cmbTeamList2").contains("Fresh O'List"));
    EXPECT_EQ(form->importDbPath(), lists() / "Fresh O'List" / "seasonStats.mdb");
}

// The name typed for a new roster slot, in the import's and the export's
// "Create New": kept exactly, or refused naming the box. A refused or empty
// name makes, changes and lists nothing.
TEST_F(RosterFormTest, CreateNewKeepsANameExactlyOrRefusesItNamingTheBox) {
    const fs::path outside = dir.path() / "outside.mdb";
    test::createFixtureDb(outside);
    open("mylist");
    const QString kRefused = "The name for the new roster slot, ";
    // typed is what the user enters, with nullopt for a cancelled box. A case with an empty
    // message is either a name to be kept or a box left empty or cancelled, which is told apart
    // further down.
    struct Case {
        std::optional<QString> typed;
        QString message;  // the start of the refusal; empty: kept, or nothing said
    };
    // A leading hyphen, an apostrophe and spaces are ordinary characters and must be kept.
    // "MyList" differs from the existing "mylist" only in case and still counts as taken.
    const Case cases[] = {
        {QString("-"), ""},
        {QString("abc"), ""},
        {QString("-5"), ""},
        {QString("Sam O'Brien's list"), ""},
        {QString(""), ""},
        {std::nullopt, ""},
        {QString(300, 'x'), kRefused + "\"" + QString(300, 'x') + "\", cannot be used. The name is too long"},
        {QString("say \"hi\""), kRefused + "\"say \"hi\"\", cannot be used. The name cannot contain any of"},
        {QString("a/b"), kRefused + "\"a/b\", cannot be used. The name cannot contain \"/\""},
        {QString(".."), kRefused + "\"..\", cannot be used. The name cannot be \".\" or \"..\"."},
        {QString("MyList"), "This name already exists, please choose another one"},
    };
    const auto before = everything();
    const QStringList listed = items("cmbTeamList2");
    for (const char* button : {"Command5", "cmdCreate"}) {
        // Command5 names the slot to import into and cmdCreate the one to export to, so the result
        // is read from a different method for each.
        const bool importing = std::string(button) == "Command5";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(button) + " " + (c.typed ? c.typed->toStdString() : "(cancelled)"));
            messages.clear();
            prompts.texts = {c.typed};
            prompts.dryPath = QString::fromStdString(outside.string());
            click(button);
            // Kept means that something was typed and no refusal is expected; an empty or
            // cancelled box says nothing but keeps nothing either.
            const bool kept = c.message.isEmpty() && c.typed && !c.typed->isEmpty();
            const std::string chosen = importing ? form->importSlot() : form->newSlotName();
            if (kept) {
                EXPECT_EQ(QString::fromStdString(chosen), *c.typed);
            } else {
                // Without an accepted name the import stays on the preset list, while the export
                // still has no new slot.
                EXPECT_EQ(chosen, importing ? "mylist" : "");
            }
            // The request to browse for a database follows an accepted name and is no refusal, so
            // it is left out of the count.
            const auto refusals = std::count_if(messages.begin(), messages.end(), [](const Message& m) {
                return m.text != "You now need to browse to the location of where the .mdb file is you wish to import";
            });
            if (c.message.isEmpty()) {
                EXPECT_EQ(refusals, 0);
            } else {
                // Counts every message, so a refused name must not be followed by the request to
                // browse.
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_TRUE(messages[0].text.startsWith(c.message)) << messages[0].text.toStdString();
            }
            // Nothing is made before the import or export runs.
            EXPECT_TRUE(everything() == before);
            EXPECT_EQ(items("cmbTeamList2"), listed);
            // A fresh form for each case, so a name kept in one cannot pass for the result of the
            // next.
            form.reset();
            open("mylist");
        }
    }
}

// A list as the import leaves it exports every player, and one message
// says what went and lists what did not.
TEST_F(RosterFormTest, ExportToANewSlotSaysWhatItExportedAndListsItOnce) {
    importMylist();
    // Replaces the Swans' name list. "Nobody Here" has no player file and no place in the roster
    // file, so the export must report him and carry on.
    writeText(lists() / "mylist" / "Swans" / "Swans.txt", "Ben Smith\r\nNobody Here\r\n");
    open();
    click("optBlockBustersSchedule");
    EXPECT_TRUE(child<QGroupBox>("fraExport")->isVisible());
    EXPECT_FALSE(child<QGroupBox>("fraImport")->isVisible());
    prompts.texts = {QString("copy")};
    click("cmdCreate");
    EXPECT_EQ(form->newSlotName(), "copy");
    EXPECT_TRUE(child<QLabel>("lblExportSlot")->isVisible());
    child<QComboBox>("cmbTeamListFrom")->setCurrentText("mylist");
    click("Command3");

    ASSERT_EQ(messages.size(), 1u) << "one message, what was exported and what was not";
    EXPECT_EQ(messages[0].text.toStdString(),
              "Export Done! 5 players of \"mylist\" are now in the database of \"copy\".\n\nNot exported (1): "
              "players listed with neither a player file nor a place in their club's roster file, and folders "
              "without a name list.");
    // The details give club and name, so the user can find the entry that was left out.
    EXPECT_EQ(prompts.shown.back().details, "Swans/Nobody Here");
    EXPECT_EQ(messages[0].progress, 100);
    EXPECT_TRUE(messages[0].waitShown);
    // Counts the rows really written, which must agree with the number in the message.
    EXPECT_EQ(Database(lists() / "copy" / "seasonStats.mdb", OpenMode::ReadOnly)
                  .scalar("SELECT COUNT(*) FROM Ratings")
                  .toInt(),
              5);
    for (const char* combo : {"cmbTeamList2", "cmbTeamListFrom", "cmbTeamlist"}) {
        EXPECT_EQ(items(combo).count("copy"), 1) << combo;
    }
    // The name is used up by the export, so another export does not go to the same slot unasked.
    EXPECT_EQ(form->newSlotName(), "");
}

// An export that finds no player is no "Export Done!": it says so and the
// list it was to fill keeps its database.
TEST_F(RosterFormTest, ExportOfNothingSaysSoAndKeepsTheTarget) {
    fs::create_directories(lists() / "zeta" / "Cats");
    // The list names one player who has no file, so nothing at all can be exported, unlike the
    // test above where others remain.
    writeText(lists() / "zeta" / "Cats" / "Cats.txt", "Nobody Here\r\n");
    open();
    click("optBlockBustersSchedule");
    child<QComboBox>("cmbTeamListFrom")->setCurrentText("zeta");
    child<QComboBox>("cmbTeamlist")->setCurrentText("mylist");
    const auto before = everything();
    click("Command3");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("The export failed: The roster slot \"zeta\" holds no player to export"))
        << messages[0].text.toStdString();
    EXPECT_FALSE(saidStarting("Export Done!"));
    EXPECT_TRUE(everything() == before);
}

TEST_F(RosterFormTest, FailedExportIsReportedAsAFailure) {
    fs::create_directories(lists() / "zeta" / "Cats");
    writeText(lists() / "zeta" / "Cats" / "Cats.txt", "Sam O'Brien\r\n");
    // The player has a file this time, but two bytes cannot hold a record. That fails the whole
    // export, where a missing file only leaves its player out.
    writeText(lists() / "zeta" / "Cats" / "Sam O'Brien.qzp", "xx");
    open();
    click("optBlockBustersSchedule");
    child<QComboBox>("cmbTeamListFrom")->setCurrentText("zeta");
    child<QComboBox>("cmbTeamlist")->setCurrentText("mylist");
    const auto before = readFileBytes(lists() / "mylist" / "seasonStats.mdb");
    click("Command3");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("The export failed: ")) << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].icon, Prompts::Icon::Critical);
    // The target list already had a database, and a failed export must leave each byte of it in
    // place.
    EXPECT_EQ(readFileBytes(lists() / "mylist" / "seasonStats.mdb"), before);
}

// The developer's "Edit Player Separately" stands only with the switch on;
// it gives the chosen player file the test first name and says his name.
// A file that is not one player record (a roster file, a cut one) is
// named and left as it was; no choice does nothing.
TEST_F(RosterFormTest, EditPlayerSeparatelyChangesOnlyTheChosenFile) {
    open();
    // Uses findChild directly, because the fixture's child() would count the missing button as a
    // failure.
    EXPECT_EQ(form->findChild<QPushButton*>("Command1"), nullptr);
    // The first form goes before the switch is turned on, so the second is built with the switch
    // already in effect. The switch object stays in scope for the rest of the test.
    form.reset();
    test::DeveloperSwitchOn developer;
    open();
    EXPECT_EQ(child<QPushButton>("Command1")->text(), "Edit Player Separately");

    const fs::path club = lists() / "mylist" / "Blues";
    fs::create_directories(club);
    PlayerRecord p;
    p.name = "Abe Smith";
    p.firstName = "Abe";
    p.surname = "Smith";
    p.team = "Blues";
    writePlayerFile(lists() / "mylist", "Blues", "Abe Smith", p);
    TeamListFile roster = newTeamList();
    // Two players make the roster file longer than a single record, so it cannot be mistaken for a
    // player file.
    roster.players.push_back(p);
    roster.players.push_back(p);
    writeTeamList(nullptr, lists() / "mylist", "Blues", roster);
    const auto rosterBytes = readFileBytes(club / "Blues_List.qzp");
    writeText(club / "Cut.qzp", "\x05");

    // The chooser's answers in order: an empty path, as when it is cancelled, for the first click
    // and Abe's file for the second.
    prompts.paths = {QString(), QString::fromStdString((club / "Abe Smith.qzp").string())};
    click("Command1");
    EXPECT_TRUE(messages.empty()) << "nothing chosen, nothing said";
    click("Command1");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Edit Player Separately");
    // The message gives the full name, which stays "Abe Smith" although the first name in the file
    // is now "Test".
    EXPECT_TRUE(messages[0].text.startsWith("Abe Smith\n")) << messages[0].text.toStdString();
    const PlayerRecord edited = readPlayerFile(lists() / "mylist", "Blues", "Abe Smith");
    EXPECT_EQ(edited.firstName, "Test");
    EXPECT_EQ(edited.name, "Abe Smith");
    PlayerRecord expected = p;
    expected.firstName = "Test";
    EXPECT_EQ(edited, expected) << "only the first name changes";

    for (const char* file : {"Blues_List.qzp", "Cut.qzp", "Gone.qzp"}) {
        messages.clear();
        // A missing file is read as empty bytes, so the same comparison serves all three names.
        const auto before = fs::exists(club / file) ? readFileBytes(club / file) : std::vector<std::uint8_t>{};
        prompts.paths = {QString::fromStdString((club / file).string())};
        click("Command1");
        ASSERT_EQ(messages.size(), 1u) << file;
        EXPECT_TRUE(messages[0].text.startsWith("Nothing was written: ")) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(file)) << messages[0].text.toStdString();
        EXPECT_EQ(messages[0].icon, Prompts::Icon::Critical);
        EXPECT_EQ(fs::exists(club / file) ? readFileBytes(club / file) : std::vector<std::uint8_t>{}, before) << file;
    }
    // These bytes were taken before the first click, so this also shows that editing Abe's own
    // file left his club's roster alone.
    EXPECT_EQ(readFileBytes(club / "Blues_List.qzp"), rosterBytes);
    // Needed besides the comparison above, which cannot tell a missing file from a newly made
    // empty one.
    EXPECT_FALSE(fs::exists(club / "Gone.qzp"));
}
