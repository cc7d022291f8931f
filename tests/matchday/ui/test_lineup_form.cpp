/*
 * Works the line-up form the way a user would: it finds labels and buttons by object name, sends
 * them mouse releases or clicks, and reads back the texts, the prompts and the files written.
 * club() makes the data of a club, and context() hands it to the form through the source callback,
 * together with a temporary folder and scripted prompts whose boxes gather in messages. The season
 * database exists just where a test writes it, so the other tests run with no figures. The search
 * panel is also tested by itself, without a form.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <fstream>

#include "../SelectionFixtures.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "data/ui/TextConv.h"
#include "match/analysis/ui/PlayerSearchPanel.h"
#include "matchday/LineupFiles.h"
#include "matchday/ui/LineupForm.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// 22 fit players, one spare and one suspended player in slot 3's line.
ClubSource club(const std::string& prefix) {
    // All 24 players are in clubList, but P3 is in no slot, because the suspended player takes his
    // at the end. That makes P3 the first free player and Spare the second, which is why tests
    // find Spare at lblavail_1. The apostrophe in slot 0's name is there for the database lookups.
    ClubSource s;
    s.roster = newTeamList();
    for (int i = 0; i < kLineupSlots; ++i) {
        const std::string name = prefix + (i == 0 ? " O'Brien" : " P" + std::to_string(i));
        s.roster.players.push_back(test::candidate(name, "Center", false, 5));
        s.lineup[static_cast<std::size_t>(i)] = name;
        s.clubList.push_back(name);
    }
    PlayerRecord spare = test::candidate(prefix + " Spare", "Center", false, 5);
    PlayerRecord banned = test::candidate(prefix + " Banned", "Center", false, 5);
    banned.available = 0;
    banned.reports = {test::report("striking", 2)};
    for (const auto& p : {spare, banned}) {
        s.roster.players.push_back(p);
        s.clubList.push_back(p.name);
    }
    s.lineup[3] = prefix + " Banned";
    return s;
}

// Takes a global point and maps it into the widget, because a dragged widget moves under the
// pointer and local points would shift with it. A release reports no button as still held, as Qt
// does.
void mouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button = Qt::LeftButton) {
    ASSERT_NE(w, nullptr);
    const QPointF local = w->mapFromGlobal(QPointF(global));
    QMouseEvent e(type, local, QPointF(global), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Sends the release alone: the form's labels act on it without a press before. The ASSERT leaves
// this helper, not the test that called it.
void release(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    ASSERT_NE(w, nullptr);
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), button, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class LineupFormTest : public ::testing::Test {
protected:
    // Match mode gets an opponent, any other mode an empty away team. The card's two database
    // files are named here but not created. prompts is lent by the fixture, which outlives the
    // forms built in a test.
    LineupFormContext context(SelectionMode mode) {
        LineupFormContext c;
        c.setup.mode = mode;
        c.setup.current22 = true;
        c.setup.controlledTeam = "Blues";
        c.setup.homeTeam = "Blues";
        c.setup.awayTeam = mode == SelectionMode::Match ? "Cats" : "";
        c.rosterFolder = dir.path();
        c.seasonPhase = SeasonPhase::Season;
        c.currentRound = 3;
        c.card = {dir.path() / "seasonStats.mdb", dir.path() / "careerStats.mdb", true, 2019, 44000};
        c.source = [](const std::string& name) { return club(name); };
        c.prompts = &prompts;
        return c;
    }
    QLabel* slot(QWidget& f, int i) { return f.findChild<QLabel*>(QString("lblPlayer_%1").arg(i)); }

    LineupFormTest() {
        // Runs as a box is shown; messages keeps title and text in one string, while prompts.shown
        // also has the icon.
        prompts.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) {
            messages.push_back(box.title + ": " + box.text);
        };
    }

    test::TempDir dir;
    test::ScriptedPrompts prompts;
    std::vector<std::string> messages;
};

TEST_F(LineupFormTest, OwnClubRefusesAnOpenSlotThenSavesWhatIsShown) {
    fs::create_directories(dir.path() / "Blues");
    writeTeamList(nullptr, dir.path(), "Blues", club("Blues").roster);
    LineupForm f(context(SelectionMode::OwnClub));
    EXPECT_EQ(f.objectName(), "frmLineup");
    // The line-up handed in has Blues Banned here. On the own-club screen a player who cannot play
    // is taken out when the form loads, which leaves the slot open.
    EXPECT_EQ(slot(f, 3)->text(), "no player");
    auto* marker = f.findChild<QLabel*>("lblunavailI_0");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->text(), "R");
    EXPECT_EQ(marker->toolTip(), "Suspended: striking|Weeks Out: 2");

    f.accept();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Warning);
    // The slot and why it is empty, then what to do.
    EXPECT_EQ(messages[0],
              "Lineup Error: Invalid players currently selected on team\n\nForward 2: Blues Banned is suspended (2 "
              "weeks)\n\nClick the empty slot, then a player of the available list to fill it.");

    // Slot first, then the player, the order the warning asks for. P3 is lblavail_0, so Spare is
    // the second label.
    release(slot(f, 3));
    release(f.findChild<QLabel*>("lblavail_1"));  // Blues Spare
    EXPECT_EQ(slot(f, 3)->text(), "Blues Spare");
    f.accept();
    EXPECT_EQ(messages.size(), 1u);
    // What was saved must be what the editor shows, the refilled slot included.
    EXPECT_EQ(readCurrentLineup(dir.path(), "Blues").names, f.editor().view().lineup);
}

TEST_F(LineupFormTest, BeforeTheUsersMatchTheOpponentIsShownButNotChanged) {
    LineupEditor::MatchTeams handed;
    auto c = context(SelectionMode::Match);
    // Before a match, accept passes both teams to this callback, so the test can see what the
    // match would be given.
    c.startMatch = [&](const LineupEditor::MatchTeams& t) { handed = t; };
    LineupForm f(c);
    EXPECT_EQ(slot(f, 3)->text(), "Blues Banned");  // kept before a match
    release(f.findChild<QLabel*>("lblawayteam"));
    EXPECT_EQ(slot(f, 0)->text(), "Cats O'Brien");
    // Two slot clicks in a row while the opponent is on show must leave his slots alone;
    // handed.away[1] below checks the second one.
    release(slot(f, 0));
    release(slot(f, 1));
    EXPECT_EQ(slot(f, 0)->text(), "Cats O'Brien");
    f.accept();
    EXPECT_EQ(handed.home[0], "Blues O'Brien");
    EXPECT_EQ(handed.away[1], "Cats P1");
}

TEST_F(LineupFormTest, PracticeSaveWritesTheDefaultLineupWithTheLists) {
    fs::create_directories(dir.path() / "Blues");
    auto c = context(SelectionMode::Match);
    c.setup.practice = true;
    // With practice on and current22 off, the save goes to the club's default line-up, not to its
    // current one.
    c.setup.current22 = false;
    LineupForm f(c);
    auto* save = f.findChild<QPushButton*>("imgSave");
    ASSERT_NE(save, nullptr);
    // isHidden, not isVisible: the form is not shown in this test, and isVisible is false for a
    // child of a window that is not shown.
    EXPECT_FALSE(save->isHidden());
    emit save->clicked();
    EXPECT_EQ(messages.back(), "Save Lineup: Saved Team as Default");
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Information);
    const LineupFile saved = readDefaultLineup(dir.path(), "Blues");
    EXPECT_EQ(saved.names, f.editor().view().lineup);
    // The default line-up lists the suspended player too: no unavailable list.
    EXPECT_EQ(saved.extra, (std::vector<std::string>{"Blues P3", "Blues Spare"}));
}

// A club folder that cannot take the file: both saves say why, as the error
// words it, and the form stays.
TEST_F(LineupFormTest, ASaveThatFailsSaysWhyAndKeepsTheForm) {
    std::ofstream(dir.path() / "Blues") << "a file where the club's folder goes";
    auto c = context(SelectionMode::Match);
    c.setup.practice = true;
    c.setup.current22 = false;
    LineupForm practice(c);
    emit practice.findChild<QPushButton*>("imgSave")->clicked();

    // Both forms use the same prompts, so the two failures are counted together below.
    LineupForm own(context(SelectionMode::OwnClub));
    own.show();
    // The open slot has to be filled first, or accept would stop at the warning about slot 3 and
    // the save would not be tried.
    release(slot(own, 3));
    release(own.findChild<QLabel*>("lblavail_1"));
    own.accept();
    EXPECT_TRUE(own.isVisible());

    ASSERT_EQ(prompts.shown.size(), 2u);
    const char* titles[] = {"Save Lineup", "Lineup Error"};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& box = prompts.shown[i];
        EXPECT_EQ(box.title, titles[i]);
        EXPECT_EQ(box.icon, Prompts::Icon::Warning);
        EXPECT_NE(box.text.find("Blues"), std::string::npos) << box.text;
        EXPECT_EQ(box.text.find("Saved Team"), std::string::npos) << box.text;
    }
}

TEST_F(LineupFormTest, TabsRookiesAndALongUnavailableList) {
    auto c = context(SelectionMode::OwnClub);
    c.source = [](const std::string& name) {
        ClubSource s = club(name);
        PlayerRecord kid = test::candidate(name + " Kid", "Center", false, 5);
        kid.lineupType = "r";
        s.roster.players.push_back(kid);
        s.clubList.push_back(kid.name);
        // With Blues Banned already unavailable these make 21, numbered from 0 in list order, so
        // the last label, 20, holds Hurt 19.
        for (int i = 0; i < 20; ++i) {
            PlayerRecord hurt = test::candidate(name + " Hurt " + std::to_string(i), "Center", false, 5);
            hurt.available = 0;
            hurt.injuries = {test::injury("ankle", 40)};
            s.roster.players.push_back(hurt);
            s.clubList.push_back(hurt.name);
        }
        return s;
    };
    LineupForm f(c);
    auto* unavailable = f.findChild<QWidget*>("frmunavail");
    ASSERT_NE(unavailable, nullptr);
    EXPECT_TRUE(unavailable->isHidden());
    emit f.findChild<QPushButton*>("imgunavail")->clicked();
    EXPECT_FALSE(unavailable->isHidden());
    EXPECT_TRUE(f.findChild<QWidget*>("frmavailable")->isHidden());
    // All 21 unavailable players are listed; the frame scrolls.
    auto* last = f.findChild<QLabel*>("lblunavail_20");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(), "Blues Hurt 19");
    EXPECT_EQ(f.findChild<QLabel*>("lblunavailI_20")->text(), "+");

    // The user's rookies cannot be clicked into the 22.
    release(f.findChild<QLabel*>("lblrookie_0"));
    // The rookie is clicked first and slot 4 after him: the slot keeps P4 and the rookie keeps his
    // label.
    release(slot(f, 4));
    release(slot(f, 4));
    EXPECT_EQ(slot(f, 4)->text(), "Blues P4");
    EXPECT_EQ(f.findChild<QLabel*>("lblrookie_0")->text(), "Blues Kid");
}

TEST_F(LineupFormTest, CardAndSearchWithAnApostropheAndWithoutData) {
    {
        // The block ends this Database before the form below uses the file.
        Database db(dir.path() / "seasonStats.mdb", OpenMode::Create);
        schema::createSeasonStatsDb(db);
        // The name is bound to the ?, because its apostrophe would end a quoted SQL string.
        db.exec("INSERT INTO Ratings (team, Name, \"preferred pos\", overall) VALUES ('Blues', ?, 'Ruck', 77)",
                {"Blues O'Brien"});
        // E9 is é in Windows-1252. The literal is split because a hex escape takes every hex digit
        // that follows, and the next letter, e, is one.
        db.exec("INSERT INTO Ratings (team, Name, overall) VALUES ('Blues', ?, 64)", {"Blues Ren\xE9"
                                                                                      "e"});
    }
    LineupForm f(context(SelectionMode::OwnClub));
    // The load shows the first slot's player on the card.
    EXPECT_EQ(f.findChild<QLabel*>("lblPlayerName_3")->text(), "Blues O'Brien");
    EXPECT_EQ(f.findChild<QLabel*>("lblPositions_3")->text(), "R");
    EXPECT_EQ(f.findChild<QLabel*>("lblOv_3")->text(), "77");
    release(slot(f, 5), Qt::RightButton);
    EXPECT_EQ(f.findChild<QLabel*>("lblPlayerName_3")->text(), "Blues P5");
    // P5 has no row in Ratings: the card gives his name, a dash for the figure and a note.
    EXPECT_EQ(f.findChild<QLabel*>("lblOv_3")->text(), "-");
    EXPECT_FALSE(f.findChild<QLabel*>("lblCardNote_3")->text().isEmpty());
    // Names are Windows-1252 in the files and the databases.
    f.showCard(
        "Blues Ren\xE9"
        "e");
    EXPECT_EQ(f.findChild<QLabel*>("lblPlayerName_3")->text(), QString::fromUtf8("Blues Ren\u00e9e"));
    EXPECT_EQ(f.findChild<QLabel*>("lblOv_3")->text(), "64");
    release(slot(f, 5), Qt::RightButton);
    // The season view: no games yet shows "-" in every figure.
    release(f.findChild<QLabel*>("lblseason4"));
    EXPECT_EQ(f.findChild<QLabel*>("lblKicks_3")->text(), "-");
    EXPECT_EQ(f.findChild<QLabel*>("lblPlayerName_3")->text(), "Blues P5");

    auto* combo = f.findChild<QComboBox*>("cmbSearch");
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so it
    // is emitted by hand.
    emit combo->activated(1);
    auto* grid = f.findChild<QTableWidget*>("flexSmartSearch");
    // One row for each of the two players put in Ratings above; the rest of the club has no
    // rating.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), "Blues O'Brien");
    EXPECT_EQ(grid->item(1, 0)->text(), QString::fromUtf8("Blues Ren\u00e9e"));
    emit combo->activated(33);  // no games yet
    EXPECT_EQ(messages.back(), "Database Error: No data found");
    // A search that finds nothing raises a box and leaves the earlier result in the grid.
    EXPECT_EQ(grid->rowCount(), 2);

    // It fits the work area.
    EXPECT_LE(f.minimumSizeHint().width(), 1280);
    EXPECT_LE(f.minimumSizeHint().height(), 760);
    // With the variable unset this does nothing. When it names a folder, the form is laid out at
    // the size of the work area and saved there as a picture.
    if (const char* out = std::getenv("QUENDARA_FORM_PICTURES")) {
        f.resize(1280, 760);
        f.show();
        QCoreApplication::processEvents();
        f.grab().save(QString(out) + "/frmLineup.png");
    }
}

// Ratings whose overall tells the slot apart: slot i rates 50 + i. One
// player has season totals, another a last game.
void writeCardFigures(const fs::path& file) {
    Database db(file, OpenMode::Create);
    schema::createSeasonStatsDb(db);
    for (int i = 0; i < kLineupSlots; ++i) {
        const std::string name = i == 0 ? "Blues O'Brien" : "Blues P" + std::to_string(i);
        // i == 15 alone gets -1 as key position, so P15 is the one player marked as key. His
        // overall is 50 + 15 = 65.
        db.exec(
            "INSERT INTO Ratings (team, Name, height, weight, DOB, \"preferred pos\", \"secondary pos\", "
            "\"key pos\", overall) VALUES ('Blues', ?, 190, 88, '2000-01-10', 'Back', 'Ruck', ?, ?)",
            {name, i == 15 ? -1 : 0, 50 + i});
    }
    // The averages expected on the cards follow from these: 50 / 4 = 12.5 kicks and 6 / 4 = 1.5
    // goals.
    db.exec("INSERT INTO AllPlayerStats (team, Name, Games, kicks, goals) VALUES ('Blues', 'Blues P15', 4, 50, 6)");
    // A player's games are in a table named after him, which has to exist before the insert below.
    schema::ensurePlayerGameTable(db, "Blues P14");
    db.exec("INSERT INTO \"Blues P14\" (Kicks) VALUES (21)");
}

TEST_F(LineupFormTest, TheLineViewShowsEachLineOnThreeCards) {
    writeCardFigures(dir.path() / "seasonStats.mdb");
    LineupForm f(context(SelectionMode::OwnClub));
    auto label = [&f](const QString& name) {
        auto* l = f.findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        // A wrong name is reported and gives an empty text, so the test goes on instead of reading
        // through a null pointer.
        return l ? l->text().toStdString() : std::string();
    };
    auto* zoom = f.findChild<QPushButton*>("imgZoom");
    auto* up = f.findChild<QPushButton*>("imgUp");
    auto* down = f.findChild<QPushButton*>("imgDown");
    auto* zoomIn = f.findChild<QWidget*>("frmZoomIn");
    auto* zoomOut = f.findChild<QWidget*>("frmZoomOut");
    ASSERT_TRUE(zoom && up && down && zoomIn && zoomOut);
    EXPECT_TRUE(zoomIn->isHidden());
    EXPECT_TRUE(up->isHidden());

    zoom->click();
    EXPECT_FALSE(zoomIn->isHidden());
    EXPECT_TRUE(zoomOut->isHidden());
    EXPECT_FALSE(up->isHidden());
    // The back line: pocket, full back, pocket, each on the ratings page.
    EXPECT_EQ(label("lblPlayerName_0"), "Blues P14");
    EXPECT_EQ(label("lblPlayerName_1"), "Blues P15");
    EXPECT_EQ(label("lblPlayerName_2"), "Blues P16");
    EXPECT_EQ(label("lblOv_1"), "65");
    EXPECT_EQ(label("lblPositions_1"), "B/R");
    EXPECT_EQ(label("lblAttrib_1"), "190cm 88kg 20yr");
    EXPECT_FALSE(f.findChild<QLabel*>("imgKey_1")->isHidden());
    EXPECT_TRUE(f.findChild<QLabel*>("imgKey_0")->isHidden());
    EXPECT_TRUE(f.findChild<QWidget*>("imgCardStatsLeft")->isHidden());

    up->click();  // nothing behind the backs
    EXPECT_EQ(f.lineView().line(), 0);
    for (int i = 0; i < 3; ++i) down->click();
    // The half-forwards, with the suspended player's slot empty: that card
    // shows no one, not the player it showed before.
    EXPECT_EQ(label("lblPlayerName_0"), "Blues P4");
    EXPECT_EQ(label("lblPlayerName_1"), "no player");
    // P3 does have a rating in the database, 53. The dash shows that the card follows the slot,
    // which is empty, and not the number in a name.
    EXPECT_EQ(label("lblOv_1"), "-");
    EXPECT_EQ(label("lblPositions_1"), "-");
    EXPECT_TRUE(f.findChild<QLabel*>("imgKey_1")->isHidden());
    for (int i = 0; i < 3; ++i) down->click();  // the last press goes nowhere
    EXPECT_EQ(f.lineView().line(), 5);
    EXPECT_FALSE(down->isEnabled());
    // The last line is slots 17, 8 and 9, so a card's slot cannot be had by counting on from the
    // line's first slot.
    EXPECT_EQ(label("lblPlayerName_0"), "Blues P17");
    EXPECT_EQ(label("lblPlayerName_1"), "Blues P8");
    EXPECT_EQ(label("lblPlayerName_2"), "Blues P9");

    zoom->click();
    EXPECT_TRUE(zoomIn->isHidden());
    EXPECT_FALSE(zoomOut->isHidden());
    EXPECT_EQ(zoom->text(), "Zoom In");
}

TEST_F(LineupFormTest, CardPagesAndTheRememberedView) {
    writeCardFigures(dir.path() / "seasonStats.mdb");
    LineupForm f(context(SelectionMode::OwnClub));
    auto text = [&f](const QString& name) { return f.findChild<QLabel*>(name)->text().toStdString(); };
    // Asks whether the widget would be seen if the form were, as this test does not show the form.
    auto shown = [&f](const QString& name) { return f.findChild<QWidget*>(name)->isVisibleTo(&f); };
    release(slot(f, 15), Qt::RightButton);
    EXPECT_TRUE(shown("imgCardOut"));
    EXPECT_FALSE(shown("imgCardStatsOut"));
    EXPECT_FALSE(shown("lblseason4"));
    release(f.findChild<QLabel*>("lblstats4"));
    EXPECT_FALSE(shown("imgCardOut"));
    EXPECT_TRUE(shown("lblseason4"));
    EXPECT_TRUE(shown("lblSecondsForm_3"));
    // Opened on the last game; P15 has none.
    EXPECT_EQ(text("lblKicks_3"), "-");
    release(f.findChild<QLabel*>("lblseason4"));
    EXPECT_EQ(text("lblKicks_3"), "12.5");  // 50 from 4 games, one decimal as every average
    EXPECT_EQ(text("lblGoals_3"), "1.5");
    EXPECT_EQ(f.findChild<QLabel*>("lblKicks_3")->toolTip(), "50 kicks from 4 games");

    // Card 3's choice carries to the line's cards ...
    f.findChild<QPushButton*>("imgZoom")->click();
    // Card 1 of the back line is P15, so the 12.5 from card 3 appears without another click on the
    // season label.
    EXPECT_EQ(text("lblKicks_1"), "12.5");
    EXPECT_EQ(text("lblKicks_0"), "-");  // P14 has no season totals
    // ... but a line card's own choice is its alone.
    release(f.findChild<QLabel*>("lblcurrent1"));
    // P14 has one game, with 21 kicks; the click changed card 0 from the season to the last game.
    EXPECT_EQ(text("lblKicks_0"), "21");
    // Leaving the line and coming back drops card 0's own choice: it takes card 3's season view
    // again, where P14 has nothing.
    f.findChild<QPushButton*>("imgDown")->click();
    f.findChild<QPushButton*>("imgUp")->click();
    EXPECT_EQ(text("lblKicks_0"), "-");
    // The page each card shows stays as the user left it.
    EXPECT_FALSE(shown("imgCardStatsLeft"));
    EXPECT_TRUE(shown("imgCardStatsOut"));
}

TEST_F(LineupFormTest, TheSearchFoldsAndIsDraggedOnlyWithinTheForm) {
    LineupForm f(context(SelectionMode::OwnClub));
    f.resize(1100, 700);
    f.show();
    QCoreApplication::processEvents();
    auto* panel = f.findChild<PlayerSearchPanel*>("frmSmartSearch");
    auto* combo = f.findChild<QComboBox*>("cmbSearch");
    ASSERT_TRUE(panel && combo);
    EXPECT_FALSE(combo->isVisibleTo(panel));
    const int shortHeight = panel->height();
    release(f.findChild<QLabel*>("imgArrow"));
    EXPECT_TRUE(combo->isVisibleTo(panel));
    EXPECT_GT(panel->height(), 2 * shortHeight);
    EXPECT_TRUE(f.rect().contains(panel->geometry())) << "opened downward out of the form";

    auto* header = f.findChild<QLabel*>("imgHeader");
    // Worked out once, before anything moves: the header travels with the panel, so mapping again
    // later would give another point.
    const QPoint from = header->mapToGlobal(QPoint(5, 5));
    mouse(header, QEvent::MouseButtonPress, from);
    mouse(header, QEvent::MouseMove, from - QPoint(300, 200));
    const QPoint moved = panel->pos();
    mouse(header, QEvent::MouseMove, from + QPoint(5000, 5000));
    EXPECT_TRUE(f.rect().contains(panel->geometry()));
    // The asked point is far outside; the panel stops with its bottom right corner on the form's,
    // and the next move stops it at the top left.
    EXPECT_EQ(panel->geometry().bottomRight(), f.rect().bottomRight());
    mouse(header, QEvent::MouseMove, from - QPoint(5000, 5000));
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    mouse(header, QEvent::MouseButtonRelease, from - QPoint(5000, 5000));
    mouse(header, QEvent::MouseMove, from);  // no longer dragging
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    // Shows that the first drag, 300 left and 200 up, did not already end in the corner.
    EXPECT_NE(moved, QPoint(0, 0));

    // A smaller window pulls it back in.
    release(f.findChild<QLabel*>("imgArrow"));
    EXPECT_FALSE(combo->isVisibleTo(panel));
    f.resize(1000, 650);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.rect().contains(panel->geometry()));
}

TEST(PlayerSearchPanelNote, NobodyToRankIsSaidAsTheGamesEmptyNote) {
    PlayerSearchPanel panel(nullptr);
    auto* grid = panel.findChild<QTableWidget*>("flexSmartSearch");
    ASSERT_NE(grid, nullptr);
    // An empty note gets the panel's own sentence; a note the ranking brings is shown as it
    // stands.
    for (const auto& [note, shown] :
         {std::pair<std::string, QString>{"", "No player listed has a figure for this yet."},
          {"No table 2019 in careerStats.mdb", "No table 2019 in careerStats.mdb"}}) {
        quendara::Grid empty;
        empty.headings = {"Name", "Goals"};
        empty.note = note;
        panel.showRanking(empty);
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->item(0, 0)->text(), shown);
        EXPECT_TRUE(grid->item(0, 0)->font().italic());
    }
    quendara::Grid ranked;
    ranked.headings = {"Name", "Goals"};
    ranked.rows = {{"Al Brown", "3"}};
    panel.showRanking(ranked);
    EXPECT_EQ(grid->item(0, 0)->text(), "Al Brown");
    // The italics of the note must not stay on when real rows follow in the same grid.
    EXPECT_FALSE(grid->item(0, 0)->font().italic());
}

TEST(PlayerSearchPanelPlace, KeepsTheTopLeftCornerInside) {
    // The far limit is form size less panel size: 1000 - 100 = 900 across and 700 - 50 = 650 down.
    // For a panel of 1200 by 800 that limit is negative, -200 and -100, and 0 wins, so the top
    // left corner stays in view.
    const struct {
        QPoint asked;
        QSize size;
        QPoint placed;
    } cases[] = {
        {{10, 20}, {100, 50}, {10, 20}},      // inside: where asked
        {{950, 700}, {100, 50}, {900, 650}},  // past the far corner
        {{-40, -5}, {100, 50}, {0, 0}},
        {{30, 30}, {1200, 800}, {0, 0}},  // larger than the form
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerSearchPanel::placeInside(c.asked, c.size, QSize(1000, 700)), c.placed)
            << c.asked.x() << "," << c.asked.y();
    }
}

TEST_F(LineupFormTest, StatsOpensTheBrowserOnTheRightFigures) {
    {
        LineupForm f(context(SelectionMode::OwnClub));
        // context() sets no openStats, and without it the button would have nothing to open.
        EXPECT_FALSE(f.findChild<QWidget*>("frmStats")->isVisibleTo(&f)) << "no opener, no button";
    }
    struct Case {
        bool practice;
        bool career;
    };
    // The own-club form asks for career figures, the practice form does not.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        auto ctx = context(c.practice ? SelectionMode::Match : SelectionMode::OwnClub);
        ctx.setup.practice = c.practice;
        std::vector<std::pair<QWidget*, bool>> opened;
        ctx.openStats = [&opened](QWidget* owner, bool career) { opened.emplace_back(owner, career); };
        LineupForm f(ctx);
        auto* stats = f.findChild<QPushButton*>("imgStats");
        ASSERT_NE(stats, nullptr);
        EXPECT_TRUE(stats->isVisibleTo(&f));
        stats->click();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].first, &f);
        EXPECT_EQ(opened[0].second, c.career) << "practice " << c.practice;
    }
}

}  // namespace
}  // namespace quendara

namespace quendara {
namespace {

// The ground names its positions and its ends; each listed player shows his
// position, overall, form and fitness.
TEST_F(LineupFormTest, GroundAndListsExplainThemselves) {
    auto c = context(SelectionMode::Match);
    LineupForm f(c);
    // Slot numbers are tied to places on the ground: 0 is the full forward, 17 the ruck, and the
    // interchange starts at 18.
    EXPECT_EQ(slot(f, 0)->toolTip(), "Full forward");
    EXPECT_EQ(slot(f, 17)->toolTip(), "Ruck");
    EXPECT_EQ(slot(f, 18)->toolTip(), "Interchange");
    auto* ends = f.findChild<QLabel*>("lblEnds");
    ASSERT_NE(ends, nullptr);
    EXPECT_TRUE(ends->text().contains("Blues (home) attack the left-hand goal")) << ends->text().toStdString();
    release(f.findChild<QLabel*>("lblawayteam"));
    EXPECT_TRUE(ends->text().contains("Cats (away) attack on the match ground too")) << ends->text().toStdString();

    // Cats Spare is fit; the suspended player shows on the own-club screen,
    // where he leaves the 22.
    auto* spare = f.findChild<QLabel*>("lblavail_1");
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->text(), "Cats Spare");
    EXPECT_EQ(f.findChild<QLabel*>("lblavailPos_1")->text(), "C");
    EXPECT_FALSE(f.findChild<QLabel*>("lblavailOvr_1")->text().isEmpty());
    EXPECT_EQ(f.findChild<QLabel*>("lblavailForm_1")->text(), "0.0");
    EXPECT_EQ(f.findChild<QLabel*>("lblavailFit_1")->text(), "100%");

    LineupForm own(context(SelectionMode::OwnClub));
    EXPECT_EQ(own.findChild<QLabel*>("lblunavail_0")->text(), "Blues Banned");
    // A suspended player shows "Susp" where the fit player above has a percentage.
    EXPECT_EQ(own.findChild<QLabel*>("lblunavailFit_0")->text(), "Susp");
}

}  // namespace
}  // namespace quendara
