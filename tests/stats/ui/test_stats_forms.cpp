/*
 * Opens the statistics windows as real Qt widgets on small databases filled in the fixture's
 * constructor, presses their controls, and compares the headings, cells and messages that result.
 * A form is built on one of two sources, the career or the menu, and shares the test's options and
 * message recorder, so a test can see what the form wrote to either. Player and club names and
 * figures are chosen so that a cell shows which database it came from. Deferred deletes and layout
 * need events to be run by hand, since the tests enter no event loop of their own.
 */
#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <memory>

#include "stats/Abbreviations.h"
#include "stats/StatsFixture.h"
#include "stats/StatsFormSupport.h"
#include "stats/ui/AbbreviationForm.h"
#include "stats/ui/ImageButton.h"
#include "stats/ui/PlayerGamesForm.h"
#include "stats/ui/PlayersForm.h"
#include "stats/ui/StatsBrowser.h"
#include "stats/ui/StatsGrid.h"
#include "support/QtTestApp.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::ScriptedPrompts;
using quendara::test::shoot;
using quendara::test::StatsFixture;

namespace {

// Initialising this pointer is what registers the environment before the tests run. GoogleTest
// takes ownership of it, so nothing here deletes it.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new quendara::test::QtAppEnvironment("test_stats_ui"));

// The apostrophe is deliberate test data: SQL that pasted the name in without quoting it would end
// the string early and fail.
const std::string kSam = "Sam O'Brien";

// GoogleTest builds a new one for each test, so rows added or files removed by one test do not
// reach the next. The forms are locals of the test bodies and so are destroyed before these
// members, which they go on using.
class StatsFormsTest : public ::testing::Test {
protected:
    StatsFormsTest() {
        // Two games and 25 must agree with the two games added for him below, 10 + 15; the average
        // of 12.5 checked later comes from them.
        StatsFixture::addTotals(f.current(), "Cats", kSam, 2, 25);
        // With the next line this gives 9 and 10, a pair that sorts the wrong way round if the
        // figures are compared as text.
        StatsFixture::addTotals(f.current(), "Swans", "Al Nine", 3, 9);
        StatsFixture::addTotals(f.current(), "Swans", "Al Ten", 3, 10);
        StatsFixture::addGames(
            f.current(), kSam,
            {{"Season", "Cats", 2022, 1, "Swans", 80, 10}, {"Finals", "Cats", 2022, 2, "Swans", 80, 15}});
        // A second season for the same player, in its own archive file, lets tests tell whether
        // earlier years were read.
        StatsFixture::addTotals(f.archive(2021), "Cats", kSam, 1, 6);
        StatsFixture::addGames(f.archive(2021), kSam, {{"Season", "Cats", 2021, 4, "Swans", 75, 6}});
        StatsFixture::addRatings(f.current(), "Ratings", "Cats", kSam, 70, 75);
        // He has ratings but no totals or games, so a screen can find him through Ratings alone.
        StatsFixture::addRatings(f.current(), "Ratings", "Extras", "Free Agent", 50, 50);
        // This name is only in the roster list, so seeing it proves that the table was read from
        // there and not from the career.
        StatsFixture::addRatings(f.rosterList(), "Ratings", "Cats", "List Man", 60, 61);
        StatsFixture::addRealSeason(f.careerStats(), 2019, "Cats", "Real Guy", 2, 20);
    }
    StatsFixture f;
    BrowserOptions options;
    ScriptedPrompts messages;
};

}  // namespace

TEST_F(StatsFormsTest, MenuBrowserOpensOnTheLastRealSeasonAndOffersTheList) {
    PlayersForm form(f.menu(), options, messages);
    EXPECT_EQ(form.findChild<QComboBox*>("cmbseason")->currentText(), "2019");
    EXPECT_EQ(form.findChild<QComboBox*>("cmbTeam")->currentText(), kAllPlayers);
    EXPECT_EQ(form.grid()->table().headings.size(), 18u);
    EXPECT_EQ(form.grid()->table().rows.size(), 1u);
    form.chooseSeason("Current");
    form.go();
    form.showView(PlayersView::Ratings);
    // The career's own Ratings hold two players, Sam and the free agent, so a single row already
    // points to the roster list.
    ASSERT_EQ(form.grid()->table().rows.size(), 1u);
    EXPECT_EQ(form.grid()->table().rows[0][1].text, "List Man");
    EXPECT_TRUE(messages.said().empty());
}

TEST_F(StatsFormsTest, CareerBrowserViewsSortsAndRefusals) {
    PlayersForm form(f.career(), options, messages);
    // Season 0 stands for "Current" here, in the opened-player callback and in loadmyData.
    EXPECT_EQ(form.selSeason(), 0);
    EXPECT_EQ(form.grid()->table().headings.size(), 22u);
    EXPECT_EQ(form.grid()->table().rows.size(), 3u);
    shoot(form, "Form54");

    // First heading click sorts descending: "10" above "9".
    form.grid()->clickHeading(4);
    EXPECT_EQ(form.grid()->table().rows[0][4].text, "25");
    EXPECT_EQ(form.grid()->table().rows[1][4].text, "10");
    // The second click on the same heading reverses the order to 9, 10, 25. That leaves Sam in row
    // 2, which the row click below relies on.
    form.grid()->clickHeading(4);
    EXPECT_EQ(form.grid()->table().rows[0][4].text, "9");

    std::vector<std::string> opened;
    // Takes the place of opening a player's screen, so the row click can be checked by the
    // arguments it passes.
    form.openPlayer = [&](const std::string& club, int season, const std::string& player) {
        opened = {club, std::to_string(season), player};
    };
    form.clickRow(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"Cats", "0", kSam}));

    form.chooseSeason("2015");
    form.go();
    EXPECT_TRUE(form.grid()->table().rows.empty());
    EXPECT_EQ(form.grid()->noteText().toStdString(), "No players listed for 2015\n" + std::string(kEmptyHistoryNote));
    // A copy, not a reference: the comparison below would otherwise set the grid's headings
    // against themselves and pass whatever the refusal did.
    const auto shown = form.grid()->table().headings;
    form.showView(PlayersView::Ratings);
    ASSERT_EQ(messages.said().size(), 1u);
    EXPECT_EQ(messages.said()[0], "Can only view ratings from the year 2020 or if viewing 'Current'");
    EXPECT_EQ(form.grid()->table().headings, shown) << "a refusal keeps the table";
    // The button stays down although the view was refused, so the chosen view and the table on
    // show differ until a view loads.
    EXPECT_TRUE(form.findChild<ImageButton*>("imgRat")->latched());
    form.go();
    EXPECT_EQ(messages.said().size(), 2u) << "Go repeats the refused view";
}

TEST_F(StatsFormsTest, PlayerScreenViews) {
    // A second set of ratings, from the season's start, gives the scouting table something to show
    // beside the player's present ones.
    StatsFixture::addRatings(f.current(), "Ratings_Start", "Cats", kSam, 68, 73);
    PlayerGamesForm form(f.career(), options, messages);
    form.loadmyData("Cats", 0, kSam);
    EXPECT_EQ(form.selPlayer(), kSam);
    EXPECT_EQ(form.view(), PlayerGamesForm::View::SeasonBySeason);
    // Two games from 2022 and one from the 2021 archive, newest first: row 0 is the final.
    EXPECT_EQ(form.gameGrid()->table().rows.size(), 3u);
    // The first final follows the last of the 22 rounds.
    EXPECT_EQ(form.gameGrid()->table().rows[0][2].text, "23");
    EXPECT_EQ(form.seasonGrid()->table().rows.size(), 2u);
    EXPECT_EQ(form.strip()->table().rows.size(), 3u);
    form.showSeasonAverages(true);
    // The seasons run oldest first, so the last row is 2022: 25 over 2 games is 12.5. The 2021 row
    // would give 6 over 1.
    EXPECT_EQ(form.seasonGrid()->table().rows.back()[3].text, "12.5");

    // The season's start and the player now: one year, told apart.
    form.showView(PlayerGamesForm::View::Scouting);
    // Asserted rather than expected, because item() returns null for a cell that does not exist
    // and the next lines dereference it.
    ASSERT_EQ(form.scoutTable()->columnCount(), 2);
    EXPECT_EQ(form.scoutTable()->item(0, 0)->text(), "2022");
    EXPECT_EQ(form.scoutTable()->item(0, 1)->text(), "Now");
    form.resize(1280, 760);
    shoot(form, "Form55_scouting");
    form.chooseScoutMode(PlayerGamesForm::ScoutMode::Details);
    EXPECT_EQ(form.scoutTable()->columnCount(), 0);
    // isVisibleTo asks whether the box would show if the form did, so the answer does not depend
    // on the window being on screen.
    EXPECT_TRUE(form.findChild<QGroupBox*>("frmPDetails")->isVisibleTo(&form));
    form.resize(1280, 760);
    shoot(form, "Form55_details");
    form.chooseScoutMode(PlayerGamesForm::ScoutMode::Rankings);
    EXPECT_EQ(form.scoutTable()->columnCount(), 2);
    EXPECT_EQ(form.scoutTable()->item(0, 1)->text(), "Now");
    EXPECT_FALSE(form.findChild<QGroupBox*>("frmPDetails")->isVisibleTo(&form));
    EXPECT_EQ(form.scoutTable()->item(1, 0)->text(), "0");

    form.showView(PlayerGamesForm::View::GameByGame);
    shoot(form, "Form55_games");
    EXPECT_TRUE(messages.said().empty());
}

// The players table's hint names the view a click opens, and behinds are
// headed "Pts" wherever a player's figures show, as in the game's other
// statistics tables.
TEST_F(StatsFormsTest, HeadingsAndTheHintSayWhatIsShown) {
    PlayersForm players(f.career(), options, messages);
    PlayerGamesForm screen(f.career(), options, messages);
    screen.loadmyData("Cats", 0, kSam);
    // Takes the part of the title after the first " - ", so the hint is compared with the view the
    // screen really opened on, not with a second fixed text.
    const QString opensOn = screen.windowTitle().section(" - ", 1);
    EXPECT_EQ(opensOn, "Season by Season");
    const QString hint = players.findChild<QLabel*>("lblheading_1")->text();
    EXPECT_TRUE(hint.contains("a player's name for his " + opensOn)) << hint.toStdString();

    const std::pair<const char*, const quendara::Grid*> grids[] = {{"players", &players.grid()->table()},
                                                                   {"games", &screen.gameGrid()->table()},
                                                                   {"seasons", &screen.seasonGrid()->table()}};
    for (const auto& [what, grid] : grids) {
        const auto& h = grid->headings;
        EXPECT_NE(std::find(h.begin(), h.end(), "Pts"), h.end()) << what;
        EXPECT_EQ(std::find(h.begin(), h.end(), "Bhd"), h.end()) << what;
    }
    const auto& key = quendara::stats::statisticsAbbreviations();
    EXPECT_TRUE(std::any_of(key.begin(), key.end(), [](const auto& a) {
        return std::string(a.first) == "Pts" && std::string(a.second).starts_with("Behinds");
    }));
}

TEST_F(StatsFormsTest, OptionsActFromTheNextGo) {
    PlayerGamesForm form(f.career(), options, messages);
    form.loadmyData("Cats", 0, kSam);
    form.toggleConfig();
    form.findChild<QCheckBox*>("chkScouting")->setChecked(false);
    form.findChild<QComboBox*>("cmbYearsBack")->setCurrentText("1");
    form.saveConfig();
    EXPECT_FALSE(options.showScouting);
    EXPECT_EQ(options.yearsBack, 1);
    EXPECT_TRUE(form.findChild<QAction*>("mnuScouting")->isEnabled()) << "nothing reloads on Save";
    form.go();
    EXPECT_FALSE(form.findChild<QAction*>("mnuScouting")->isEnabled());
    // The current season counts as the one year, which leaves its two games; reading the 2021
    // archive would make three.
    EXPECT_EQ(form.gameGrid()->table().rows.size(), 2u) << "one year back reads no archive";
}

TEST_F(StatsFormsTest, FreeAgentsAndProspectsOpenOnThemselves) {
    PlayerGamesForm form(f.career(), options, messages);
    form.loadmyData("Extras", 0, "Free Agent");
    EXPECT_EQ(form.selPlayer(), "Free Agent");
    EXPECT_TRUE(form.history().details);
    // Neither this club nor this player is in the fixture's data. The form must still take the
    // name and show an empty table without a message.
    form.loadmyData("Nowhere", 0, "Drafted Kid");
    EXPECT_EQ(form.selPlayer(), "Drafted Kid");
    EXPECT_TRUE(form.gameGrid()->table().rows.empty());
    EXPECT_TRUE(messages.said().empty());
}

TEST_F(StatsFormsTest, MissingArchiveIsAMessage) {
    std::filesystem::remove(f.archive(2021));
    PlayerGamesForm form(f.career(), options, messages);
    form.loadmyData("Cats", 0, kSam);
    ASSERT_EQ(messages.said().size(), 1u);
    EXPECT_NE(messages.said()[0].find("2021"), std::string::npos);
    // SQLite can create an empty database when it opens a missing file, so a failed read must not
    // leave one behind to pass for a real archive next time.
    EXPECT_FALSE(std::filesystem::exists(f.archive(2021)));
}

TEST_F(StatsFormsTest, DictionaryPages) {
    AbbreviationForm form;
    auto* ss = form.findChild<QPushButton*>("cmdSS");
    auto* pf = form.findChild<QPushButton*>("cmdPF");
    // The button of the page on show is the one with a style sheet, so an empty sheet means not
    // selected.
    EXPECT_FALSE(ss->styleSheet().isEmpty());
    pf->click();
    EXPECT_TRUE(ss->styleSheet().isEmpty());
    EXPECT_EQ(form.findChild<QStackedWidget*>()->currentWidget()->objectName(), "framFactory");
    ss->click();
    EXPECT_EQ(form.findChild<QStackedWidget*>()->currentWidget()->objectName(), "framSS");
    EXPECT_EQ(form.findChild<QLabel*>("Label2_33")->text().left(12), "Player Type:");
    form.findChild<QPushButton*>("cmdStatistics")->click();
    EXPECT_EQ(form.findChild<QStackedWidget*>()->currentWidget()->objectName(), "framStatistics");
    form.show();
    shoot(form, "Form2");
}

TEST_F(StatsFormsTest, EveryFormFitsTheWorkArea) {
    PlayersForm players(f.career(), options, messages);
    PlayerGamesForm player(f.career(), options, messages);
    player.loadmyData("Cats", 0, kSam);
    AbbreviationForm dictionary;
    for (QWidget* w : std::initializer_list<QWidget*>{&players, &player, &dictionary}) {
        // The larger of the layout's own minimum and any minimum set by hand, taken for width and
        // height separately; either one can keep the window from shrinking.
        const QSize need = w->minimumSizeHint().expandedTo(w->minimumSize());
        EXPECT_LE(need.width(), 1280) << w->objectName().toStdString();
        EXPECT_LE(need.height(), 760) << w->objectName().toStdString();
        w->show();
        // The frame geometry includes the window's border and title bar, which the minimum size
        // above leaves out.
        EXPECT_LE(w->frameGeometry().width(), 1280) << w->objectName().toStdString();
        EXPECT_LE(w->frameGeometry().height(), 760) << w->objectName().toStdString();
    }
}

TEST_F(StatsFormsTest, OneBrowserAtATimeClosedWithItsOwner) {
    StatsBrowser browser(options, messages);
    auto owner = std::make_unique<QWidget>();
    QPointer<PlayersForm> first = browser.openPlayersTable(f.career(), owner.get());
    QPointer<PlayersForm> second = browser.openPlayersTable(f.menu(), owner.get());
    // A widget released with deleteLater lives until its deferred delete is handled. Handling it
    // here lets the QPointer go null before it is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second->data().mode, BrowserMode::RosterList);
    owner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

// The Ratings view with a long club name and full dates: every heading and
// cell reads whole once the browser shows, as in the other grids.
TEST_F(StatsFormsTest, RatingsViewShowsEveryCellWhole) {
    // A league's worth of players ahead of them: the longest club name and
    // the dates sit far down the list of all players.
    {
        // The inner block closes this connection before the fixture and the form use the same
        // file.
        Database db(f.current());
        // One transaction for all 450 inserts avoids a separate commit for each row.
        db.execScript("BEGIN");
        for (int i = 0; i < 450; ++i) {
            // Without a date of birth, these rows give the date column no hint of the width that
            // the later ones need.
            db.exec("INSERT INTO Ratings (team, Name, overall, DOB) VALUES ('Cats', ?, 90, NULL)",
                    {"Cat " + std::to_string(i)});
        }
        db.execScript("COMMIT");
    }
    for (const char* club : {"Kangaroos", "Bulldogs"}) {
        StatsFixture::addRatings(f.current(), "Ratings", club, std::string(club) + " Longnamedplayer", 64, 66);
        Database db(f.current());
        // These two clubs have no other players, so the update changes just the row added above.
        // The stored 1999-12-21 is expected on screen as 21/12/1999.
        db.exec("UPDATE Ratings SET DOB = '1999-12-21', Town = 'Wagga Wagga', Salary = 1250000 WHERE team = ?", {club});
    }
    PlayersForm form(f.career(), options, messages);
    form.findChild<ImageButton*>("imgRat")->click();
    form.show();
    // Lets the events posted by show() run, so the column widths are measured as the user would
    // see them.
    QCoreApplication::processEvents();
    const StatsGrid* grid = form.grid();
    ASSERT_GE(grid->rowCount(), 2);
    ASSERT_TRUE(messages.said().empty());
    shoot(form, "Form54_ratings");
    QStyleOptionViewItem option;
    option.initFrom(grid);
    // The grid's own font and metrics are used, so the needed width is measured in the type the
    // cells are drawn with.
    option.font = grid->font();
    option.fontMetrics = grid->fontMetrics();
    option.features = QStyleOptionViewItem::HasDisplay;
    std::vector<std::string> cut;
    bool sawDate = false, sawClub = false;
    for (int c = 0; c < grid->columnCount(); ++c) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QModelIndex index = grid->model()->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            sawDate = sawDate || text == "21/12/1999";
            sawClub = sawClub || text == "Kangaroos";
            if (text.isEmpty()) continue;
            // The delegate's width for this text, plus one pixel for the table's grid line. A
            // column exactly that wide passes.
            const int need = grid->itemDelegateForIndex(index)->sizeHint(option, index).width() + 1;
            if (need > grid->columnWidth(c)) cut.push_back(text.toStdString());
        }
    }
    // Guards the width check: if the long rows were missing from the table, nothing would be cut
    // and the test would pass without testing them.
    EXPECT_TRUE(sawDate && sawClub);
    EXPECT_TRUE(cut.empty()) << testing::PrintToString(cut);
}
