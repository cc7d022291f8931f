/*
 * Stores finished matches in a career on disk and checks that the statistics form finds and shows
 * them. PlayedRound prepares a round with two matches; gameStatsCareer then reads the career
 * folder, and the form fills its boxes and grids from that. The tests cover the opening match,
 * switching match and side, sorting, the numbering of finals weeks and a career with nothing to
 * show.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "career/FullTimeFixtures.h"
#include "career/round/CareerGameStats.h"
#include "career/round/FullTime.h"
#include "match/analysis/ui/GameStatsForm.h"

using namespace quendara;

namespace {

// Round 3 of a season in which two matches were played, the Blues' with
// 10-minute quarters.
struct PlayedRound {
    test::FullTimeCareer career;
    // The order of the two stores matters: the form opens at the latest match, so Magpies against
    // Swans is what the first test expects to see.
    PlayedRound() {
        Random random(4);
        FullTimeOptions options;
        options.odds = MatchOdds{200, 200};
        MatchState first = career.match(MatchStage::Season, "Blues", "Cats");
        first.team(Side::Team1).player(2).kicks = 17;  // Sam O'Brien
        for (int e = 0; e < kLineupSlots; ++e) first.team(Side::Team1).player(e).gameTime = 40;
        storeFullTime(career.root, first, 1000, random, options);
        MatchState second = career.match(MatchStage::Season, "Magpies", "Swans");
        second.team(Side::Team2).player(0).goals = 5;
        storeFullTime(career.root, second, 1000, random, options);
        // Read only after both matches are stored, so that writing the record back keeps what the
        // stores put in it.
        SeasonRecord s = career.season();
        s.quarterLength = 10;
        writeSeasonRecord(seasonRecordPath(career.root), s);
    }
};

// A cell that was never filled has no item, so it reads as an empty string here.
QString cell(QTableWidget* t, int row, int column) {
    return t->item(row, column) ? t->item(row, column)->text() : QString();
}

TEST(GameStatsForm, OpensAtTheLatestMatchAndSwitchesSides) {
    PlayedRound round;
    GameStatsForm form(gameStatsCareer(round.career.root));
    EXPECT_EQ(form.objectName(), "Form65");
    EXPECT_EQ(form.windowTitle(), "Game Stats");
    auto* year = form.findChild<QComboBox*>("cmbYear");
    auto* home = form.findChild<QComboBox*>("cmbHTeam");
    auto* away = form.findChild<QComboBox*>("cmbATeam");
    auto* grid = form.findChild<QTableWidget*>("MSFlexGrid1");
    auto* totals = form.findChild<QTableWidget*>("flexTotals");
    ASSERT_TRUE(year && home && away && grid && totals);
    EXPECT_EQ(year->currentText(), "CURRENT");
    EXPECT_EQ(form.findChild<QComboBox*>("cmbType")->currentText(), "Season");
    EXPECT_EQ(form.findChild<QComboBox*>("cmbData")->currentText(), "3");
    EXPECT_EQ(home->currentText(), "Magpies");
    EXPECT_EQ(form.findChild<QPushButton*>("lblATeam")->text(), "Swans");
    EXPECT_EQ(cell(grid, 0, 0), "Magpies Player1");
    EXPECT_EQ(cell(totals, 0, 0), "TOTALS");
    EXPECT_EQ(cell(totals, 0, 15), "40");  // four 10-minute quarters

    // The first away club: the home list follows, the Cats are shown, and
    // no row of the longer fill before is left behind.
    grid->setItem(21, 0, new QTableWidgetItem("left over"));
    away->setCurrentIndex(0);
    // Called directly with true for a choice made in the away box; the home box must then move to
    // the same match.
    form.matchChosen(true);
    EXPECT_EQ(home->currentIndex(), 0);
    EXPECT_EQ(cell(grid, 0, 0), "Cats Player1");
    // Names sort as text, so Player10 to Player19 follow Player1, Player20 to Player22 follow
    // Player2, and Player9 comes last, in row 21.
    EXPECT_EQ(cell(grid, 21, 0), "Cats Player9");  // 22 players, by name
    // false shows the home side, here the Blues, whose player in slot 2 was given 17 kicks.
    form.showSide(false);
    int samRow = -1;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (cell(grid, r, 0) == "Sam O'Brien") samRow = r;
    }
    ASSERT_GE(samRow, 0);
    EXPECT_EQ(cell(grid, samRow, 1), "17");
    EXPECT_EQ(cell(grid, samRow, 15), "40");

    // Numbers sort from the highest, which brings the 17 kicks to the top, while column 0 sorts
    // names from A.
    form.sortByColumn(1);
    EXPECT_EQ(cell(grid, 0, 0), "Sam O'Brien");
    form.sortByColumn(0);
    EXPECT_EQ(cell(grid, 0, 0), "Blues Player1");
}

TEST(GameStatsForm, PickStartsAtTheGivenMatch) {
    PlayedRound round;
    const GameStatsCareer career = gameStatsCareer(round.career.root);
    const GameStatsWeek week = gameStatsWeek(career);
    // Asks for round 3, match 0, home side. Match 0 is the first one stored, so the Blues appear
    // although the form would open at the Magpies by itself.
    GameStatsForm form(career, GameStatsForm::Pick{week.year, week.type, 3, 0, false});
    EXPECT_EQ(form.findChild<QComboBox*>("cmbHTeam")->currentText(), "Blues");
    EXPECT_EQ(cell(form.findChild<QTableWidget*>("MSFlexGrid1"), 0, 0), "Blues Player1");
}

TEST(GameStatsForm, TheGrandFinalReadsAsFinalsWeekFour) {
    test::FullTimeCareer career("Finals", 5);
    Random random(4);
    FullTimeOptions options;
    options.odds = MatchOdds{200, 200};
    storeFullTime(career.root, career.match(MatchStage::Finals, "Blues", "Cats"), 1000, random, options);
    GameStatsForm form(gameStatsCareer(career.root));
    auto* round = form.findChild<QComboBox*>("cmbData");
    EXPECT_EQ(form.findChild<QComboBox*>("cmbType")->currentText(), "Finals");
    EXPECT_EQ(round->currentText(), "4");
    // The box shows 4 but carries the stored week 5 as its data, so code that looks up the match
    // has to use the data and not the text.
    EXPECT_EQ(round->currentData().toInt(), 5);
    EXPECT_EQ(cell(form.findChild<QTableWidget*>("MSFlexGrid1"), 0, 0), "Blues Player1");
}

TEST(GameStatsForm, OffSeasonOfTheFirstYearShowsNothing) {
    test::FullTimeCareer c("Off", 0);
    GameStatsForm form(gameStatsCareer(c.root));
    // With no year to offer, the form must still open, with empty boxes and an empty grid.
    EXPECT_EQ(form.findChild<QComboBox*>("cmbYear")->count(), 0);
    EXPECT_EQ(cell(form.findChild<QTableWidget*>("MSFlexGrid1"), 0, 0), "");
}

TEST(GameStatsForm, LooksRight) {
    PlayedRound round;
    GameStatsForm form(gameStatsCareer(round.career.root));
    form.show();
    const QSize size = form.sizeHint();
    // Upper limits for the preferred size, so that the form fits a 1280 by 760 area.
    EXPECT_LE(size.width(), 1280);
    EXPECT_LE(size.height(), 760);
    // Saves a picture only when the variable names a folder; without it the test checks the size
    // alone.
    if (const char* dir = std::getenv("QUENDARA_FORM_SHOTS")) form.grab().save(QString(dir) + "/Form65.png");
}

}  // namespace
