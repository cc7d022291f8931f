/*
 * Presses the debug form's buttons one after another, with scripted answers in place of dialogs,
 * and checks both the words shown and what reached the disk. makeList builds two lists of one
 * player each, so a job that strays from the chosen list would show up in the other. The steps
 * share one form and one folder, and later ones rest on earlier ones: the single-player file is
 * missing, then written, then damaged, and the import adds a second name to choose from.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "devtools/ui/DebugForm.h"
#include "support/DeveloperSwitchOn.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// Puts the same player into the database and into the club's roster file, because some jobs change
// the one and some the other. The folders come first, as SQLite creates a database file but not
// the directories above it.
void makeList(const fs::path& root, const std::string& list, const std::string& player) {
    fs::create_directories(root / "lists" / list / "Blues");
    Database db(root / "lists" / list / "seasonStats.mdb", OpenMode::Create);
    schema::createRosterListDb(db);
    // SQLite refuses to add a column that exists, so this line relies on the roster schema leaving
    // Games out.
    db.exec("ALTER TABLE Ratings ADD COLUMN Games INTEGER");
    // The leadership of 12 is the starting value that tells a changed list from an untouched one.
    db.exec("INSERT INTO Ratings (team, Name, Games, leadership) VALUES ('Blues', ?, 300, 12)", {player});
    TeamListFile roster = newTeamList();
    PlayerRecord p;
    p.name = player;
    p.team = "Blues";
    roster.players.push_back(p);
    writeTeamList(nullptr, root / "lists" / list, "Blues", roster);
}

}  // namespace

// The buttons work on the chosen list only; the player tests on the chosen
// player; a failure says what failed.
TEST(DebugForm, ButtonsWorkOnTheChosenList) {
    // Stays in scope for the whole test, so it covers the form's construction and each click.
    test::DeveloperSwitchOn developer;
    test::TempDir tmp;
    makeList(tmp.path(), "default2020", "Abe Smith");
    makeList(tmp.path(), "copy", "Ben Jones");
    Random random(4);
    test::ScriptedPrompts prompts;
    DebugForm form(tmp.path(), "copy", random, {}, nullptr, prompts);
    // Gives the text of the latest box, or an empty string before the first one, so each check has
    // to come straight after its click.
    auto said = [&] { return prompts.shown.empty() ? QString() : QString::fromStdString(prompts.shown.back().text); };
    EXPECT_EQ(form.findChild<QComboBox*>("cmbList")->currentText(), "copy");
    EXPECT_EQ(form.findChild<QComboBox*>("cmbname")->currentText(), "Ben Jones");

    form.findChild<QPushButton*>("cmdLeader")->click();
    EXPECT_TRUE(said().startsWith("Done")) << said().toStdString();
    // A separate read-only connection shows what was really stored. Each list has one player at
    // this point, so the query needs no WHERE.
    EXPECT_EQ(Database(tmp.path() / "lists" / "copy" / "seasonStats.mdb", OpenMode::ReadOnly)
                  .scalar("SELECT leadership FROM Ratings")
                  .toInt64(),
              95);
    EXPECT_EQ(Database(tmp.path() / "lists" / "default2020" / "seasonStats.mdb", OpenMode::ReadOnly)
                  .scalar("SELECT leadership FROM Ratings")
                  .toInt64(),
              12);

    form.findChild<QPushButton*>("Command2")->click();
    // Read back from the roster file, not from Ratings: this button changes the player's record
    // there.
    EXPECT_FLOAT_EQ(readListPlayer(nullptr, tmp.path() / "lists" / "copy", "Blues", "Ben Jones").crumbs, 3.68f);
    // Load Test times the single-player file where the list has one, and
    // says so where it has none; a damaged one is named.
    const fs::path single = tmp.path() / "lists" / "copy" / "Blues" / "Ben Jones.qzp";
    form.findChild<QPushButton*>("Command3")->click();
    EXPECT_TRUE(said().startsWith("Done: no single-player file ")) << said().toStdString();
    EXPECT_TRUE(said().contains(QString::fromStdString(single.string()))) << said().toStdString();
    EXPECT_TRUE(said().contains("201 roster file reads")) << said().toStdString();
    // Written from the roster's own record, so both sources hold the same player when the next
    // click times them.
    writePlayerFile(tmp.path() / "lists" / "copy", "Blues", "Ben Jones",
                    readListPlayer(nullptr, tmp.path() / "lists" / "copy", "Blues", "Ben Jones"));
    form.findChild<QPushButton*>("Command3")->click();
    EXPECT_TRUE(said().startsWith("Done: 201 single-player file reads ")) << said().toStdString();
    EXPECT_TRUE(said().contains("201 list searches")) << said().toStdString();
    // Two bytes are too few for a player record, so the next read fails and its message has to
    // name the file.
    std::ofstream(single, std::ios::binary | std::ios::trunc) << "xy";
    form.findChild<QPushButton*>("Command3")->click();
    EXPECT_TRUE(said().startsWith("Nothing was changed")) << said().toStdString();
    EXPECT_TRUE(said().contains("Ben Jones.qzp")) << said().toStdString();

    const fs::path csv = tmp.path() / "clubs.csv";
    std::ofstream(csv) << "No,Name,team,position,origin,Date of Birth,height,weight,Games\n"
                          "3,\"Brown, Cal\",Blues,Ruck,,,201cm,99kg,4\n";
    // Answers are used in order: the empty one cancels the first chooser, and the second click
    // gets the sheet.
    prompts.paths = {"", QString::fromStdString(csv.string())};
    form.findChild<QPushButton*>("cmdImport")->click();
    EXPECT_EQ(said(), "No sheet was chosen.");
    form.findChild<QPushButton*>("cmdImport")->click();
    // Choosers are recorded along with messages. After an accepted choice the report is the last
    // entry and the chooser the one before it.
    EXPECT_EQ(prompts.shown[prompts.shown.size() - 2].kind, test::ScriptedPrompts::Kind::File);
    EXPECT_EQ(prompts.shown[prompts.shown.size() - 2].title, "Club sheet");
    EXPECT_TRUE(said().startsWith("Done: 1 players added")) << said().toStdString();
    // The name box is filled again after the import, with Ben Jones and the new player.
    EXPECT_EQ(form.findChild<QComboBox*>("cmbname")->count(), 2);

    // The test runs write to rookieTest/ only; the summary follows "Done".
    bool summary = false;
    // Replaces the summary display with a flag, so the test can tell that the form asked for it.
    form.showLevelUps = [&](std::vector<LevelUp>) { summary = true; };
    form.findChild<QComboBox*>("cmbname")->setCurrentText("Ben Jones");
    form.findChild<QLineEdit*>("txtGames")->setText("3");
    form.findChild<QPushButton*>("cmdTestRatings")->click();
    EXPECT_TRUE(said().startsWith("Done: 3 weeks")) << said().toStdString();
    EXPECT_TRUE(summary);
    form.findChild<QLineEdit*>("txtNum")->setText("2");
    form.findChild<QPushButton*>("cmdMood1")->click();
    EXPECT_EQ(said(), "Done: 70 mood rows written to rookieTest.");
    form.findChild<QLineEdit*>("txtNum")->setText("x");
    form.findChild<QPushButton*>("cmdMood1")->click();
    EXPECT_TRUE(said().startsWith("Nothing was changed")) << said().toStdString();
    // Counted after the refused "x": still 70, so the bad number neither added rows nor cleared
    // the earlier ones.
    EXPECT_EQ(Database(tmp.path() / "rookieTest" / "debugTest.mdb", OpenMode::ReadOnly)
                  .scalar("SELECT COUNT(*) FROM mood")
                  .toInt64(),
              70);

    // No careerStats.mdb: refused, naming it.
    form.findChild<QPushButton*>("Command9")->click();
    EXPECT_TRUE(said().startsWith("Nothing was changed")) << said().toStdString();
    EXPECT_TRUE(said().contains("careerStats")) << said().toStdString();
    // Successes and refusals alike use the same title and icon. Choosers are passed over, as they
    // carry titles of their own.
    for (const auto& box : prompts.shown) {
        if (box.kind != test::ScriptedPrompts::Kind::Message) continue;
        EXPECT_EQ(box.title, "Debug Xone");
        EXPECT_EQ(box.icon, Prompts::Icon::Information);
    }
}
