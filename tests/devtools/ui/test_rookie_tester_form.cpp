#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <tuple>

#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/TeamList.h"
#include "devtools/ui/RookieTesterForm.h"
#include "support/DeveloperSwitchOn.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

using namespace quendara;

namespace {

// A game folder with the game tables, and the tester open on it.
struct Tester {
    test::TempDir tmp;
    bool installed = (installGameTableFiles(tmp.path() / "data"), true);
    Random random{11};
    test::ScriptedPrompts prompts;
    RookieTesterForm form{tmp.path(), random, nullptr, prompts};
};

}  // namespace

// Each Create button adds one rookie of its grade to the grid and says
// "Done"; Clear empties the grid. A folder without name lists disables the
// buttons and says why.
TEST(RookieTesterForm, CreateAndClear) {
    Tester t;
    auto& prompts = t.prompts;
    auto& form = t.form;
    auto* grid = form.findChild<QTableWidget*>("flexRookie");
    ASSERT_NE(grid, nullptr);
    const char* buttons[] = {"Command1", "Command3", "Command4", "Command5",
                             "Command6", "Command7", "Command8", "Command9"};
    for (const char* b : buttons) form.findChild<QPushButton*>(b)->click();
    EXPECT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(prompts.said(), std::vector<std::string>(8, "Done"));
    for (const auto& box : prompts.shown) {
        EXPECT_EQ(box.title, "Rookie Tester");
        EXPECT_EQ(box.icon, Prompts::Icon::Information);
    }
    EXPECT_EQ(form.findChild<QPushButton*>("Command4")->text(), "Create a R1");
    form.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(grid->rowCount(), 0);

    test::TempDir empty;
    RookieTesterForm broken(empty.path(), t.random);
    EXPECT_FALSE(broken.findChild<QPushButton*>("Command4")->isEnabled());
}

// The tester's database gone under an open form: each button says what was
// not done and why, in a box and in the status line.
TEST(RookieTesterForm, AFailedButtonSaysWhatWasNotDone) {
    Tester t;
    auto& prompts = t.prompts;
    auto& form = t.form;
    std::filesystem::remove_all(t.tmp.path() / "rookieTest");
    const std::pair<const char*, std::string> cases[] = {{"Command2", "Nothing was cleared: "},
                                                         {"Command4", "No rookie was made: "}};
    for (const auto& [button, lead] : cases) {
        prompts.shown.clear();
        form.findChild<QPushButton*>(button)->click();
        ASSERT_EQ(prompts.shown.size(), 1u) << button;
        const auto& box = prompts.shown[0];
        EXPECT_EQ(box.title, "Rookie Tester") << button;
        EXPECT_EQ(box.icon, Prompts::Icon::Information) << button;
        EXPECT_EQ(box.text.rfind(lead, 0), 0u) << box.text;
        EXPECT_GT(box.text.size(), lead.size()) << button;
        EXPECT_EQ(form.findChild<QLabel*>("lblStatus")->text().toStdString(), box.text) << button;
    }
}

// "Sim Years:" offers 0 to 300 by 10, at 0 first. The same rookie (same
// draws) made at 0 years stays as made; at 10 years the game's development
// has moved his row, his Plim row and his file together, and the grid
// shows the developed row.
TEST(RookieTesterForm, SimYearsDevelopsTheNewRookie) {
    test::DeveloperSwitchOn developer;
    Tester made;
    Tester aged;
    auto* years = aged.form.findChild<QComboBox*>("cmbyears");
    ASSERT_NE(years, nullptr);
    ASSERT_EQ(years->count(), 31);
    EXPECT_EQ(years->currentText(), "0");
    EXPECT_EQ(years->itemText(30), "300");
    EXPECT_EQ(aged.form.findChild<QLabel*>("Label1")->text(), "Sim Years:");

    made.form.findChild<QPushButton*>("Command4")->click();
    years->setCurrentText("10");
    aged.form.findChild<QPushButton*>("Command4")->click();
    EXPECT_EQ(aged.prompts.said(), std::vector<std::string>{"Done"});

    auto row = [](Tester& t) {
        Database db(t.tmp.path() / "rookieTest" / "rookies.mdb", OpenMode::ReadOnly);
        RecordSet rs = db.query("SELECT Name, team, Overall, Potential, crumbs, Speed FROM Ratings");
        EXPECT_FALSE(rs.eof());
        return std::tuple{rs.getText("Name"),        rs.getText("team"),     rs.getInt("Overall"),
                          rs.getDouble("Potential"), rs.getDouble("crumbs"), rs.getDouble("Speed")};
    };
    const auto [name, team0, overall0, potential0, crumbs0, speed0] = row(made);
    const auto [agedName, team, overall, potential, crumbs, speed] = row(aged);
    ASSERT_EQ(agedName, name) << "the same draws make the same rookie";
    EXPECT_EQ(team, "2004") << "the row keeps its crop's year, not the file's \"Rookie\"";
    EXPECT_EQ(team0, team);
    EXPECT_LT(potential, potential0 - 10) << "ten years of weekly decline";
    EXPECT_TRUE(crumbs != crumbs0 && speed != speed0);

    const QString status = aged.form.findChild<QLabel*>("lblStatus")->text();
    EXPECT_TRUE(status.contains("developed for 10 years")) << status.toStdString();
    auto* grid = aged.form.findChild<QTableWidget*>("flexRookie");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 7)->text(), QString::number(overall));
    EXPECT_EQ(grid->item(0, 8)->text(), QString::number(potential, 'f', 1));

    const PlayerRecord file = readPlayerFile(aged.tmp.path(), "rookieTest", name);
    const PlayerRecord madeFile = readPlayerFile(made.tmp.path(), "rookieTest", name);
    EXPECT_DOUBLE_EQ(file.potential, std::max(potential, 5.0));
    EXPECT_GT(file.plimK + file.plimNK, madeFile.plimK + madeFile.plimNK + 10 * 40 * 100)
        << "every developed week earns its points";
    Database db(aged.tmp.path() / "rookieTest" / "rookies.mdb", OpenMode::ReadOnly);
    EXPECT_DOUBLE_EQ(db.scalar("SELECT k + nk FROM Plim").toDouble(), double(file.plimK) + file.plimNK);
}
