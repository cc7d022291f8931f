/*
 * Drives the scouting form through its widgets, found by object name, then checks both the labels
 * and the club record the form leaves behind. Each test builds a career in a temporary folder,
 * generates a rookie crop from a seeded Random, and only then opens the form, whose grid is filled
 * from the start. Scripted boxes stand in for the dialogs: they keep what was shown or asked and
 * supply the answer.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "MarketBoxes.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "market/ui/ScoutingForm.h"
#include "support/RookieFixtures.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

using Boxes = test::MarketBoxes;

// The name must belong to a QLabel inside the form: findChild gives null otherwise, and the result
// is dereferenced unchecked.
QString labelText(QWidget& form, const char* name) { return form.findChild<QLabel*>(name)->text(); }

// Moves the current cell instead of sending a mouse event, so the row must differ from the current
// one for Qt to signal a change.
void clickName(QTableWidget* grid, int row) { grid->setCurrentCell(row, 1); }

}  // namespace

// As a new user would: look at a prospect, send three scouts (not two to
// one player), accept; the visits are on the board and the week is locked.
TEST(ScoutingForm, SendThreeScoutsAndAccept) {
    test::TempDir dir;
    test::RookieCareer career(dir.path(), {"Blues", "Crows"});
    Random random(8);
    generateRookieCrop(career.request, random);
    Boxes boxes;
    ScoutingForm form(career.week("Blues"), oleFromYmd(2020, 6, 1), random, boxes.dialogs());
    auto* grid = form.findChild<QTableWidget*>("flexRookies");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 200);
    EXPECT_EQ(grid->horizontalHeaderItem(10)->text(), "OppV");
    EXPECT_EQ(grid->item(0, 0)->text().left(1), "R");

    const ClubRecord before = career.record("Blues");
    clickName(grid, 4);
    // Grid rows count from 0 and record entries from 1, so row 4 shows entry 5.
    EXPECT_EQ(labelText(form, "lblPPlayer").toStdString(), before.prospectNames[5]);
    EXPECT_EQ(labelText(form, "lblS1"), "Locked");
    EXPECT_EQ(labelText(form, "lbl2Pos"), "Locked");
    EXPECT_FALSE(labelText(form, "lbl1Pos").isEmpty());

    form.findChild<QPushButton*>("cmdScout1")->click();
    // The row has not moved since the first scout was sent, so this asks for the same prospect
    // twice and the second scout stays free.
    form.findChild<QPushButton*>("cmdScout2")->click();
    EXPECT_EQ(boxes.shown(), std::vector<QString>{"Already scouting this player"});
    EXPECT_EQ(labelText(form, "lblScout2"), "Available");
    clickName(grid, 9);
    form.findChild<QPushButton*>("cmdScout2")->click();
    clickName(grid, 14);
    form.findChild<QPushButton*>("cmdScout3")->click();
    EXPECT_EQ(labelText(form, "lblScout3").toStdString(), before.prospectNames[15]);

    form.findChild<QPushButton*>("cmdAccept")->click();
    EXPECT_EQ(boxes.asked(), std::vector<QString>{"Are you sure you want to lock in your choices for this week?"});
    EXPECT_FALSE(form.findChild<QPushButton*>("cmdAccept")->isEnabled());
    EXPECT_FALSE(form.findChild<QPushButton*>("cmdAuto")->isEnabled());
    const ClubRecord after = career.record("Blues");
    int visits = 0;
    // Entry 0 is skipped, in step with the row-plus-one numbering above.
    for (std::size_t k = 1; k < kProspectEntries; ++k) visits += after.prospectVisits[k];
    EXPECT_EQ(visits, 3);

    // Opened again the same week, the scouts stay locked.
    ScoutingForm again(career.week("Blues"), oleFromYmd(2020, 6, 1), random, boxes.dialogs());
    EXPECT_FALSE(again.findChild<QPushButton*>("cmdAccept")->isEnabled());
}

TEST(ScoutingForm, FewerScoutsAskFirstAndAutoScoutChoosesAll) {
    test::TempDir dir;
    test::RookieCareer career(dir.path(), {"Blues", "Crows"});
    Random random(9);
    generateRookieCrop(career.request, random);
    Boxes boxes;
    // Every question is now declined, so accepting with no scout used must leave the form open to
    // changes.
    boxes.answer = false;
    ScoutingForm form(career.week("Blues"), oleFromYmd(2020, 6, 1), random, boxes.dialogs());
    form.findChild<QPushButton*>("cmdAccept")->click();
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_TRUE(boxes.asked()[0].startsWith("WARNING! You haven't used all your scouts this round."));
    EXPECT_TRUE(form.findChild<QPushButton*>("cmdAccept")->isEnabled());

    boxes.answer = true;
    form.findChild<QPushButton*>("cmdAuto")->click();
    EXPECT_NE(labelText(form, "lblScout1"), "Available");
    EXPECT_NE(labelText(form, "lblScout3"), "Available");
    // cmdAuto locks the week by itself; cmdAccept is not clicked again.
    EXPECT_FALSE(form.findChild<QPushButton*>("cmdAuto")->isEnabled());
    int visits = 0;
    const ClubRecord after = career.record("Blues");
    for (std::size_t k = 1; k < kProspectEntries; ++k) visits += after.prospectVisits[k];
    EXPECT_EQ(visits, 3);
}
