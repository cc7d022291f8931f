/*
 * Drives the contract, finance and re-signing forms over a small temporary career and checks both
 * what their widgets show and what gets stored. A fixture seeds three players of one club, opens
 * the contracts form on them and keeps the group settings and dialogs in memory. Tests that sign a
 * player follow the user's order (show him, choose an end year, accept) and then read his record
 * back from the career's lists. Contract lengths count from 2021, so a length of 1 ends with that
 * year and 3 ends with 2023.
 */
#include <gtest/gtest.h>

#include "data/ui/GameLook.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <deque>

#include "data/db/Database.h"
#include "market/ContractFixtures.h"
#include "market/ui/ContractForms.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// What the contract forms ask is agreed to; what they say is kept.
struct ContractBoxes : ScriptedPrompts {
    ContractBoxes() { whenDry = Prompts::Answer::Yes; }
};

// Member order matters: career is built from dir's path. A form from open() works with dialogs and
// stored, so declare the fixture before the form and let it outlive it.
struct ContractsFixture {
    TempDir dir;
    ContractCareer career{dir.path(), {"Cats"}};
    ContractBoxes dialogs;
    // Names and queries run in parallel, entry n of one belonging to entry n of the other, so a
    // test that adds a group by hand must push to both.
    ContractGroups stored{{"ALL"}, {""}};

    ContractsFixture() {
        career.add({.name = "Eager Last", .team = "Cats", .contract = 1, .mood = 1});
        career.add({.name = "Moody Long", .team = "Cats", .contract = 3, .mood = 3});
        // His current deal ends with 2021 and the pending one covers the two years after it, 2022
        // and 2023, at its own salary.
        career.add({.name = "Signed Already",
                    .team = "Cats",
                    .contract = 1,
                    .pending = 2,
                    .pendingSalary = 300000,
                    .mood = 6});
    }
    std::unique_ptr<ContractsForm> open() {
        ContractWeek w;
        w.careerRoot = dir.path();
        w.careerFolder = career.folder;
        w.rosterFolder = career.lists;
        w.gameFolder = dir.path();
        w.teamNames = {"", "Cats", ""};
        w.userClub = "Cats";
        w.week = {SeasonPhase::Break, 2022, 2020, 22, 1};
        // Groups are read from and written to the fixture, not the form, so what one form saves is
        // there for the next one opened.
        ContractGroupStore store{[this] { return stored; }, [this](const ContractGroups& g) { stored = g; }};
        return std::make_unique<ContractsForm>(w, oleFromYmd(2021, 10, 1), false, store, dialogs);
    }
    // Rows are looked up by name because sorting moves them. A name not in column 0 gives -1, a
    // row for which item() returns null.
    static int rowOf(QTableWidget* g, const char* name) {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == name) return r;
        return -1;
    }
};

}  // namespace

TEST(ContractsForm, MoodAndLastYearColours) {
    ContractsFixture f;
    auto form = f.open();
    QTableWidget* g = form->grid();
    ASSERT_EQ(g->rowCount(), 3);
    const int eager = ContractsFixture::rowOf(g, "Eager Last");
    EXPECT_EQ(g->item(eager, 0)->background().color(), goodCell());
    EXPECT_EQ(g->item(eager, 1)->background().color(), worstCell());
    const int moody = ContractsFixture::rowOf(g, "Moody Long");
    EXPECT_EQ(g->item(moody, 0)->background().color(), QColor(255, 255, 255));
    EXPECT_NE(g->item(moody, 1)->background().color(), worstCell());
    // His contract has one year left just like Eager Last's, but with a pending deal the last-year
    // mark stays off and his name gets a colour of its own.
    const int waiting = ContractsFixture::rowOf(g, "Signed Already");
    EXPECT_EQ(g->item(waiting, 0)->background().color(), QColor(200, 205, 235));
    EXPECT_NE(g->item(waiting, 1)->background().color(), worstCell());
    // The colours are explained beside the table; key position reads as words.
    EXPECT_NE(form->findChild<QGroupBox*>("framLegend"), nullptr);
    for (int r = 0; r < g->rowCount(); ++r)
        EXPECT_TRUE(g->item(r, 8)->text() == "Yes" || g->item(r, 8)->text() == "No");
}

TEST(ContractsForm, SalariesShownAsMoneyWholeAndSortedByValue) {
    ContractsFixture f;
    f.career.add({.name = "Big Deal", .team = "Cats", .contract = 2, .salary = 1200000, .mood = 4});
    f.career.add({.name = "Small Deal",
                  .team = "Cats",
                  .contract = 2,
                  .salary = 95000,
                  .pending = 1,
                  .pendingSalary = 1150000,
                  .mood = 4});
    auto form = f.open();
    QTableWidget* g = form->grid();
    const int big = ContractsFixture::rowOf(g, "Big Deal");
    const int small = ContractsFixture::rowOf(g, "Small Deal");
    EXPECT_EQ(g->item(big, 2)->text(), "$1,200,000");
    EXPECT_EQ(g->item(small, 2)->text(), "$95,000");
    EXPECT_EQ(g->item(small, 4)->text(), "$1,150,000");
    EXPECT_EQ(g->item(big, 4)->text(), "$0");
    // The columns must be wider than the longest amount used here, or the money would be cut
    // short.
    for (const int c : {2, 4})
        EXPECT_GT(g->columnWidth(c), g->fontMetrics().horizontalAdvance("$1,200,000")) << "column " << c;
    // Largest first by value: as text "$95,000" would come first.
    g->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(g->item(0, 0)->text(), "Big Deal");
    // The fixture's three players have the default salary of $200,000 each (the finances test sees
    // $600,000 for them), so $95,000 is the smallest value here.
    EXPECT_EQ(g->item(g->rowCount() - 1, 0)->text(), "Small Deal");
    g->horizontalHeader()->sectionClicked(4);
    // Small Deal's pending $1,150,000 beats Signed Already's $300,000; the other three have $0.
    EXPECT_EQ(g->item(0, 0)->text(), "Small Deal");
    // A refill (Accept refills the shown group) keeps the sort the heading gave.
    std::vector<QString> sorted;
    for (int r = 0; r < g->rowCount(); ++r) sorted.push_back(g->item(r, 0)->text());
    // Group 0 is ALL, so the same five players come back. The three tied at $0 have to keep their
    // places too, since the whole order is compared.
    form->showGroup(0);
    for (int r = 0; r < g->rowCount(); ++r) EXPECT_EQ(g->item(r, 0)->text(), sorted[static_cast<std::size_t>(r)]) << r;
}

TEST(ContractsForm, AcceptSignsAndRefreshes) {
    ContractsFixture f;
    f.career.add({.name = "Two Left", .team = "Cats", .contract = 2, .mood = 2});
    auto form = f.open();
    EXPECT_EQ(form->baseYear(), 2021);
    auto note = [&form] { return form->findChild<QLabel*>("lblSalaryNote")->text().toStdString(); };
    form->showPlayer("Moody Long");
    EXPECT_FALSE(form->acceptButton()->isEnabled());
    EXPECT_EQ(form->newSalary()->text(), "-");
    EXPECT_NE(note().find("will not talk"), std::string::npos) << note();

    // No later year has been chosen yet, so there is no salary to offer. Accept can still be
    // pressed, but it answers with a message and leaves the stored record without a pending
    // contract.
    form->showPlayer("Two Left");  // still under contract for 2022
    ASSERT_TRUE(form->acceptButton()->isEnabled());
    EXPECT_EQ(form->newSalary()->text(), "N/A");
    EXPECT_EQ(note(), "He is signed until the end of 2022: choose a later year.");
    form->acceptContract();
    EXPECT_EQ(f.dialogs.shown.back().text, "Not a valid contract");
    EXPECT_EQ(readListPlayer(nullptr, f.career.lists, "Cats", "Two Left").pendingContract, 0);

    form->showPlayer("Eager Last");

    form->chooseEndYear(2023);
    // Turns "$1,200,000" into 1200000. A label of "-" or "N/A" would convert to 0, which the next
    // check stops. It is read before accepting, because accepting refreshes the form.
    const int salary = form->newSalary()->text().remove('$').remove(',').toInt();
    ASSERT_GT(salary, 0);
    form->acceptContract();
    const PlayerRecord p = readListPlayer(nullptr, f.career.lists, "Cats", "Eager Last");
    // The pending length counts the years after the current deal: that one ends with 2021, so an
    // end in 2023 makes 2.
    EXPECT_EQ(p.pendingContract, 2);
    EXPECT_EQ(p.pendingSalary, salary);
    EXPECT_EQ(p.mood, 6);
    QTableWidget* g = form->grid();
    const int row = ContractsFixture::rowOf(g, "Eager Last");
    EXPECT_EQ(g->item(row, 3)->text(), "2");
    // With a deal pending he loses the last-year mark, which shows that the grid was refilled
    // after the signing.
    EXPECT_NE(g->item(row, 1)->background().color(), worstCell());
    EXPECT_FALSE(form->acceptButton()->isEnabled()) << "mood 6 negotiates no more";
    EXPECT_EQ(note(), "He has signed a new contract to the end of 2023: there is nothing more to talk about.");
    EXPECT_EQ(form->finance()->item(1, 1)->text(), "4");  // 2022: Moody, Signed, Two Left, Eager
}

TEST(ContractsForm, TheStatisticsButtonOpensTheShownPlayersScreen) {
    ContractsFixture f;
    auto form = f.open();
    auto* stats = form->findChild<QPushButton*>("imgStats");
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->isHidden()) << "no screen given, no button";
    std::vector<std::string> screens;
    form->setPlayerScreen([&screens](const std::string& club, const std::string& player, QWidget*) {
        screens.push_back(club + ": " + player);
    });
    EXPECT_FALSE(stats->isHidden());
    stats->click();
    // A handler makes the button visible, but a click with no player shown must not call it. The
    // single entry expected at the end confirms that only the later click got through.
    EXPECT_TRUE(screens.empty()) << "no player shown yet";
    form->showPlayer("Eager Last");
    stats->click();
    EXPECT_EQ(screens, (std::vector<std::string>{"Cats: Eager Last"}));
}

TEST(ContractsForm, ListLimitOfThirtySix) {
    ContractsFixture f;
    // The 34 fillers, Moody Long and Signed Already make 36 players already held for 2022, so
    // Eager Last would be the 37th.
    for (int i = 0; i < 34; ++i)
        f.career.add({.name = "Filler " + std::to_string(i), .team = "Cats", .contract = 3, .mood = 4});
    auto form = f.open();
    form->showPlayer("Eager Last");
    form->chooseEndYear(2023);
    form->acceptContract();
    EXPECT_NE(f.dialogs.shown.back().text.find("re-sign limit of 36"), std::string::npos);
    EXPECT_EQ(readListPlayer(nullptr, f.career.lists, "Cats", "Eager Last").pendingContract, 0);
}

TEST(ContractsForm, GroupsAreNamesNeverRun) {
    ContractsFixture f;
    auto form = f.open();
    form->saveGroup("One", {"Eager Last"});
    form->saveGroup("Two", {"Moody Long", "Signed Already"});
    form->saveGroup("Three", {"Signed Already"});
    form->saveGroup("", {"Signed Already"});
    EXPECT_EQ(f.dialogs.shown.back().text, "Cannot save empty group or have empty group name");
    // ALL, One, Two and Three: the group with an empty name was refused although it had a player.
    ASSERT_EQ(f.stored.names.size(), 4u);
    form->removeGroup(2);
    EXPECT_EQ(f.stored.names, (std::vector<std::string>{"ALL", "One", "Three"}));
    // Removing Two moved Three down from index 3 to 2, so this index now shows Three's only
    // player.
    form->showGroup(2);
    ASSERT_EQ(form->grid()->rowCount(), 1);
    EXPECT_EQ(form->grid()->item(0, 0)->text(), "Signed Already");

    // A stored text that would do harm is only read for its names.
    f.stored.names.push_back("Bad");
    f.stored.queries.push_back("DELETE FROM Ratings; Ratings.Name='Moody Long'");
    auto again = f.open();
    // Bad is at index 3, after ALL, One and Three. Only the quoted name in its text counts, so one
    // row is shown, and the three ratings counted below show that the DELETE was not carried out.
    again->showGroup(3);
    ASSERT_EQ(again->grid()->rowCount(), 1);
    EXPECT_EQ(again->grid()->item(0, 0)->text(), "Moody Long");
    EXPECT_EQ(f.career.stats().scalar("SELECT COUNT(*) FROM Ratings").toInt(), 3);
}

TEST(FinancesForm, PayrollFreeCapAndSlots) {
    ContractsFixture f;
    FinancesSetup s{f.career.folder, f.career.lists, {"", "Cats", ""}, "Cats", 2021, oleFromYmd(2021, 10, 1), 6000000};
    FinancesForm form(s);
    ASSERT_EQ(form.players()->rowCount(), 3);
    EXPECT_EQ(form.finance()->item(0, 1)->text(), "3");
    EXPECT_EQ(form.finance()->item(0, 2)->text(), "$600,000");
    EXPECT_EQ(form.finance()->item(0, 3)->text(), "$6,000,000") << "the cap beside what is committed";
    EXPECT_EQ(form.finance()->item(0, 4)->text(), "$131,707");  // 5,400,000 / 41
    // Signed Already: salary in 2021, pending salary 2022..2023, then nothing.
    form.showSlots(2022);
    // Starts false so that the check also fails when he is missing from the 2022 slots, not just
    // when his salary is wrong.
    bool pendingShown = false;
    for (int r = 0; r < form.slotGrid()->rowCount(); ++r)
        if (form.slotGrid()->item(r, 0)->text() == "Signed Already")
            pendingShown = form.slotGrid()->item(r, 1)->text() == "$300,000";
    EXPECT_TRUE(pendingShown);
    form.showSlots(2024);
    for (int r = 0; r < form.slotGrid()->rowCount(); ++r)
        EXPECT_NE(form.slotGrid()->item(r, 0)->text(), "Signed Already");
}

// Between the year's turn and the contracts' roll-over the contracts still
// count from the season just played; the finances show the career's season
// and on, with only the players signed for each.
TEST(FinancesForm, SeasonsStartAtTheCareersYearBeforeTheRollOver) {
    ContractsFixture f;
    // The last value sets the career's season to 2022 while contracts still count from 2021, so
    // the first row shown is the second year of each contract.
    FinancesSetup s{
        f.career.folder, f.career.lists, {"", "Cats", ""}, "Cats", 2021, oleFromYmd(2021, 10, 1), 6000000, 2022};
    FinancesForm form(s);
    QTableWidget* g = form.finance();
    ASSERT_EQ(g->rowCount(), 6);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(g->item(r, 0)->text().toInt(), 2022 + r);
    // 2022: Moody Long (to 2023) and Signed Already's pending contract; Eager Last's ended with 2021.
    const std::vector<std::pair<int, QString>> signedFor = {{0, "2"}, {1, "2"}, {2, "0"}};
    for (const auto& [row, count] : signedFor) EXPECT_EQ(g->item(row, 1)->text(), count) << 2022 + row;
    // Moody Long's $200,000 plus Signed Already's pending $300,000; his current salary would give
    // $400,000 instead.
    EXPECT_EQ(g->item(0, 2)->text(), "$500,000");
    auto* years = form.findChild<QComboBox*>("cmbYear");
    EXPECT_EQ(years->itemText(0), "2022");
    EXPECT_EQ(years->itemText(years->count() - 1), "2027");
    // No year is picked first: the slots open on the career's season.
    for (int r = 0; r < form.slotGrid()->rowCount(); ++r)
        EXPECT_NE(form.slotGrid()->item(r, 0)->text(), "Eager Last") << "the slots of 2022";
}

TEST(ResignSummaryForm, EmptyWeekAndClubOrder) {
    ResignSummaryForm empty({});
    // An empty week still has one row, which holds the message, so the cell must exist before its
    // text and font are read.
    ASSERT_NE(empty.grid()->item(0, 0), nullptr);
    EXPECT_EQ(empty.grid()->item(0, 0)->text(), "No Players Resigned this Round");
    // Said as the game's other empty grids say it: in italics, no heading bar.
    EXPECT_TRUE(empty.grid()->item(0, 0)->font().italic());
    EXPECT_TRUE(empty.grid()->horizontalHeader()->isHidden());
    // Each entry gives the player before the club, while the grid puts the club first. Bombers is
    // passed first but must come last, as "Bl" sorts before "Bo".
    ResignSummaryForm form({{"B1", "Bombers", "x"}, {"A1", "Blues", "y"}, {"A2", "Blues", "z"}});
    QTableWidget* g = form.grid();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->item(0, 0)->text() + g->item(0, 1)->text(), "BluesA1");
    EXPECT_EQ(g->item(1, 0)->text() + g->item(1, 1)->text(), "BluesA2");
    EXPECT_EQ(g->item(2, 0)->text() + g->item(2, 1)->text(), "BombersB1");
}
