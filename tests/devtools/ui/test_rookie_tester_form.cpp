#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "data/Random.h"
#include "devtools/ui/RookieTesterForm.h"
#include "support/QtTestApp.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"

using namespace quendara;

// Each Create button adds one rookie of its grade to the grid and says
// "Done"; Clear empties the grid. A folder without name lists disables the
// buttons and says why.
TEST(RookieTesterForm, CreateAndClear) {
    test::TempDir tmp;
    installGameTableFiles(tmp.path() / "data");
    Random random(11);
    RookieTesterForm form(tmp.path(), random);
    std::vector<QString> said;
    form.message = [&](const QString& m) { said.push_back(m); };
    auto* grid = form.findChild<QTableWidget*>("flexRookie");
    ASSERT_NE(grid, nullptr);
    const char* buttons[] = {"Command1", "Command3", "Command4", "Command5",
                             "Command6", "Command7", "Command8", "Command9"};
    for (const char* b : buttons) form.findChild<QPushButton*>(b)->click();
    EXPECT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(said, std::vector<QString>(8, "Done"));
    EXPECT_EQ(form.findChild<QPushButton*>("Command4")->text(), "Create a R1");
    form.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(grid->rowCount(), 0);

    test::TempDir empty;
    RookieTesterForm broken(empty.path(), random);
    EXPECT_FALSE(broken.findChild<QPushButton*>("Command4")->isEnabled());
}
