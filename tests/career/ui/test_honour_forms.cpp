// The tribunal, club champion and congratulations screens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "career/TribunalFixtures.h"
#include "career/season/ui/ClubChampionForm.h"
#include "career/season/ui/CongratulationsForm.h"
#include "career/week/ui/TribunalForm.h"
#include "support/ScriptedPrompts.h"

using namespace quendara;

namespace {

// findChild returns null when no child has both this name and this class. EXPECT_NE only records
// the failure and lets the test run on, so a caller that uses the null pointer crashes straight
// after the message. The default QWidget is enough for visible and enabled checks; clicks and item
// lists need the real class.
template <class W = QWidget>
W* child(QWidget* form, const char* name) {
    W* w = form->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Works for a QLabel only: a widget of another class under the same name is not found, and the
// null pointer is then used.
QString text(QWidget* form, const char* name) { return child<QLabel>(form, name)->text(); }

TEST(TribunalForm, AQuietRoundShowsOnlyItsHeadingAndMayClose) {
    test::TribunalCareer c;
    c.state.currentRound = 10;  // round 9: no charges
    TribunalHearing hearing(c.ctx, hearingRound(c.state));
    TribunalForm form(hearing);
    // The form has to be shown before the checks below. In Qt a child of a window that is not
    // shown is never visible, so the heading would fail and the hidden widgets would pass without
    // proving anything.
    form.show();
    EXPECT_EQ(form.windowTitle(), "Tribunal Headquarters");
    EXPECT_TRUE(child(&form, "lblheading_0")->isVisible());
    for (const char* hidden : {"Label1", "lstCharges", "lstVerdicts", "Command1"})
        EXPECT_FALSE(child(&form, hidden)->isVisible()) << hidden;
    EXPECT_TRUE(child(&form, "Command2")->isEnabled());
    EXPECT_TRUE(form.canClose());
}

TEST(TribunalForm, BackWaitsForTheVerdicts) {
    test::TribunalCareer c;
    c.settings.tribunalGuiltyChance = 10;
    // The scripted draws replace the random ones, so the verdicts are fixed: two weeks for the
    // first player charged and four for the second. Changing the number or the order of the draws
    // can change the texts expected below.
    c.random = Random::scripted({test::drawOf(1), test::drawOf(1), test::drawOf(9), test::drawOf(10)});
    TribunalHearing hearing(c.ctx, hearingRound(c.state));
    std::vector<QString> messages;
    test::ScriptedPrompts prompts;
    prompts.onShow = [&](QWidget*, const test::ScriptedPrompts::Shown& box) {
        EXPECT_EQ(box.icon, Prompts::Icon::Information);
        messages.push_back(QString::fromStdString(box.title + ": " + box.text));
    };
    TribunalForm form(hearing, nullptr, prompts);
    form.show();
    auto* charges = child<QListWidget>(&form, "lstCharges");
    ASSERT_EQ(charges->count(), 2);
    EXPECT_EQ(charges->item(0)->text(), "Cats: Sam O'Brien striking");
    EXPECT_FALSE(child(&form, "lblheading_0")->isVisible());
    EXPECT_FALSE(child(&form, "Command2")->isEnabled());

    // Two ways out are tried, closing the window and rejecting the dialog. Both must leave the
    // form open, and each must add one message, which makes the two counted below.
    form.close();
    EXPECT_TRUE(form.isVisible());
    form.reject();  // Esc
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Tribunal Headquarters: You have yet to process this weeks tribunal results!");

    // The verdicts' room is there before they come: hearing them does not
    // widen the window.
    auto* verdicts = child<QListWidget>(&form, "lstVerdicts");
    // Lets waiting layout work finish, so that the width and size noted here are settled ones. The
    // same call after the click gives the form its chance to grow before the two are compared.
    QApplication::processEvents();
    const int room = verdicts->minimumWidth();
    const QSize size = form.size();
    child<QPushButton>(&form, "Command1")->click();
    QApplication::processEvents();
    EXPECT_EQ(verdicts->minimumWidth(), room);
    EXPECT_EQ(form.size(), size);
    // The verdicts stand in the order of the charges, one line for each player charged.
    ASSERT_EQ(verdicts->count(), 2);
    EXPECT_EQ(verdicts->item(0)->text(), "Sam O'Brien - GUILTY, out 2 weeks");
    EXPECT_EQ(verdicts->item(1)->text(), QString::fromStdString(c.second) + " - GUILTY, out 4 weeks");
    EXPECT_FALSE(child(&form, "Command1")->isEnabled());
    child<QPushButton>(&form, "Command2")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(c.results()[0], "2 Guilty 2");
}

// A club of three whose count runs over a short season.
struct Count {
    ClubChampionCount count;
    // One entry for each call of the form's champion callback, so its size tells how many times a
    // champion was handed over.
    std::vector<ChampionRanking> crowned;
    std::vector<QString> messages;
    // The lambda runs at once to fill the member and its handler keeps this pointer. A copied or
    // moved Count would go on adding messages to the old object, so use a Count where it was made.
    test::ScriptedPrompts prompts = [this] {
        test::ScriptedPrompts p;
        p.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) {
            EXPECT_EQ(box.icon, Prompts::Icon::Information);
            messages.push_back(QString::fromStdString(box.title + ": " + box.text));
        };
        return p;
    }();

    static ClubChampionCount make(int seasonLength) {
        TeamListFile list = newTeamList();
        for (const char* n : {"Al A", "Bo B", "Cy C"}) {
            PlayerRecord p;
            p.name = n;
            list.players.push_back(p);
        }
        ClubRecord club;
        // The first index is the place and the second the round, both from 0. Bo B is first in
        // round 1, worth 8, and eighth in round 2, worth 1, so he ends on 9. Cy C is second in
        // round 1, and Al A has no votes at all.
        club.bfVotes[0][0] = "Bo B";
        club.bfVotes[7][1] = "Bo B";
        club.bfVotes[1][0] = "Cy C";
        return ClubChampionCount(list, club, seasonLength);
    }
    explicit Count(int seasonLength) : count(make(seasonLength)) {}
    // The form's callback points back to this Count, so the Count must outlive the form it gives
    // out.
    std::unique_ptr<ClubChampionForm> form() {
        return std::make_unique<ClubChampionForm>(
            count, [this](const ChampionRanking& r) { crowned.push_back(r); }, nullptr, prompts);
    }
};

TEST(ClubChampionForm, CountsRoundByRoundAndClosesOnlyOnceTheChampionIsNamed) {
    Count c(12);
    auto form = c.form();
    form->show();
    EXPECT_EQ(form->windowTitle(), "Club Champion");
    QTableWidget* table = form->table();
    // One column for the name, twelve for the rounds and one for the total: 1 + 12 + 1 = 14, with
    // the total in column 13.
    ASSERT_EQ(table->columnCount(), 14);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Player");
    EXPECT_EQ(table->horizontalHeaderItem(13)->text(), "T");
    // Round 1 is already counted when the form opens; nextGame is for the rounds after it.
    EXPECT_EQ(text(form.get(), "lblRoundNumber"), "Round Number 1");
    EXPECT_EQ(text(form.get(), "lblbf_0"), "Bo B");
    EXPECT_EQ(text(form.get(), "lblscore_0"), "8");
    EXPECT_EQ(table->item(0, 0)->text(), "Bo B");

    form->close();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(c.messages.size(), 1u);

    form->nextGame();
    EXPECT_EQ(text(form.get(), "lblbf_7"), "Bo B");
    // The score beside a name is the running total, 8 + 1 = 9, not the single vote won in this
    // round. The table keeps the two rounds apart in columns 1 and 2.
    EXPECT_EQ(text(form.get(), "lblscore_7"), "9");
    EXPECT_EQ(text(form.get(), "lblbf_0"), "");
    EXPECT_EQ(table->item(0, 1)->text(), "8");
    EXPECT_EQ(table->item(0, 2)->text(), "1");
    EXPECT_EQ(table->item(0, 13)->text(), "9");
    // A click on a heading sorts that column, lowest first, then the other way.
    table->horizontalHeader()->sectionClicked(13);
    // Al A, without a vote, is the lowest total and comes first. The signal is called directly, in
    // place of a mouse click on the heading.
    EXPECT_EQ(table->item(0, 0)->text(), "Al A");
    table->horizontalHeader()->sectionClicked(13);
    EXPECT_EQ(table->item(0, 0)->text(), "Bo B");

    // Opening the form counted round 1 and the call above round 2, so these ten calls end on round
    // 12. Reaching the last round does not yet name the champion; that takes one more call.
    for (int r = 3; r <= 12; ++r) form->nextGame();
    EXPECT_EQ(text(form.get(), "lblRoundNumber"), "Round Number 12");
    EXPECT_TRUE(c.crowned.empty());
    EXPECT_FALSE(child(form.get(), "frmClub")->isVisible());
    form->nextGame();  // past the last round
    EXPECT_EQ(c.messages.back(), "Club Champion: That was the last round");
    ASSERT_EQ(c.crowned.size(), 1u);
    EXPECT_EQ(c.crowned[0][0].first, "Bo B");
    EXPECT_EQ(text(form.get(), "lblChamp"), "Bo B");
    EXPECT_TRUE(child(form.get(), "frmClub")->isVisible());
    EXPECT_FALSE(child(form.get(), "cmdNext")->isEnabled());
    // Calling the method goes past the disabled button, so the form itself has to keep the
    // champion from being stored twice.
    form->nextGame();  // stored once
    EXPECT_EQ(c.crowned.size(), 1u);
    form->close();
    EXPECT_FALSE(form->isVisible());
}

TEST(ClubChampionForm, OneClickRunsTheRestOfTheCountToTheChampion) {
    Count c(12);
    auto form = c.form();
    form->show();
    // One round is counted by hand first, so the button takes over in the middle of a count and
    // must still reach the full total of 9.
    form->nextGame();
    auto* rest = child<QPushButton>(form.get(), "cmdRunRest");
    ASSERT_TRUE(rest->isEnabled());
    rest->click();
    EXPECT_TRUE(c.messages.empty()) << "no box to click through";
    ASSERT_EQ(c.crowned.size(), 1u);
    EXPECT_EQ(c.crowned[0][0].first, "Bo B");
    EXPECT_EQ(text(form.get(), "lblRoundNumber"), "Round Number 12");
    EXPECT_EQ(text(form.get(), "lblChamp"), "Bo B");
    EXPECT_EQ(text(form.get(), "Label3"), "for being your club's champion player");
    EXPECT_EQ(form->table()->item(0, 13)->text(), "9") << "the table holds every round";
    EXPECT_FALSE(rest->isEnabled());
    EXPECT_FALSE(child(form.get(), "cmdNext")->isEnabled());
    // A click on a disabled button does nothing in Qt, so the champion is still stored once.
    rest->click();
    EXPECT_EQ(c.crowned.size(), 1u);
    form->close();
    EXPECT_FALSE(form->isVisible());
}

TEST(CongratulationsForm, PremiersShowTheMedalTheCupDoesNot) {
    CongratulationsForm form;
    // The scores are passed as text and must appear exactly as given.
    form.loadPremierData("Cats", "13.4 (82)", "Sam O'Brien", "Swans", "10.4 (64)", 2021, "Cats");
    form.show();
    EXPECT_EQ(form.windowTitle(), "Congratulations...");
    EXPECT_EQ(text(&form, "lblheading_0"), "are the 2021 Premier!");
    EXPECT_EQ(text(&form, "lblWinnerTeam"), "Cats");
    EXPECT_EQ(text(&form, "lblWinnerTeam2"), "Cats");
    EXPECT_EQ(text(&form, "lblLoser"), "Swans");
    EXPECT_EQ(text(&form, "lblWinnerScore"), "13.4 (82)");
    EXPECT_EQ(text(&form, "lblLoserScore"), "10.4 (64)");
    EXPECT_EQ(text(&form, "lblTellvane"), "Sam O'Brien");
    for (const char* medal : {"lblTellvane", "lblTellvaneTeam", "lblheading_1"})
        EXPECT_TRUE(child(&form, medal)->isVisible()) << medal;

    // The same form is loaded a second time, after the medal labels were on show, so this proves
    // that the pre-season load hides them again and does not merely leave them out.
    form.loadPreseasonData("Swans", "9-9-63", "Crows", "8-8-56", 2022);
    EXPECT_EQ(text(&form, "lblheading_0"), "are the 2022 Pre-season champion!");
    EXPECT_EQ(text(&form, "lblWinnerTeam"), "Swans");
    for (const char* medal : {"lblTellvane", "lblTellvaneTeam", "lblheading_1"})
        EXPECT_FALSE(child(&form, medal)->isVisible()) << medal;
}

}  // namespace
