#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "data/Random.h"
#include "devtools/ui/RookieTesterForm.h"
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
