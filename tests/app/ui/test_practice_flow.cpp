// The practice match as a new user meets it: the menu's "Practice", the
// set-up form, the team selection and the game form, and back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "UiTestSupport.h"
#include "WindowBlocking.h"
#include "app/Game.h"
#include "app/ui/MainMenuForm.h"
#include "app/ui/MenuFormWiring.h"
#include "app/ui/PracticeOpening.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "match/screen/ui/FieldWidget.h"
#include "matchday/ui/PracticeForm.h"
#include "stats/ui/PlayersForm.h"
#include "stats/ui/StatsBrowser.h"
#include "stats/ui/StatsGrid.h"
#include "support/MatchFixtures.h"
#include "support/PracticeFixtures.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"
#include "tables/GameTableAssets.h"

namespace fs = std::filesystem;
using namespace quendara;
using quendara::test::waitUntil;

namespace {

// Finds an open window by its object name, or gives nullptr when there is none. Hidden windows
// count too, so callers that care whether a form is on screen check isVisible() themselves.
QWidget* topLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) return w;
    }
    return nullptr;
}

// Each test gets its own folder, game and prompts, and walks the forms through the same clicks a
// user makes. The forms stand as windows of their own, so the tests find them by name through
// topLevel().
class PracticeFlowTest : public ::testing::Test {
protected:
    // Lays down a game folder with three clubs to choose from. The "eagles" club is written with
    // two spellings so that a test can tell which one the form shows. The Ratings table made here
    // has three columns only; the statistics test replaces the file with a full one.
    void SetUp() override {
        fs::create_directories(root() / "data");
        installFactorySettings(root());
        installGameTableFiles(root() / "data");
        const fs::path list = root() / "lists" / "default2020";
        test::writePracticeClub(list, "Blues", "Blues", 24, 62);
        test::writePracticeClub(list, "eagles", "Eagles", 24, 58);
        test::writePracticeClub(list, "Short", "Short", 20, 40);
        Database db(list / "seasonStats.mdb", OpenMode::Create);
        db.execScript("CREATE TABLE Ratings (Team TEXT, Name TEXT, DOB TEXT)");
        game.state().groundOutline.edges = test::ovalOutline();
    }
    void TearDown() override {
        // A test that failed halfway leaves its windows behind, and the next test's topLevel()
        // would find them by the same name. topLevel() gives one window at a time, hence the loop,
        // and a plain delete takes it off the list at once, where deleteLater() would make the
        // loop run for ever.
        for (const char* name : {"Form54", "Form59", "Form66", "frmLineup", "frmGame"}) {
            while (QWidget* w = topLevel(name)) delete w;
        }
    }
    const fs::path& root() const { return tmp.path(); }

    // The menu with "Practice" opening Form66 on the given openers.
    std::unique_ptr<MainMenuForm> menuWith(PracticeOpeners openers) {
        MenuForms forms;
        // The openers are captured by value because the menu calls this long after menuWith() has
        // returned and its parameter is gone.
        forms.practice = [this, openers](Game& g) -> QWidget* { return openPractice(g, openers, dialogs); };
        auto menu = std::make_unique<MainMenuForm>(game, forms, dialogs, wait);
        menu->show();
        QCoreApplication::processEvents();
        return menu;
    }
    // Clicks "Practice" and hands back the set-up form. The result is null when no Form66 opened
    // or it is of another class, so a test should check it before use.
    PracticeForm* openFromMenu(MainMenuForm& menu) {
        auto* entry = menu.findChild<QWidget*>("lblmenu_2");
        EXPECT_TRUE(entry->isEnabled());
        test::click(entry);
        EXPECT_FALSE(menu.isVisible());
        return qobject_cast<PracticeForm*>(topLevel("Form66"));
    }

    test::TempDir tmp;
    // Stays below tmp: members are built in the order they are declared, and the game folder is
    // made from tmp's path. At the end tmp also goes after the game.
    Game game{GameFolder(tmp.path()), Random(7)};
    test::ScriptedPrompts dialogs;
    NullWait wait;
};

// Goes the whole way round without playing a match: the match opener is replaced by one that keeps
// the teams and the callback, and the test calls that callback itself to stand for the end of the
// match.
TEST_F(PracticeFlowTest, MenuToSetUpToTeamSelectionAndBack) {
    std::optional<PracticeOpeners::Teams> handed;
    std::function<void()> matchDone;
    std::vector<QWidget*> statsOver;
    // The program's own openers, with the statistics opener replaced by one that notes the window
    // it was asked to open over.
    PracticeOpeners openers =
        gamePracticeOpeners(game, dialogs, [&](QWidget* owner, const fs::path&) { statsOver.push_back(owner); });
    openers.match = [&](const PracticeMatch&, const PracticeOpeners::Teams& teams, std::function<void()> done) {
        handed = teams;
        matchDone = std::move(done);
    };
    auto menu = menuWith(openers);
    // A QPointer turns null when the form is deleted, which is what the end of this test waits
    // for. A plain pointer would be left dangling.
    QPointer<PracticeForm> form = openFromMenu(*menu);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Quendara - Practice");
    auto* home = form->findChild<QComboBox*>("cmbTeamOne");
    auto* away = form->findChild<QComboBox*>("cmbTeamTwo");
    EXPECT_EQ(home->currentText(), "Blues");
    EXPECT_EQ(away->currentText(), "Eagles");  // the club table's spelling of "eagles"
    EXPECT_EQ(form->findChild<QComboBox*>("Ground")->currentText(), "MCG");
    // findText() gives -1 for a text that is not in the list.
    EXPECT_NE(form->findChild<QComboBox*>("Ground")->findText("TIO Traeger Park"), -1);
    EXPECT_EQ(form->findChild<QComboBox*>("cmbSettings")->currentText(), "original");
    EXPECT_EQ(form->findChild<QLabel*>("lblT1OverallRank")->text(), "1");
    EXPECT_EQ(form->findChild<QLabel*>("lblT2OverallRank")->text(), "2");

    // Refused choices stop Begin with their message and open nothing.
    away->setCurrentText("Blues");
    form->findChild<QPushButton*>("cmdBegin")->click();
    EXPECT_EQ(dialogs.said(), std::vector<std::string>{"Please choose different teams"});
    EXPECT_EQ(dialogs.shown[0].icon, Prompts::Icon::Warning);
    EXPECT_EQ(topLevel("frmLineup"), nullptr);
    EXPECT_TRUE(form->isVisible());

    // Puts the valid pair back, since the refusal left the form open with Blues on both sides.
    away->setCurrentText("Eagles");
    form->findChild<QComboBox*>("cmbTeamsToCoach")->setCurrentText("Team Two");
    form->findChild<QPushButton*>("cmdBegin")->click();
    EXPECT_FALSE(form->isVisible());
    QWidget* lineup = topLevel("frmLineup");
    ASSERT_NE(lineup, nullptr);
    EXPECT_TRUE(lineup->isVisible());
    // The user coaches the away side, so the selection opens on it.
    EXPECT_EQ(lineup->findChild<QLabel*>("lblPlayer_0")->text(), "Eagles Player1");
    EXPECT_EQ(lineup->findChild<QLabel*>("lblhometeam")->text(), "Blues");
    // The statistics picture beside the picked player opens the browser
    // over the selection.
    auto* stats = lineup->findChild<QPushButton*>("imgStats");
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->isVisibleTo(lineup));
    stats->click();
    EXPECT_EQ(statsOver, std::vector<QWidget*>{lineup});
    // Pictures are saved only when the variable names a folder; unset and empty both skip this.
    // The grab comes before Accept, which closes the selection.
    if (const QString out = qEnvironmentVariable("QUENDARA_FORM_PICTURES"); !out.isEmpty()) {
        lineup->grab().save(out + "/frmLineup_practice.png");
    }

    lineup->findChild<QPushButton*>("imgAccept")->click();
    // Stops the test here if no teams came, because reading an empty optional is undefined.
    ASSERT_TRUE(handed.has_value());
    // The lists count from 0, so index 0 is Player1 and index 21 is Player22. Both sides are
    // checked, though the user coached only the away side.
    EXPECT_EQ(handed->home[0], "Blues Player1");
    EXPECT_EQ(handed->away[21], "Eagles Player22");
    // The selection is deleted on a later turn of the event loop, so this waits for it. The set-up
    // must stay hidden meanwhile, as the match is still on.
    EXPECT_TRUE(waitUntil([] { return topLevel("frmLineup") == nullptr; }));
    EXPECT_FALSE(form->isVisible());
    // Ends the pretended match; the set-up has to come back within this call, with no events
    // processed in between.
    matchDone();
    EXPECT_TRUE(form->isVisible());

    form->findChild<QPushButton*>("cmdMain")->click();
    EXPECT_TRUE(waitUntil([&] { return !form; }));
    EXPECT_TRUE(menu->isVisible());
}

// "Stats" on the selection, through the program's own wiring: the browser
// reads the list the practice is played from, whatever list it read before,
// answers its clicks, and gives the selection back when it closes.
TEST_F(PracticeFlowTest, StatsOpensTheBrowserOnThePracticesRosterList) {
    const fs::path list = root() / "lists" / "default2020";
    {
        // SetUp's small table would be in the way of the full roster list tables, so the file is
        // made afresh. The one row inserted is why the grid is later expected to hold exactly one.
        // The block ends db before the browser reads the file.
        fs::remove(list / "seasonStats.mdb");
        Database db(list / "seasonStats.mdb", OpenMode::Create);
        schema::createRosterListDb(db);
        db.exec("INSERT INTO Ratings (team, Name, overall) VALUES ('Blues', 'Blues Player1', 62)");
    }
    // As if the menu's browser had been opened on another list before.
    game.state().rosterPath = root() / "lists" / "elsewhere";
    // Kept apart from dialogs, so that an empty said() speaks for the browser alone.
    test::ScriptedPrompts statsPrompts;
    stats::StatsBrowser browser(game.state().browserOptions, statsPrompts);
    const MenuForms forms = wireMenuForms(browser, dialogs, wait);
    auto menu = std::make_unique<MainMenuForm>(game, forms, dialogs, wait);
    menu->show();
    QCoreApplication::processEvents();
    test::BlockedWindows blocked;
    QPointer<PracticeForm> form = openFromMenu(*menu);
    ASSERT_TRUE(form);
    form->findChild<QPushButton*>("cmdBegin")->click();
    QPointer<QWidget> lineup = topLevel("frmLineup");
    ASSERT_TRUE(lineup);

    lineup->findChild<QPushButton*>("imgStats")->click();
    QPointer<stats::PlayersForm> players = qobject_cast<stats::PlayersForm*>(topLevel("Form54"));
    ASSERT_TRUE(players);
    EXPECT_TRUE(players->isVisible());
    // A window can be visible and still be shut out by a modal one, so this is checked besides
    // isVisible().
    EXPECT_FALSE(blocked.blocked(players));
    // The path proves the browser moved to the practice's list, as rosterPath was pointed at
    // "elsewhere" above.
    EXPECT_EQ(players->data().currentDb, list / "seasonStats.mdb");
    EXPECT_EQ(statsPrompts.said(), std::vector<std::string>{});
    players->findChild<QComboBox*>("cmbseason")->setCurrentText("Current");
    players->findChild<QComboBox*>("cmbTeam")->setCurrentText("Blues");
    test::click(players->findChild<QWidget*>("imgRat"));
    auto* grid = players->findChild<stats::StatsGrid*>("MSFlexGrid1");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 1)->text(), "Blues Player1");
    std::vector<std::string> opened;
    // Replaces what a click on a player does, so that the click is recorded and no further form
    // opens. Club, blank and name are joined, and the name itself begins with the club: "Blues"
    // and "Blues Player1" give "Blues Blues Player1".
    players->openPlayer = [&](const std::string& club, int, const std::string& name) {
        opened.push_back(club + " " + name);
    };
    // An item view takes its mouse events on the viewport, and visualRect() is in the viewport's
    // coordinates, so the click goes there and not to the grid itself.
    test::click(grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
    EXPECT_EQ(opened, std::vector<std::string>{"Blues Blues Player1"});
    EXPECT_EQ(statsPrompts.said(), std::vector<std::string>{});

    // Back: the selection is there and answers; opened again, the browser
    // goes with the selection.
    test::click(players->findChild<QWidget*>("imgBack"));
    EXPECT_TRUE(waitUntil([&] { return !players; }));
    ASSERT_TRUE(lineup && lineup->isVisible());
    EXPECT_FALSE(blocked.blocked(lineup));
    lineup->findChild<QPushButton*>("imgStats")->click();
    players = qobject_cast<stats::PlayersForm*>(topLevel("Form54"));
    ASSERT_TRUE(players);
    lineup->close();
    // Both pointers must turn null: the browser has no click of its own here and goes only because
    // the selection under it closed.
    EXPECT_TRUE(waitUntil([&] { return !players && !lineup; }));
    EXPECT_TRUE(form->isVisible());
}

// Puts a name the club does not have into its saved lineup, so that Accept has to refuse it. The
// match opener only sets a flag, which must stay false.
TEST_F(PracticeFlowTest, ASelectionThatCannotTakeTheFieldStaysOpenWithItsReason) {
    const fs::path list = root() / "lists" / "default2020";
    LineupFile blues = readDefaultLineup(list, "Blues");
    // Only this one entry is changed; the rest of the lineup is written back as it was read.
    blues.names[5] = "Somebody Else";
    writeDefaultLineup(list, "Blues", blues.names, blues.extra);
    bool started = false;
    PracticeOpeners openers = gamePracticeOpeners(game, dialogs);
    openers.match = [&](const PracticeMatch&, const PracticeOpeners::Teams&, std::function<void()>) { started = true; };
    auto menu = menuWith(openers);
    QPointer<PracticeForm> form = openFromMenu(*menu);
    form->findChild<QPushButton*>("cmdBegin")->click();
    QPointer<QWidget> lineup = topLevel("frmLineup");
    ASSERT_TRUE(lineup);
    lineup->findChild<QPushButton*>("imgAccept")->click();
    // Lets a close or deletion put off to the event loop happen now, so that finding the selection
    // still open means something.
    QCoreApplication::processEvents();
    EXPECT_FALSE(started);
    EXPECT_TRUE(lineup && lineup->isVisible());
    // Asserted, not just expected, because the checks below read shown[0].
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Lineup Error");
    EXPECT_EQ(dialogs.shown[0].icon, Prompts::Icon::Warning);
    EXPECT_NE(dialogs.shown[0].text.find("Somebody Else"), std::string::npos);
    // Closing the selection without a match brings the set-up back.
    lineup->close();
    EXPECT_TRUE(waitUntil([&] { return !lineup; }));
    EXPECT_TRUE(form->isVisible());
}

// Plays a real match with the program's own openers. A timer plays the user: waitUntil() keeps the
// event loop turning, and each tick looks at which windows are up and does the next thing.
TEST_F(PracticeFlowTest, AWholeMatchCoachedToFullTimeThenBackToTheMenu) {
    auto menu = menuWith(gamePracticeOpeners(game, dialogs));
    QPointer<PracticeForm> form = openFromMenu(*menu);
    ASSERT_TRUE(form);
    form->findChild<QComboBox*>("cTime")->setCurrentText("2");
    form->findChild<QComboBox*>("cmbTeamsToCoach")->setCurrentText("Team One");
    // Not the ground the form starts with, so the venue read at the end shows that the choice
    // reached the match.
    form->findChild<QComboBox*>("Ground")->setCurrentText("TIO Traeger Park");
    form->findChild<QPushButton*>("cmdBegin")->click();
    QWidget* lineup = topLevel("frmLineup");
    ASSERT_NE(lineup, nullptr);

    // Plays as a user would: the fastest speed, each quarter started with
    // its button, the conditions looked at once the siren has gone, then
    // the form closed.
    QString finalQuarter, venue, crowd;
    bool coached = false;
    bool autoCoachTicked = false;
    QString benchBefore, benchAfter;
    QTimer driver;
    int interchanges = 0;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // An injury to the side the user coaches asks who comes on; closing
        // the question leaves the choice to the computer.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            interchanges += modal->objectName() == "Form28";
            modal->close();
            return;
        }
        // Hides the fixture's game: in this lambda the name means the match window. There is none
        // before the match opens or after it is gone, and the tick then does nothing.
        QWidget* game = topLevel("frmGame");
        if (game == nullptr || !game->isVisible()) return;
        if (!coached) {
            // Before the first bounce the user brings his first bench
            // player on for a centre and hands the side to the computer.
            coached = true;
            auto* bench = game->findChild<QLabel*>("T1Inter_1");
            benchBefore = bench->text();
            // Sends only the release, with no press before it. sendEvent() delivers at once, so
            // the label can be read straight after, and it does not take the event over, so one on
            // the stack will do.
            auto release = [](QWidget* w, QPointF at) {
                QMouseEvent e(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier);
                QApplication::sendEvent(w, &e);
            };
            // The order matters: first the bench player is picked, then the place on the field he
            // goes to. The box centre is in the field's own coordinates, and toWidget() turns it
            // into a point of the widget.
            release(bench, QPointF(2, 2));
            auto* field = game->findChild<FieldWidget*>();
            release(field, field->toWidget(FieldWidget::labelBox(Side::Team1, 6, true).center()));
            benchAfter = bench->text();
            game->findChild<QAction*>("mnuAutoCoach")->trigger();
            autoCoachTicked = game->findChild<QAction*>("mnuAutoCoach")->isChecked();
        }
        QKeyEvent six(QEvent::KeyPress, Qt::Key_6, Qt::NoModifier, "6");
        QApplication::sendEvent(game, &six);
        // The button shows only while a quarter waits to be started, so a hidden one is left
        // alone.
        if (auto* start = game->findChild<QAbstractButton*>("imgStartQ"); start->isVisible()) start->click();
        // An empty finalQuarter also serves as the mark that this has not run yet, so later ticks
        // do not open the conditions or close the form again.
        if (game->findChild<QLabel*>("lblQuarter")->text() == "Final" && finalQuarter.isEmpty()) {
            finalQuarter = "Final";
            game->findChild<QAction*>("mnuShow")->trigger();
            // Found as a child of the match form, so its labels are copied out before that form is
            // closed.
            QWidget* conditions = game->findChild<QWidget*>("Form9");
            venue = conditions->findChild<QLabel*>("lblvenue")->text();
            crowd = conditions->findChild<QLabel*>("lblCurrentCrowd")->text();
            if (const QString out = qEnvironmentVariable("QUENDARA_FORM_PICTURES"); !out.isEmpty()) {
                game->grab().save(out + "/frmGame_practice.png");
                conditions->grab().save(out + "/Form9.png");
            }
            game->close();
        }
    });
    // Started before Accept, so that the ticks are already coming should the match put up a
    // question as it opens.
    driver.start(20);
    lineup->findChild<QPushButton*>("imgAccept")->click();
    // The set-up form coming back is the sign that the match is over. The limit is long because a
    // whole match is played within it.
    EXPECT_TRUE(waitUntil([&] { return form && form->isVisible(); }, 240000));
    driver.stop();
    EXPECT_EQ(finalQuarter, "Final");
    EXPECT_FALSE(benchBefore.isEmpty());
    EXPECT_NE(benchAfter, benchBefore) << "the bench player went on";
    EXPECT_TRUE(autoCoachTicked);
    // Only noted in the test report, not checked: how many injuries ask for a change depends on
    // the play.
    RecordProperty("interchanges", interchanges);
    EXPECT_EQ(venue, "TIO Traeger Park");
    // The label may group its digits, and toInt() gives 0 for text with commas: "12,345" has to
    // become "12345" first. remove() changes the string it is called on, hence the copy.
    EXPECT_GT(QString(crowd).remove(',').toInt(), 0);  // Blues at home to the Eagles draw a crowd
    EXPECT_EQ(topLevel("frmGame"), nullptr);
    // Practice stores nothing: no career appeared.
    std::error_code ec;
    // With the error code, a season folder that does not exist gives an empty loop and passes;
    // without it the iterator would throw.
    for (const auto& entry : fs::directory_iterator(root() / "season", ec)) {
        EXPECT_EQ(entry.path().filename(), "backup");
    }

    // Leaves by closing the window, where the first test used the form's own button; both must
    // bring the menu back.
    form->close();
    EXPECT_TRUE(waitUntil([&] { return !form; }));
    EXPECT_TRUE(menu->isVisible());
}

}  // namespace
