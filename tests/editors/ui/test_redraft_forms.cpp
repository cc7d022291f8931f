// The redraft and stats-to-ratings forms as a user drives them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "../test_roster_fixture.h"
#include "FormTestSupport.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "editors/roster/Redraft.h"
#include "editors/ui/FixNamesForm.h"
#include "editors/ui/RedraftForm.h"
#include "editors/ui/StatsToRatingsForm.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// Finds a widget by object name and records a failure naming it when it is missing. An ASSERT
// cannot be used in a function that returns a value, so the null pointer still goes back to the
// caller.
template <class T>
T* child(QWidget& form, const char* name) {
    auto* w = form.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Fixture for the redraft form: a lists folder with one real roster list of sixty players,
// "source", and a "templates" folder without a database. Tests start the draft through the form's
// widgets and then read its state from form.draft().
class RedraftForms : public ::testing::Test {
protected:
    void SetUp() override {
        test::ensureApplication();
        fs::create_directories(lists() / "source");
        Database db(lists() / "source" / "seasonStats.mdb", OpenMode::Create);
        schema::createRosterListDb(db);
        Transaction t = db.transaction();
        // Overall ratings run from 40 to 99 without a repeat, so Player 59 is the single best
        // player and the order by rating has no ties.
        for (int i = 0; i < 60; ++i) {
            test::FixtureRow row = test::fixtureRow("Cats", "Player " + std::to_string(i), 1);
            test::setColumn(row, "overall", 40 + i);
            test::insertRatings(db, row);
        }
        // Commits the sixty rows before the database closes at the end of SetUp, so the form finds
        // them when it opens the list.
        t.commit();
        fs::create_directories(lists() / "templates");
    }
    fs::path lists() const { return dir.path() / "lists"; }
    // Every message box's text lands in `said`.
    Prompts& prompts() {
        // The callback writes into this fixture, which outlives the form because each test holds
        // its form as a local variable.
        scripted.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) {
            if (box.kind == test::ScriptedPrompts::Kind::Message) said.push_back(box.text);
        };
        return scripted;
    }

    test::TempDir dir;
    // A fixed seed, so the draft runs the same way each time the test is run.
    Random random{11};
    test::ScriptedPrompts scripted;
    std::vector<std::string> said;
};

TEST_F(RedraftForms, ATakenOrBadNameIsRefusedAndTheSettingsStay) {
    RedraftForm form(dir.path(), 2020, random, nullptr, prompts());
    auto* lists = child<QComboBox>(form, "cmbTeamlist");
    ASSERT_EQ(lists->count(), 1) << "templates is no roster list";
    // Eighteen clubs plus a last entry for managing no club.
    EXPECT_EQ(child<QComboBox>(form, "cmbSeasonControl")->count(), 19);
    // Three ways to fail: the folder "source" already exists, a tab cannot stand in the name, and
    // the name is empty.
    const char* names[] = {"source", "bad\tname", ""};
    for (const char* name : names) {
        // Cleared for each name, so the count below belongs to that name alone.
        said.clear();
        child<QLineEdit>(form, "txtSeasonName")->setText(name);
        child<QPushButton>(form, "cmdStart")->click();
        EXPECT_EQ(said.size(), 1u) << name;
        EXPECT_EQ(form.draft(), nullptr);
        // isHidden reads the widget's own flag, so it gives a useful answer even when the form
        // itself is not on screen, where isVisible would be false.
        EXPECT_FALSE(child<QWidget>(form, "fraSettings")->isHidden());
    }
}

TEST_F(RedraftForms, TheUserPicksTheCurrentRowsPlayerAndTheButtonsStopAtTheEnd) {
    RedraftForm form(dir.path(), 2020, random, nullptr, prompts());
    child<QComboBox>(form, "cmbSeasonControl")->setCurrentText("Swans");
    // No season name is typed here, so the one the form offers by itself has to be acceptable.
    child<QPushButton>(form, "cmdStart")->click();
    ASSERT_NE(form.draft(), nullptr);
    EXPECT_TRUE(child<QWidget>(form, "fraSettings")->isHidden());
    auto* pick = child<QPushButton>(form, "cmdHumanPick");
    auto* cpuAll = child<QPushButton>(form, "cmdRunCpuAll");
    auto* avail = child<QTableWidget>(form, "flexAvail");
    EXPECT_EQ(avail->rowCount(), 60);

    // Who picks first depends on the draft order. If the computer does, running it must stop at
    // the Swans' first turn and not draft on through it.
    if (!form.draft()->userOnClock()) cpuAll->click();
    ASSERT_TRUE(form.draft()->userOnClock());
    EXPECT_TRUE(pick->isEnabled());
    // While the user is on the clock the button for running the computer is out of sight, so his
    // turn cannot be passed by accident.
    EXPECT_TRUE(cpuAll->isHidden());
    EXPECT_FALSE(child<QLabel>(form, "lblYourPick")->isHidden());

    // The third row, from its overall column.
    const QString chosen = avail->item(2, 0)->text();
    // The current cell is in column 6 and not in the name column: the pick must go by the row and
    // find the name itself.
    avail->setCurrentCell(2, 6);
    pick->click();
    auto* team = child<QTableWidget>(form, "flexTeamList");
    auto* clubs = child<QComboBox>(form, "cmbTeamList2");
    // Choosing the club brings its players into the team table, where the pick just made is the
    // only one so far.
    clubs->setCurrentText("Swans");
    ASSERT_EQ(team->rowCount(), 1);
    EXPECT_EQ(team->item(0, 0)->text(), chosen);
    EXPECT_TRUE(avail->findItems(chosen, Qt::MatchExactly).isEmpty());

    // Entering a name shows the player's card.
    avail->setCurrentCell(0, 0);
    EXPECT_EQ(child<QLabel>(form, "lblPlayerName_0")->text(), avail->item(0, 0)->text());

    // No one chosen: the pick stays on the clock.
    for (int i = 0; i < 20 && !form.draft()->userOnClock(); ++i) child<QPushButton>(form, "cmdRunCPU")->click();
    ASSERT_TRUE(form.draft()->userOnClock());
    const int made = form.draft()->picksMade();
    said.clear();
    // Row and column -1 leave the table without a current cell, which is how no choice at all
    // looks to the form.
    avail->setCurrentCell(-1, -1);
    pick->click();
    EXPECT_EQ(said, std::vector<std::string>{"No player selected"});
    EXPECT_EQ(form.draft()->picksMade(), made);

    // Forfeit on and the computer to the end of the pool.
    child<QPushButton>(form, "cmdForfeitPick")->click();
    said.clear();
    // Each pass acts for whoever is on the clock: an automatic pick for the user, or the computer
    // running up to his next turn. The bound of 100 ends the loop if the draft never finishes.
    for (int i = 0; i < 100 && !form.draft()->finished(); ++i) {
        if (form.draft()->userOnClock())
            child<QPushButton>(form, "cmdHumanAutoPick")->click();
        else
            cpuAll->click();
    }
    // Exactly two boxes in this order: the empty pool is reported first, then the end of the
    // draft. Clearing said before the loop keeps the "No player selected" message out of the
    // count.
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "There are no longer any players left in the draft pool");
    // rfind with position 0 can match only at the very start, so this checks the beginning of the
    // text and leaves the rest open.
    EXPECT_EQ(said[1].rfind("Draft complete!", 0), 0u);
    EXPECT_EQ(child<QLabel>(form, "lblPickString")->text(), "DRAFT COMPLETE");
    for (const char* b : {"cmdHumanPick", "cmdHumanAutoPick", "cmdForfeitPick", "cmdRunCPU", "cmdRunCpuAll"}) {
        EXPECT_FALSE(child<QPushButton>(form, b)->isEnabled()) << b;
    }
}

// A draft the computer runs to its end leaves the club on show with the
// players it drafted, not the empty list it had at the first pick.
TEST_F(RedraftForms, TheTeamListShownHoldsItsPicksOnceTheDraftEnds) {
    RedraftForm form(dir.path(), 2020, random, nullptr, prompts());
    auto* managed = child<QComboBox>(form, "cmbSeasonControl");
    // With no club managed there is no user turn to stop at, so a single click on the run button
    // below takes the draft from first pick to last.
    managed->setCurrentIndex(managed->count() - 1);  // no club of the user's
    child<QPushButton>(form, "cmdStart")->click();
    ASSERT_NE(form.draft(), nullptr);
    auto* team = child<QTableWidget>(form, "flexTeamList");
    auto* clubs = child<QComboBox>(form, "cmbTeamList2");
    EXPECT_EQ(clubs->currentIndex(), 0);
    EXPECT_EQ(team->rowCount(), 0) << "nothing drafted yet";
    child<QPushButton>(form, "cmdRunCpuAll")->click();
    ASSERT_TRUE(form.draft()->finished());
    // Sixty players among eighteen clubs: the first club picked four.
    EXPECT_EQ(team->rowCount(), 4) << clubs->currentText().toStdString();
}

TEST_F(RedraftForms, TheCardShowsTheSeasonBeforeTheSettingsFirstYear) {
    fs::create_directories(dir.path() / "data");
    {
        Database history(dir.path() / "data" / "careerStats.mdb", OpenMode::Create);
        for (const char* year : {"2019", "2020"}) {
            // The table names are years and two columns contain a space, so SQL needs them in
            // double quotes.
            history.execScript(std::string("CREATE TABLE \"") + year +
                               "\" (Name TEXT, Games INTEGER, kicks INTEGER, hballs INTEGER, marks INTEGER, disp "
                               "INTEGER, goals INTEGER, Pts INTEGER, ho INTEGER, tack INTEGER, Rebnd INTEGER, Ins50 "
                               "INTEGER, clear INTEGER, CLng INTEGER, \"Free F\" INTEGER, \"Free A\" INTEGER)");
        }
        const std::string values = " VALUES ('Player 59', 10, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)";
        // Both years have 10 games, so the average tells which table was read: 90 kicks in 2019
        // give 9.0, and 150 in 2020 give 15.0. A form set to 2021 must show 15.0.
        history.exec("INSERT INTO \"2019\"" + values, {90});
        history.exec("INSERT INTO \"2020\"" + values, {150});
    }
    RedraftForm form(dir.path(), 2021, random, nullptr, prompts());
    child<QPushButton>(form, "cmdStart")->click();
    auto* avail = child<QTableWidget>(form, "flexAvail");
    // Player 59 has the highest overall, 99, and so heads the table. His is the one name with rows
    // in the history, so the card depends on this.
    ASSERT_EQ(avail->item(0, 0)->text(), "Player 59");
    avail->setCurrentCell(0, 0);
    EXPECT_EQ(child<QLabel>(form, "lblKicks_0")->text(), "15.0")
        << "season averages read with one decimal, as goals do";
}

// Fixture for turning statistics into ratings and for fixing names that do not match. Two roster
// lists hold the same two players, and the statistics database holds one exact name, one misspelt
// and one unknown.
class StatsForms : public ::testing::Test {
protected:
    void SetUp() override {
        test::ensureApplication();
        fs::create_directories(dir.path() / "data");
        // "alpha" sorts before "default2020", so a form that simply took the first list would fail
        // the check on the chosen one.
        for (const char* list : {"alpha", "default2020"}) {
            fs::create_directories(dir.path() / "lists" / list);
            Database db(dir.path() / "lists" / list / "seasonStats.mdb", OpenMode::Create);
            schema::createRosterListDb(db);
            for (const char* name : {"Sam O'Brien", "Ben Smith"})
                test::insertRatings(db, test::fixtureRow("Cats", name, 1));
        }
        Database stats(statsDb(), OpenMode::Create);
        // Sam O'Brien matches the roster exactly, Ben Smyth is one letter from Ben Smith, and
        // Nobody Known resembles neither. The 2020 table has just a Name column, so the form's
        // column boxes can be filled only from 2019.
        stats.execScript(
            "CREATE TABLE \"2019\" (team TEXT, Name TEXT, Games INTEGER, kicks INTEGER, marks INTEGER, hballs "
            "INTEGER, disp INTEGER, goals INTEGER, Pts INTEGER, ho INTEGER, tack INTEGER, clear INTEGER, "
            "\"Free F\" INTEGER, \"Free A\" INTEGER);"
            "CREATE TABLE \"2020\" (Name TEXT);"
            "INSERT INTO \"2019\" VALUES ('Cats', 'Sam O''Brien', 20, 200, 100, 200, 400, 20, 10, 0, 80, 60, 20, 16);"
            "INSERT INTO \"2019\" VALUES ('Cats', 'Ben Smyth', 20, 200, 100, 200, 400, 20, 10, 0, 80, 60, 20, 16);"
            "INSERT INTO \"2019\" VALUES ('Cats', 'Nobody Known', 20, 200, 100, 200, 400, 20, 10, 0, 80, 60, 20, 16);");
    }
    fs::path statsDb() const { return dir.path() / "data" / "careerStats.mdb"; }
    // Every message box's text lands in `said`; the file chooser gives the statistics database.
    Prompts& prompts() {
        scripted.paths = {QString::fromStdString(statsDb().string())};
        scripted.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) {
            if (box.kind == test::ScriptedPrompts::Kind::Message) said.push_back(box.text);
            // The file chooser must open under this title in the game's data folder; the check
            // runs whenever such a box is shown.
            if (box.kind == test::ScriptedPrompts::Kind::File) {
                EXPECT_EQ(box.title, "Import Stats");
                EXPECT_EQ(fs::path(box.details), dir.path() / "data");
            }
        };
        return scripted;
    }

    test::TempDir dir;
    Random random{3};
    test::ScriptedPrompts scripted;
    std::vector<std::string> said;
    std::vector<FixNamesRequest> fixes;
};

TEST_F(StatsForms, NothingIsOpenUntilImportThenTheDefaultListAndFirstTableAreChosen) {
    // The callback stands in for opening the name fixer: it keeps the request, so the test can
    // inspect what would have been handed over.
    StatsToRatingsForm form(dir.path(), "default2020", random, nullptr, prompts(),
                            [this](QWidget*, const FixNamesRequest& r) { fixes.push_back(r); });
    EXPECT_EQ(child<QComboBox>(form, "cmbTeamList")->currentText(), "default2020");
    // The two lists take positions 0 and 1, so NEW follows at 2.
    EXPECT_EQ(child<QComboBox>(form, "cmbTeamList")->itemText(2), "NEW");
    EXPECT_EQ(child<QComboBox>(form, "cmbTable")->count(), 0);
    for (const char* b : {"cmdMatch", "cmdMapPlayers", "cmdRatings", "cmdReset"}) {
        EXPECT_FALSE(child<QPushButton>(form, b)->isEnabled()) << b;
    }

    child<QPushButton>(form, "cmdImport")->click();
    EXPECT_EQ(form.statsDb(), statsDb());
    EXPECT_EQ(child<QComboBox>(form, "cmbTable")->currentText(), "2019");
    EXPECT_EQ(child<QComboBox>(form, "cmbMapIn")->currentText(), "2019");
    EXPECT_EQ(child<QComboBox>(form, "cmbMapSource")->currentText(), "Ratings");
    // The column boxes are preset by matching the table's own column names: the player from
    // "Name", disposals from "disp".
    EXPECT_EQ(child<QComboBox>(form, "cmbPlayer")->currentText(), "Name");
    EXPECT_EQ(child<QComboBox>(form, "cmbDisposals")->currentText(), "disp");
    // NEW is no existing list, so there are no names to map against and the button goes off until
    // a real list is chosen again.
    child<QComboBox>(form, "cmbTeamList")->setCurrentText("NEW");
    EXPECT_FALSE(child<QPushButton>(form, "cmdMapPlayers")->isEnabled());
    child<QComboBox>(form, "cmbTeamList")->setCurrentText("alpha");
    EXPECT_TRUE(child<QPushButton>(form, "cmdMapPlayers")->isEnabled());

    // Each run of Map Players lists the missing names once.
    child<QPushButton>(form, "cmdMapPlayers")->click();
    child<QPushButton>(form, "cmdMapPlayers")->click();
    auto* missing = child<QListWidget>(form, "lstMissingPlayers");
    EXPECT_EQ(test::rows(missing), (QStringList{"Ben Smyth", "Nobody Known"}));
    // Map Players leaves the missing names selected. Taking Nobody Known out shows that Fix Names
    // passes on the selected names and not the whole list.
    missing->item(1)->setSelected(false);
    child<QPushButton>(form, "cmdFixNames")->click();
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(fixes[0].names, std::vector<std::string>{"Ben Smyth"});
    EXPECT_EQ(fixes[0].nameColumn, "Name");
    EXPECT_EQ(fixes[0].mapTable, "2019");
    EXPECT_EQ(fixes[0].sourceTable, "Ratings");

    // The fixture's figures are sums over 20 games, 200 kicks being 10 a game, so the box is
    // ticked before the conversion.
    child<QCheckBox>(form, "chkTotals")->setChecked(true);
    child<QPushButton>(form, "cmdRatings")->click();
    EXPECT_EQ(said.back(), "Ratings Converted!");
    EXPECT_EQ(scripted.shown.back().title, "Stats to Ratings");
    EXPECT_EQ(scripted.shown.back().icon, Prompts::Icon::Information);
    Database list(dir.path() / "lists" / "alpha" / "seasonStats.mdb", OpenMode::ReadOnly);
    // Sam is the player found in both databases, so his row must have changed. The doubled quote
    // is SQL's way of writing the apostrophe.
    EXPECT_NE(list.scalar("SELECT \"run per\" FROM Ratings WHERE Name = 'Sam O''Brien'").toDouble(), 25);
}

TEST_F(StatsForms, TheNameFixerSuggestsSimilarNamesAndRenamesTheRows) {
    // Filled by position, so the order must match the struct: names, name column, statistics
    // table, list database, statistics database, table in the list.
    FixNamesRequest request{{"Ben Smyth", "Nobody Known"},
                            "Name",
                            "2019",
                            dir.path() / "lists" / "alpha" / "seasonStats.mdb",
                            statsDb(),
                            "Ratings"};
    FixNamesForm form(request, nullptr, prompts());
    auto* suggested = child<QListWidget>(form, "lstNames");
    EXPECT_EQ(child<QLabel>(form, "lblStatus")->text(), "1/2");
    EXPECT_EQ(child<QLabel>(form, "lblOldName")->text(), "Ben Smyth");
    // One letter apart is close enough to suggest; Sam O'Brien, also in the list, is not offered.
    EXPECT_EQ(test::rows(suggested), QStringList{"Ben Smith"});
    EXPECT_FALSE(child<QPushButton>(form, "cmdPrev")->isEnabled());

    child<QPushButton>(form, "cmdChange")->click();
    EXPECT_EQ(said, std::vector<std::string>{"No name selected"});
    EXPECT_EQ(scripted.shown.back().title, "Error");
    EXPECT_EQ(scripted.shown.back().icon, Prompts::Icon::Warning);
    // Clicking a suggestion copies it into the manual field, and Change then renames to it.
    test::clickRow(suggested, 0);
    EXPECT_EQ(child<QLineEdit>(form, "txtManual")->text(), "Ben Smith");
    child<QPushButton>(form, "cmdChange")->click();
    EXPECT_EQ(said.back(), "Name changed");
    Database stats(statsDb(), OpenMode::ReadOnly);
    // The rename goes into the statistics database, where Ben Smyth's row now bears the roster's
    // spelling.
    EXPECT_EQ(stats.scalar("SELECT COUNT(*) FROM \"2019\" WHERE Name = 'Ben Smith'").toInt(), 1);

    child<QPushButton>(form, "cmdNext")->click();
    EXPECT_EQ(child<QLabel>(form, "lblStatus")->text(), "2/2");
    // "None found" is a notice and not a name, so the list is disabled to keep it from being
    // chosen as one.
    EXPECT_EQ(test::rows(suggested), QStringList{"None found"});
    EXPECT_FALSE(suggested->isEnabled());
    EXPECT_FALSE(child<QPushButton>(form, "cmdNext")->isEnabled());

    // An empty request must still open: the position reads 1 of 0 and both buttons are off, so
    // there is no step to a name that does not exist.
    FixNamesForm none({{}, "Name", "2019", request.listDb, statsDb(), "Ratings"}, nullptr, prompts());
    EXPECT_EQ(child<QLabel>(none, "lblStatus")->text(), "1/0");
    EXPECT_FALSE(child<QPushButton>(none, "cmdPrev")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(none, "cmdNext")->isEnabled());
}

}  // namespace
}  // namespace quendara
