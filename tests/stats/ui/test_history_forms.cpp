// The application object comes from test_stats_forms.cpp's environment.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>

#include "stats/HistoryFixture.h"
#include "stats/StatsFormSupport.h"
#include "stats/ui/FocusForm.h"
#include "stats/ui/HistoryForms.h"
#include "stats/ui/ImageButton.h"
#include "stats/ui/PlayersForm.h"
#include "stats/ui/StatsGrid.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::HistoryFixture;
using quendara::test::ScriptedPrompts;
using quendara::test::shoot;
using quendara::test::StatsFixture;

namespace {

// The apostrophe would break a statement that had the name pasted into its text, so each form that
// handles this player also checks that names are bound.
const std::string kSam = "Sam O'Brien";

// Gives the history screens a few rows each: ten current Cats players, one real season, one
// archived season and two results. The forms send what they would tell the user to messages, so a
// test can count and read the texts.
class HistoryFormsTest : public ::testing::Test {
protected:
    HistoryFormsTest() {
        // All ten have 18 games, and kicks run from 400 for Sam to 409 for Cat 9, so the kicks
        // alone tell which player is shown.
        for (int i = 0; i < 10; ++i)
            StatsFixture::addTotals(f.current(), "Cats", i == 0 ? kSam : "Cat " + std::to_string(i), 18, 400 + i);
        // Sam is the one player given ratings; a card for another has no position to show.
        StatsFixture::addRatings(f.current(), "Ratings", "Cats", kSam, 70, 75);
        StatsFixture::addRealSeason(f.careerStats(), 2003, "Cats", "Old Timer", 20, 300);
        StatsFixture::addTotals(f.archive(2021), "Cats", kSam, 4, 40);
        // Over these two games the home sides score 80 + 100 = 180, and the Cats 80 + 60 = 140.
        // The season screen's score labels are checked against these sums.
        HistoryFixture::addResult(f.league(0), "Season", 1, "Cats", 80, "Swans", 70);
        HistoryFixture::addResult(f.league(0), "Season", 2, "Swans", 100, "Cats", 60);
    }
    // Reads a label anywhere below the widget by its object name. A label that does not exist
    // gives a marker text, so the comparison fails with a message instead of following a null
    // pointer.
    std::string label(QWidget& w, const QString& name) {
        auto* l = w.findChild<QLabel*>(name);
        return l ? l->text().toStdString() : "<none>";
    }

    HistoryFixture f;
    BrowserOptions options;
    ScriptedPrompts messages;
};

}  // namespace

TEST_F(HistoryFormsTest, FocusCardsTakeTheLowestFreePlaceAndRefuseATenth) {
    FocusForm form(f.career2023(), options, messages);
    EXPECT_EQ(form.seasonList()->currentText(), "Current");
    EXPECT_EQ(form.clubList()->currentText(), "Blues");
    form.chooseClub("Cats");
    ASSERT_EQ(form.playerList()->count(), 10);
    EXPECT_EQ(form.playerList()->currentText().toStdString(), kSam);

    // Nine cards fill the places 0 to 8 without a message; the add after the loop is the tenth.
    for (int i = 0; i < 9; ++i) {
        form.choosePlayer(form.playerList()->itemText(i));
        form.add();
    }
    EXPECT_TRUE(messages.said().empty());
    form.add();
    EXPECT_EQ(messages.said(), std::vector<std::string>{"Too many players on screen, remove one first"});
    shoot(form, "Form56_nine");

    // Closing card 3 leaves a gap in the middle. The next add must fill that gap, as there is no
    // place after the last card.
    form.closeCard(3);
    EXPECT_FALSE(form.card(3)->isVisibleTo(&form));
    form.choosePlayer("Cat 9");
    form.add();
    EXPECT_EQ(messages.said().size(), 1u);
    EXPECT_TRUE(form.used(3));
    EXPECT_EQ(form.card(3)->name, "Cat 9");
    EXPECT_EQ(form.card(3)->lblname->text(), "Cat 9");
    // The games and kicks are those of Cat 9, 18 and 409, which shows that the statistics were
    // loaded again along with the name.
    EXPECT_EQ(label(form, "lblcgames_3"), "18");
    EXPECT_EQ(label(form, "lblckicks_3"), "409");
    EXPECT_EQ(label(form, "lblpos1_3"), "N/A") << "the reused card does not show its earlier player";
}

// From the main menu the focus offers the real seasons, which ship empty:
// an empty list says why, where the cards stand and when Add is pressed.
TEST_F(HistoryFormsTest, FocusSaysWhyAnEmptySeasonListsNoOne) {
    FocusForm form(f.menu(), options, messages);
    // The fixture has no rows for 2019, so the player list is empty whichever club is chosen.
    form.chooseSeason("2019");
    ASSERT_EQ(form.playerList()->count(), 0);
    const std::string why = label(form, "lblChoose");
    EXPECT_NE(why.find("No players are listed for"), std::string::npos) << why;
    EXPECT_NE(why.find("careerStats.mdb"), std::string::npos) << why;
    form.add();
    ASSERT_EQ(messages.said().size(), 1u);
    // The message is the same text as the label, so the two cannot drift apart unnoticed. No card
    // is opened for the missing player.
    EXPECT_EQ(messages.said()[0], why);
    EXPECT_FALSE(form.used(0));
    shoot(form, "Form56_empty");
    // A season that lists players says what to do instead.
    form.chooseSeason("2003");
    form.chooseClub("Cats");
    ASSERT_GT(form.playerList()->count(), 0);
    // rfind with position 0 can match only at the start of the text, so this checks the prefix and
    // leaves the rest of the wording free.
    EXPECT_EQ(label(form, "lblChoose").rfind("Choose a season", 0), 0u);
}

// Each caption of the card's Player Info stands a space's width or more
// from its value ("Secondary Pos: F", not "Secondary Pos:F").
TEST_F(HistoryFormsTest, FocusCardCaptionsStandApartFromTheirValues) {
    FocusForm form(f.career2023(), options, messages);
    // Positions are real only once the form has a size, is shown and has handled its events;
    // measured earlier, the labels would not be laid out yet.
    form.resize(1280, 720);
    form.chooseClub("Cats");
    ASSERT_EQ(form.addPlayer(kSam, 0), 0);
    form.show();
    QCoreApplication::processEvents();
    const QWidget* page = form.findChild<QWidget*>("frmplayerinfo_0");
    ASSERT_NE(page, nullptr);
    int pairs = 0;
    for (const char* value : {"lblpos1_0", "lblpos2_0", "lblpos3_0", "lblkeypos_0", "lblcontractSum_0"}) {
        const auto* shown = page->findChild<QLabel*>(value);
        ASSERT_NE(shown, nullptr) << value;
        // Both labels are mapped to the page, because their own positions are relative to parents
        // that may differ. The middle of the value's height serves to find the caption on the same
        // line.
        const QPoint at = shown->mapTo(page, QPoint(0, shown->height() / 2));
        for (const QLabel* caption : page->findChildren<QLabel*>()) {
            const QRect c(caption->mapTo(page, QPoint(0, 0)), caption->size());
            // A caption is another label whose text ends in a colon and whose height spans the
            // value's middle. The point tested takes the caption's own x, so only the vertical
            // position decides.
            if (caption == shown || !caption->text().endsWith(':') || !c.contains(QPoint(c.x(), at.y()))) continue;
            ++pairs;
            // The end of the text is measured, not the edge of the label, which can be wider than
            // its text. With text ending at 90 and a space 4 wide, the value must start at 94 or
            // later.
            const int textEnd = c.x() + caption->fontMetrics().horizontalAdvance(caption->text());
            EXPECT_GE(at.x() - textEnd, caption->fontMetrics().horizontalAdvance(' '))
                << caption->text().toStdString() << " touches " << shown->text().toStdString();
        }
    }
    // Without this count the test would pass if no caption were matched at all.
    EXPECT_EQ(pairs, 5);
}

TEST_F(HistoryFormsTest, FocusCardPagesStatisticsAndGameButton) {
    FocusForm form(f.career2023(), options, messages);
    form.resize(1280, 720);
    form.chooseClub("Cats");
    // A name with an apostrophe goes through the lists, the card and its queries.
    ASSERT_EQ(form.addPlayer(kSam, 0), 0);
    FocusCard* c = form.card(0);
    EXPECT_EQ(c->cmbseason2->currentText(), "All") << "a player added from Current";
    EXPECT_EQ(label(form, "lblcgames_0"), "22");  // 18 now and 4 in 2021
    // 400 kicks now and 40 in 2021.
    EXPECT_EQ(label(form, "lblckicks_0"), "440");
    EXPECT_EQ(label(form, "lblkeypos_0"), "No");
    EXPECT_EQ(c->flexRatings->item(0, 1)->text(), "75");

    // Passing true switches to averages, false back to totals: 440 kicks in 22 games read 20.0.
    form.showTotals(0, true);
    EXPECT_EQ(label(form, "lblckicks_0"), "20.0");
    form.showTotals(0, true);  // already down: nothing happens
    EXPECT_TRUE(c->averages());
    form.chooseCardSeason(0, "Current");
    // The card stays on averages when its season changes: 400 kicks in 18 games give 22.2.
    EXPECT_EQ(label(form, "lblckicks_0"), "22.2");
    form.showTotals(0, false);
    EXPECT_EQ(label(form, "lblckicks_0"), "400");

    // "<" from Player Info goes to Career Stats, ">" to Ratings.
    EXPECT_EQ(c->page(), FocusCard::Info);
    // The flag is the direction, false for "<" and true for ">". Two steps back and two forward
    // return to Player Info.
    form.turnPage(0, false);
    EXPECT_EQ(c->page(), FocusCard::Career);
    shoot(*c, "Form56_career");
    form.turnPage(0, false);
    EXPECT_EQ(c->page(), FocusCard::Ratings);
    shoot(*c, "Form56_ratings");
    form.turnPage(0, true);
    EXPECT_EQ(c->page(), FocusCard::Career);
    form.turnPage(0, true);
    EXPECT_EQ(c->page(), FocusCard::Info);

    // Dragged by its name, the whole card moves.
    const QPoint before = c->pos();
    // The signal is emitted by hand, so no mouse events are needed; the point is the distance
    // moved, not a new position.
    emit c->lblname->dragged(QPoint(30, 12));
    EXPECT_EQ(c->pos(), before + QPoint(30, 12));

    std::vector<std::string> opened;
    // The form leaves opening the player's games to this callback, which here only records the
    // club, season and name it is given. The current season is passed on as 0.
    form.openPlayer = [&](const std::string& club, int season, const std::string& player) {
        opened = {club, std::to_string(season), player};
    };
    form.openGame(0);
    EXPECT_EQ(opened, (std::vector<std::string>{"Cats", "0", kSam}));

    form.chooseSeason("2003");
    form.chooseClub("Cats");
    EXPECT_EQ(form.playerList()->currentText(), "Old Timer");
    // The second card takes place 1 and stands on the season it was added from, not on "All" as
    // the card from Current does.
    ASSERT_EQ(form.addPlayer("Old Timer", 2003), 1);
    EXPECT_EQ(form.card(1)->cmbseason2->currentText(), "2003");
    EXPECT_EQ(label(form, "lblckicks_1"), "300");
    EXPECT_EQ(label(form, "lblheight_1"), "N/A") << "real seasons carry no particulars";
    EXPECT_TRUE(messages.said().empty());
    shoot(form, "Form56");
}

TEST_F(HistoryFormsTest, PlayersTableOpensTheFocusScreenAndBack) {
    // Created with new and never deleted here, because going back from the focus screen disposes
    // of the browser.
    auto* players = new PlayersForm(f.career2023(), options, messages);
    FocusForm* focus = players->openFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->isVisible());
    // The tab reads as the screen's own name on both screens.
    for (QWidget* form : {static_cast<QWidget*>(players), static_cast<QWidget*>(focus)}) {
        const auto* tab = form->findChild<QAbstractButton*>("imgplayersFocus");
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->text(), "Player Focus") << form->objectName().toStdString();
    }
    EXPECT_EQ(players->openFocus(), focus) << "one focus screen, kept with its cards";
    // A QPointer turns null when its object is destroyed, so it can be tested after the plain
    // pointer has become invalid.
    QPointer<PlayersForm> alive(players);
    focus->back();
    // Deletion is only posted, and no event loop runs here to carry it out, so the deferred
    // deletes are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "back closes the browser";
}

TEST_F(HistoryFormsTest, SeasonDataOpensOnTheResultsAndReportsAMissingArchive) {
    SeasonDataForm form(f.career2023(), messages);
    form.seasonBox("");
    EXPECT_EQ(form.seasonList()->currentText(), "CURRENT");
    EXPECT_EQ(form.seasonList()->count(), 4);
    EXPECT_EQ(form.dataList()->currentText(), "Game Results");
    EXPECT_EQ(form.clubList()->currentText(), "ALL");
    EXPECT_EQ(form.typeList()->currentText(), "ALL");
    ASSERT_EQ(form.grid()->table().rows.size(), 2u);
    EXPECT_EQ(form.grid()->table().headings[5], "TF");
    EXPECT_EQ(form.scoreHeadings()[0]->text(), "Home");
    EXPECT_EQ(form.scoreLabels()[0]->text(), "180");
    EXPECT_TRUE(form.scoresFrame()->isVisibleTo(&form));

    // With a club chosen the headings change from home and away to that club's view, and the total
    // covers its two games wherever they were played.
    form.choose(form.clubList(), "Cats");
    EXPECT_EQ(form.scoreHeadings()[0]->text(), "For");
    EXPECT_EQ(form.scoreLabels()[0]->text(), "140");
    EXPECT_EQ(form.scoreLabels()[3]->text(), "60") << "low For";

    // Headings sort ascending first, then back.
    form.grid()->clickHeading(1);
    EXPECT_EQ(form.grid()->table().rows[0][1].text, "1");
    form.grid()->clickHeading(1);
    EXPECT_EQ(form.grid()->table().rows[0][1].text, "2");

    form.chooseQuarter(-1);
    EXPECT_EQ(form.grid()->table().headings.size(), 34u);
    form.choose(form.dataList(), "Crowds");
    // The two results carry no crowds, so this category is empty; its own frame still replaces the
    // scores frame and reads 0.
    EXPECT_EQ(form.grid()->noteText(), "No records found");
    EXPECT_TRUE(form.crowdFrame()->isVisibleTo(&form));
    EXPECT_FALSE(form.scoresFrame()->isVisibleTo(&form));
    EXPECT_EQ(form.crowdLabels()[0]->text(), "0");
    form.choose(form.dataList(), "Current Injuries");
    EXPECT_TRUE(form.injuryNote()->isVisibleTo(&form));
    form.choose(form.dataList(), "Media Votes");
    form.choose(form.typeList(), "Pre");
    EXPECT_EQ(messages.said(), std::vector<std::string>{"No votes in the pre-season"});

    // The archive is removed while another season is on screen, so the loss shows only when 2021
    // is chosen.
    std::filesystem::remove(f.league(2021));
    form.choose(form.dataList(), "Game Results");
    form.choose(form.seasonList(), "2021");
    ASSERT_EQ(messages.said().size(), 2u);
    EXPECT_NE(messages.said()[1].find("2021Data.mdb"), std::string::npos);
    // The old rows are gone and the grid says why.
    EXPECT_TRUE(form.grid()->table().rows.empty());
    EXPECT_FALSE(form.grid()->noteText().isEmpty());
    // Asking for a missing season must not create its file: an empty database left behind would
    // hide the loss the next time.
    EXPECT_FALSE(std::filesystem::exists(f.league(2021)));
    // A season that can be read brings the grid back after the failure.
    form.choose(form.seasonList(), "2020");
    EXPECT_TRUE(form.grid()->isVisibleTo(&form));
    form.resize(1280, 720);
    shoot(form, "Form69");
}

TEST_F(HistoryFormsTest, LeadersOpenOnGoalsAndSortLowestFirst) {
    {
        Database db(f.current());
        // Goals become 0 for Sam up to 9 for Cat 9, so the first row tells the direction of the
        // sort. The scope closes the database before the form reads it.
        db.exec("UPDATE AllPlayerStats SET goals = kicks - 400");
    }
    LeadersForm form(f.career2023(), messages);
    form.seasonBox("");
    EXPECT_EQ(form.typeList()->currentText(), "Player Totals");
    EXPECT_EQ(form.amountList()->currentText(), "50");
    EXPECT_EQ(form.dataList()->currentText(), "Goals");
    // The amount is an upper limit: 50 are asked for and the ten players there are get listed.
    ASSERT_EQ(form.grid()->table().rows.size(), 10u);
    EXPECT_EQ(form.grid()->table().rows[0][2].text, "9");
    // The list opens with the highest first, so the first click has to turn it round to ascending.
    form.grid()->clickHeading(2);
    EXPECT_EQ(form.grid()->table().rows[0][2].text, "0");
    form.grid()->clickHeading(2);
    EXPECT_EQ(form.grid()->table().rows[0][2].text, "9");

    form.choose(form.typeList(), "Player Averages");
    form.choose(form.dataList(), "Vorlane Odds");
    // The refusal is told once and also stands in the grid, whose old rows go. The next choice of
    // a category that has averages must clear it.
    EXPECT_EQ(messages.said(), std::vector<std::string>{"Can't get an average for Vorlane Odds"});
    EXPECT_TRUE(form.grid()->table().rows.empty());
    EXPECT_EQ(form.grid()->noteText(), "Can't get an average for Vorlane Odds");
    form.choose(form.dataList(), "Goals");
    EXPECT_TRUE(form.grid()->isVisibleTo(&form));
    // 9 goals in 18 games, with two decimals.
    EXPECT_EQ(form.grid()->table().rows[0][2].text, "0.50");
    shoot(form, "Form71");
}

TEST_F(HistoryFormsTest, BestOpensOnGoals) {
    {
        Database db(f.league(0));
        // Players who share a best are stored in one field, separated by a bar; the grid shows
        // them separated by a comma and a space.
        db.exec("INSERT INTO best (Type, Rnd, mostGoals, mostGoalsVal) VALUES ('Season', 1, ?, 6)", {kSam + "|Cat 1"});
    }
    BestForm form(f.career2023(), messages);
    form.seasonBox("");
    EXPECT_EQ(form.dataList()->currentText(), "Goals");
    ASSERT_EQ(form.grid()->table().rows.size(), 1u);
    EXPECT_EQ(form.grid()->table().rows[0][2].text, kSam + ", Cat 1");
    form.choose(form.seasonList(), "2022");
    // A season that is there but holds no bests gives an empty table and no message.
    EXPECT_TRUE(form.grid()->table().rows.empty());
    EXPECT_TRUE(messages.said().empty());
    shoot(form, "frmBest");
}
