/*
 * Drives the main menu as a Qt window and checks what a player would see: entries and pages,
 * start-up messages, the update check, keyboard use, and the handover between the menu, the career
 * portal and other windows. The fixture builds a throwaway game folder with one roster list and
 * one career, and open() constructs a menu on it, so files that start-up should find must exist
 * before open() is called. The openers in MenuForms decide which optional entries are live, and
 * several tests pass small lambdas there. Prompts and opened addresses are recorded for the tests
 * to read back, and slower work such as a network reply is awaited with waitUntil.
 */
#include <gtest/gtest.h>
#include <cstdlib>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iostream>

#include "UiTestSupport.h"
#include "app/Game.h"
#include "app/ui/ClickLabel.h"
#include "app/ui/MainMenuForm.h"
#include "app/ui/MenuFormWiring.h"
#include "app/ui/SettingsEditorForm.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "data/records/SettingsRecord.h"
#include "data/schema/CareerSchemas.h"
#include "stats/PlayersTable.h"
#include "stats/ui/PlayersForm.h"
#include "stats/ui/StatsBrowser.h"
#include "stats/ui/StatsGrid.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"

namespace fs = std::filesystem;
using quendara::MainMenuForm;
using quendara::MenuForms;
using quendara::test::click;
using quendara::test::ScriptedPrompts;

using quendara::test::waitUntil;

namespace {

// Makes a roster list with a Ratings table that has columns but no rows. Start-up can therefore
// open and query it, yet finds nobody with a birthday. Tests that need more columns than these
// three have to rebuild the database.
void makeRosterList(const fs::path& root, const std::string& list) {
    const fs::path folder = root / "lists" / list;
    fs::create_directories(folder);
    quendara::Database db(folder / "seasonStats.mdb", quendara::OpenMode::Create);
    db.execScript("CREATE TABLE Ratings (Team TEXT, Name TEXT, DOB TEXT)");
}

// Answers one HTTP request with the given status and body.
class OneShotServer {
public:
    // With no port given, listen() lets the system pick a free one, so runs side by side do not
    // collide. The status and body are captured by value because the handlers run later, from the
    // event loop, when the arguments are gone.
    OneShotServer(int status, QByteArray body) {
        server_.listen(QHostAddress::LocalHost);
        // The handler uses this, which stays valid because the connection ends with server_, a
        // member of the same object.
        QObject::connect(&server_, &QTcpServer::newConnection, [this, status, body] {
            QTcpSocket* s = server_.nextPendingConnection();
            // Naming the socket as context ties the inner handler to it, so it cannot run after
            // the socket is deleted.
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, status, body] {
                s->readAll();
                // Any status but 200 gets the phrase "Not Found", so this suits the 200 and 404
                // the tests use. Content-Length is the body's size in bytes, for example 4 for
                // "3.02" and 0 for the empty body.
                const QByteArray head =
                    "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") +
                    "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
                    "\r\nConnection: close\r\n\r\n";
                s->write(head + body);
                // disconnectFromHost() waits until the pending bytes are written before it closes,
                // so the reply is not cut short.
                s->disconnectFromHost();
            });
        });
    }
    // The port is known once the constructor has called listen(), so the address differs from one
    // server to the next and must be asked for each time.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/version.txt"; }

private:
    QTcpServer server_;
};

// A stand-in for the career portal: an empty window, kept in `portal`,
// that deletes itself on closing as the real one does.
std::function<QWidget*(quendara::Game&)> stubPortal(QPointer<QWidget>& portal) {
    // The function keeps a reference to the caller's QPointer, which must therefore outlive the
    // menu that may call it. The pointer turns null when the window is destroyed, and that is what
    // the tests wait for.
    return [&portal](quendara::Game&) -> QWidget* {
        portal = new QWidget;
        // TearDown finds left-over portals by this name.
        portal->setObjectName("frmPortal");
        portal->setAttribute(Qt::WA_DeleteOnClose);
        portal->show();
        return portal;
    };
}

// Googletest builds a new fixture for each test, so the folder, the game and the recorded prompts
// start afresh, while several menus opened within one test share them.
class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = tmp.path();
        // Start-up reads this list for the birthdays; without it the menu reports a loading error.
        makeRosterList(root, "default2020");
        fs::create_directories(root / "season" / "Blues");
        // The backup folder lies beside the careers but must not be offered as one, so the tests
        // expect "Blues" alone in the career list.
        fs::create_directories(root / "season" / "backup");
    }
    void TearDown() override {
        // Menus opened as windows of their own by the code under test.
        std::vector<QPointer<QWidget>> left;
        // The windows are gathered first and deleted afterwards. Deleting one may take another
        // with it; its QPointer is then null, and deleting null does nothing. A menu held by a
        // test's own unique_ptr is already gone here, since the test body's locals end before
        // TearDown.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "Form59" || w->objectName() == "frmPortal") {
                left.emplace_back(w);
            }
        }
        for (auto& w : left) {
            delete w.data();
        }
    }

    // The menu refers to the fixture's game and prompts, so changes a test makes to them after
    // opening are seen by the menu. Events are processed once so that work queued during
    // construction gets a chance to run before the test looks.
    std::unique_ptr<MainMenuForm> open(MenuForms forms = {}) {
        auto menu = std::make_unique<MainMenuForm>(game, std::move(forms), dialogs, wait);
        QCoreApplication::processEvents();
        return menu;
    }

    // A failed EXPECT does not stop the test: a wrong name is reported here, but null is still
    // returned and the caller would dereference it.
    template <class T>
    static T* child(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Entries are numbered from 0 down the column: 0 is Load Career, 3 Utilities, 5 Launch Manual
    // and 6 Player Editor.
    static quendara::ClickLabel* entry(QWidget* w, int i) {
        return child<quendara::ClickLabel>(w, QString("lblmenu_%1").arg(i));
    }

    // Members are built in this order and destroyed in reverse, so tmp must stay above game: its
    // path is needed to build the game, and the folder outlasts it.
    quendara::test::TempDir tmp;
    // Empty until SetUp fills it, which is why game is built from tmp.path() instead.
    fs::path root;
    quendara::Game game{quendara::GameFolder(tmp.path()), quendara::Random(3)};
    // Collects the messages shown and addresses opened by all menus of a test. Counts add up
    // across menus, so tests that compare sizes clear the lists first where earlier entries could
    // be present.
    ScriptedPrompts dialogs;
    quendara::NullWait wait;
};

TEST_F(MainMenuTest, HasEveryEntryAndButtonWithUnbuiltFormsDisabled) {
    auto menu = open();
    EXPECT_EQ(menu->objectName(), "Form59");
    EXPECT_EQ(menu->windowTitle(), "Quendara Plim v3.01");
    const char* captions[] = {"Load Career",  "New Career",    "Practice",     "Utilities",
                              "Stat Gorlick", "Launch Manual", "Player Editor"};
    // Load Career, Utilities and Launch Manual work without an opener; the other four stay greyed
    // while MenuForms is empty.
    const bool enabled[] = {true, false, false, true, false, true, false};
    for (int i = 0; i < MainMenuForm::kMenuEntries; ++i) {
        EXPECT_EQ(entry(menu.get(), i)->text(), captions[i]);
        EXPECT_EQ(entry(menu.get(), i)->isEnabled(), enabled[i]) << captions[i];
    }
    const std::pair<const char*, const char*> buttons[] = {{"cmdLoad", "LOAD"},
                                                           {"Command1", "Default Teams"},
                                                           {"cmdInjury", "Injury Editor"},
                                                           {"cmdReport", "Report Editor"},
                                                           {"cmdRosters", "Import Rosters"},
                                                           {"cmdCareerUtil", "Career Backup/Restore/Delete"},
                                                           {"cmdRedraft", "Redraft Players"},
                                                           {"cmdPFEditor", "Player Editor"},
                                                           {"cmdPFGrid", "Player Editor (Grid View)"},
                                                           {"cmdPFNames", "Team Name/Player Name Editor"},
                                                           {"cmdQuendyStyle", "Quendy Settings Editor"},
                                                           {"cmdLocations", "Location Editor"},
                                                           {"cmdCoordGet", "Coord Getter"},
                                                           {"cmdScouting", "Import Scouting Comments"},
                                                           {"cmdSchedule", "Schedule Creator"},
                                                           {"cmdPFList", "List Management"},
                                                           {"cmdPFScript", "Script Creator"},
                                                           {"cmdPFManual", "Launch Manual"},
                                                           {"cmdPF_Generate", "Script Generator"},
                                                           {"cmdPF_Salary", "Salary Balancer"},
                                                           {"cmdPF_Ratings", "Generate Ratings with Stats"}};
    for (const auto& [name, caption] : buttons) {
        auto* b = child<QPushButton>(menu.get(), name);
        EXPECT_EQ(b->text(), caption);
        // The buttons exist from the start and are hidden until their page opens. isHidden() is
        // asked because the menu itself is not shown here, so isVisible() would be false for all
        // of them whatever their page.
        EXPECT_TRUE(b->isHidden()) << name;
    }
    EXPECT_FALSE(child<QPushButton>(menu.get(), "cmdInjury")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(menu.get(), "cmdCareerUtil")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(menu.get(), "cmdQuendyStyle")->isEnabled());
    EXPECT_TRUE(child<QLabel>(menu.get(), "lblDonateLink")->isHidden());

    MenuForms forms;
    // The lambdas can do nothing because no entry is clicked here: having a function set is enough
    // to enable its control.
    forms.newCareer = [](quendara::Game&) -> QWidget* { return nullptr; };
    forms.injuryEditor = [](quendara::Game&, QWidget*) {};
    forms.locationEditor = [](quendara::Game&, QWidget*) {};
    auto later = open(forms);
    EXPECT_TRUE(entry(later.get(), 1)->isEnabled()) << "a built form enables its entry";
    EXPECT_TRUE(child<QPushButton>(later.get(), "cmdInjury")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(later.get(), "cmdLocations")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(later.get(), "cmdScouting")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(later.get(), "cmdSchedule")->isEnabled());
}

TEST_F(MainMenuTest, StartUpFillsDateBirthdaysSettingsAndCareers) {
    auto menu = open();
    // Today's date changes from run to run, so the check is for its shape: two slashes, hence
    // three parts.
    EXPECT_EQ(child<QLabel>(menu.get(), "lbldate")->text().count('/'), 2);
    auto* birthdays = child<QListWidget>(menu.get(), "lstBirthdays");
    ASSERT_EQ(birthdays->count(), 1);
    EXPECT_EQ(birthdays->item(0)->text(), "No birthdays today");
    auto* settings = child<QComboBox>(menu.get(), "cmbSettings");
    EXPECT_FALSE(settings->isHidden()) << "the settings list is reachable";
    // One settings file and the closing "-- Edit settings --" row, which is a command and not a
    // file, make two.
    ASSERT_EQ(settings->count(), 2);
    EXPECT_EQ(settings->currentText(), "original");
    EXPECT_EQ(settings->itemText(1), "-- Edit settings --");
    EXPECT_EQ(menu->startupReport().groundsError, std::nullopt) << "the ground outline is installed and read";
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainMenuTest, MissingRosterListShowsOneClearMessage) {
    // SetUp made this list, so it has to go before open() for start-up to notice its absence.
    fs::remove_all(root / "lists" / "default2020");
    auto menu = open();
    // A further turn of the event loop, so that a message queued by the first one has also been
    // shown before the count is taken.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Error Loading");
    EXPECT_NE(dialogs.shown[0].text.find("roster list"), std::string::npos);
    EXPECT_EQ(dialogs.shown[0].text.find(".exe"), std::string::npos);
    // Zero rows, not the "No birthdays today" row: that line is for a list that was read and held
    // no match.
    EXPECT_EQ(child<QListWidget>(menu.get(), "lstBirthdays")->count(), 0);
    // Emits the entry's signal directly, with no mouse event, which is enough to open the page in
    // a menu that was never shown.
    entry(menu.get(), 0)->clicked();
    EXPECT_FALSE(child<QComboBox>(menu.get(), "cmbSeasonSlot")->isHidden()) << "start-up went on";
}

TEST_F(MainMenuTest, DamagedFilesAreShownEachByName) {
    // The first start made everything; now damage the outline and a game table.
    open().reset();
    QCoreApplication::processEvents();
    // Forgets anything said during the first start, so the count of 1 below belongs to the second
    // menu alone.
    dialogs.shown.clear();
    {
        // Each temporary stream is closed at the end of its statement, so the damaged contents are
        // on disk before the next menu reads them.
        std::ofstream(root / "data" / "grounds.dat", std::ios::binary) << std::string(408, '\x33');
        std::ofstream(root / "data" / "reports.dat", std::ios::binary) << "x";
    }
    auto menu = open();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown.size(), 1u) << "one message for all of them";
    EXPECT_EQ(dialogs.shown[0].title, "Error Loading");
    EXPECT_NE(dialogs.shown[0].text.find("grounds.dat"), std::string::npos) << dialogs.shown[0].text;
    EXPECT_NE(dialogs.shown[0].text.find("reports.dat"), std::string::npos) << dialogs.shown[0].text;
    EXPECT_EQ(child<QListWidget>(menu.get(), "lstBirthdays")->count(), 1) << "start-up went on";
}

TEST_F(MainMenuTest, PagesShowTheirControls) {
    auto menu = open();
    auto* title = child<QLabel>(menu.get(), "lblheading_1");
    auto* careers = child<QComboBox>(menu.get(), "cmbSeasonSlot");
    auto* load = child<QPushButton>(menu.get(), "cmdLoad");
    EXPECT_TRUE(title->isHidden());

    click(entry(menu.get(), 0));
    EXPECT_EQ(title->text(), "Load Career");
    EXPECT_FALSE(careers->isHidden());
    EXPECT_FALSE(load->isHidden());
    // Two folders exist under season, Blues and backup, and one is listed.
    EXPECT_EQ(careers->count(), 1);
    EXPECT_EQ(careers->currentText(), "Blues");

    click(entry(menu.get(), 3));
    EXPECT_EQ(title->text(), "Utilities");
    // Opening another page must hide the previous page's controls, or the two sets would overlap.
    EXPECT_TRUE(careers->isHidden());
    EXPECT_FALSE(child<QPushButton>(menu.get(), "cmdCareerUtil")->isHidden());
    EXPECT_FALSE(child<QPushButton>(menu.get(), "cmdSchedule")->isHidden()) << "the Schedule Creator is reachable";

    MenuForms editors;
    // Two openers are enough to make the Player Editor entry clickable here, although with no
    // openers at all it is greyed.
    editors.salary = [](quendara::Game&) -> QWidget* { return nullptr; };
    editors.statsToRatings = [](quendara::Game&, QWidget*) {};
    auto withEditors = open(editors);
    click(entry(withEditors.get(), 6));
    EXPECT_FALSE(child<QPushButton>(withEditors.get(), "cmdPF_Salary")->isHidden()) << "beside the editors";
    EXPECT_TRUE(child<QPushButton>(withEditors.get(), "cmdPF_Salary")->isEnabled());
    // The factory's tools share the page; an opener not given stays greyed.
    for (const char* name : {"cmdPFList", "cmdPFScript", "cmdPF_Generate", "cmdPFManual"}) {
        EXPECT_FALSE(child<QPushButton>(withEditors.get(), name)->isHidden()) << name;
    }
    EXPECT_FALSE(child<QPushButton>(withEditors.get(), "cmdPFList")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(withEditors.get(), "cmdPFManual")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(withEditors.get(), "cmdPF_Ratings")->isHidden()) << "stats to ratings is reachable";
    EXPECT_TRUE(child<QPushButton>(withEditors.get(), "cmdPF_Ratings")->isEnabled());

    // The career list is gathered at start-up, so a new menu is opened after the folder is
    // removed. The remaining backup folder does not count, and the notice takes the place of the
    // list and its button.
    fs::remove_all(root / "season" / "Blues");
    auto empty = open();
    click(entry(empty.get(), 0));
    EXPECT_FALSE(child<QLabel>(empty.get(), "lblcareers")->isHidden());
    EXPECT_TRUE(child<QComboBox>(empty.get(), "cmbSeasonSlot")->isHidden());
    EXPECT_TRUE(child<QPushButton>(empty.get(), "cmdLoad")->isHidden());
}

TEST_F(MainMenuTest, TheMenusLargeButtonsDoNotReachTheFormsItOpens) {
    auto menu = open();
    auto* load = child<QPushButton>(menu.get(), "cmdLoad");
    // An editor opened from the menu is its child, as the openers make it.
    QDialog editor(menu.get());
    auto* own = new QPushButton("Save", &editor);
    // Has no parent, so it shows how a button looks with nothing inherited from the menu.
    QPushButton plain("Save");
    // Style sheet fonts are applied when a widget is polished, normally at its first showing.
    // Nothing is shown in this test, so polishing is forced before the fonts are compared.
    load->ensurePolished();
    own->ensurePolished();
    plain.ensurePolished();
    EXPECT_TRUE(load->font().bold());
    EXPECT_FALSE(own->font().bold());
    EXPECT_EQ(own->font(), plain.font());
    EXPECT_GT(load->sizeHint().height(), own->sizeHint().height());
}

TEST_F(MainMenuTest, HoverPaintsTheEntryRedAndTheBackgroundClearsIt) {
    auto menu = open();
    auto* first = entry(menu.get(), 0);
    auto* second = entry(menu.get(), 3);
    // The signal is emitted by hand, so the result does not depend on where the real mouse pointer
    // is.
    first->hovered();
    EXPECT_TRUE(first->styleSheet().contains("#ff0000"));
    EXPECT_TRUE(first->styleSheet().contains("#ffffff"));
    // Hovering a second entry must also restore the first, since moving quickly between neighbours
    // may never touch the background.
    second->hovered();
    EXPECT_FALSE(first->styleSheet().contains("#ff0000"));
    EXPECT_TRUE(first->styleSheet().contains("#efebde"));
    // Sent straight to the menu, as if the pointer were over bare background and not over a label.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(menu.get(), &move);
    EXPECT_FALSE(second->styleSheet().contains("#ff0000"));

    auto* link = child<quendara::ClickLabel>(menu.get(), "lblUpdatesLink");
    // The link rests in blue, unlike the entries, so clearing the hover has to give each kind of
    // label its own colour back.
    EXPECT_TRUE(link->styleSheet().contains("#0000ff"));
    link->hovered();
    EXPECT_TRUE(link->styleSheet().contains("#ff0000"));
    QCoreApplication::sendEvent(menu.get(), &move);
    EXPECT_TRUE(link->styleSheet().contains("#0000ff"));
}

TEST_F(MainMenuTest, UpdateCheckWithoutAnAddressSaysNoneIsSet) {
    auto menu = open();
    auto* result = child<quendara::ClickLabel>(menu.get(), "lblUpdateResult");
    EXPECT_TRUE(result->isHidden());
    click(child<QLabel>(menu.get(), "lblUpdatesLink"));
    // The result label stays hidden until the check has finished, which makes its appearance the
    // signal to wait for.
    ASSERT_TRUE(waitUntil([&] { return !result->isHidden(); }));
    EXPECT_EQ(result->text(), "No update address is set");
    EXPECT_TRUE(result->styleSheet().contains("#000000"));
    // This result is plain black text and not a link, so clicking it must open nothing.
    click(result);
    EXPECT_TRUE(dialogs.opened.empty());
}

TEST_F(MainMenuTest, UpdateCheckReadsTheVersionFile) {
    struct Case {
        int status;
        QByteArray body;
        const char* shown;
        bool blue;
    };
    // The menu is version 3.01. A body of "3.02" is offered as new and shown as a blue link;
    // "3.01" with its line end stripped is no news. A 404 fails even though it carries a body, and
    // a 200 with an empty body counts as a failed connection too.
    const Case cases[] = {{200, "3.02", "Version 3.02 available", true},
                          {200, "3.01\r\n", "No new versions available", false},
                          {404, "<html>gone</html>", "Could not connect", false},
                          {200, "", "Could not connect", false}};
    for (const Case& c : cases) {
        OneShotServer server(c.status, c.body);
        auto menu = open();
        // Set after the menu is open and still obeyed, so the check reads the address when the
        // link is clicked.
        game.settings().versionFileUrl = server.url();
        game.settings().homePageUrl = "http://example.invalid/home";
        auto* result = child<quendara::ClickLabel>(menu.get(), "lblUpdateResult");
        click(child<QLabel>(menu.get(), "lblUpdatesLink"));
        ASSERT_TRUE(waitUntil([&] { return !result->isHidden(); })) << c.shown;
        EXPECT_EQ(result->text(), c.shown);
        EXPECT_EQ(result->styleSheet().contains("#0000ff"), c.blue) << c.shown;
        dialogs.opened.clear();
        click(result);
        // Only the blue result leads anywhere: one address is opened for "3.02" and none in the
        // other cases.
        EXPECT_EQ(dialogs.opened.size(), c.blue ? 1u : 0u) << c.shown;
    }
}

// Stat Gorlick from the menu on the shipped, empty historical statistics:
// the browser says why no one is listed and how statistics get in; and
// "Ratings" shows the season chosen ("Current") without Go first.
TEST_F(MainMenuTest, StatGorlickOnTheShippedStatisticsSaysWhyItListsNoOne) {
    {
        // The list from SetUp has three columns and no overall, so the insert below would fail on
        // it. It is replaced by one with the full schema, and the braces close the database before
        // the menu opens.
        fs::remove_all(root / "lists" / "default2020");
        fs::create_directories(root / "lists" / "default2020");
        quendara::Database db(root / "lists" / "default2020" / "seasonStats.mdb", quendara::OpenMode::Create);
        quendara::schema::createRosterListDb(db);
        db.exec("INSERT INTO Ratings (team, Name, overall) VALUES ('Cats', 'List Man', 60)");
    }
    // Kept apart from the menu's dialogs so that said() below speaks for the statistics browser
    // alone.
    quendara::test::ScriptedPrompts statsPrompts;
    // Declared before the menu, which holds functions wired to the browser, so that the menu is
    // destroyed first.
    quendara::stats::StatsBrowser browser(game.state().browserOptions, statsPrompts);
    auto menu = open(quendara::wireMenuForms(browser, dialogs, wait));
    menu->show();
    click(entry(menu.get(), 4));
    QPointer<quendara::stats::PlayersForm> players;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The list opens as a window of its own and not as a child of the menu, so it is
            // sought among the top-level windows. The cast gives null for another class, and the
            // wait then goes on.
            if (w->objectName() == "Form54" && w->isVisible()) players = qobject_cast<quendara::stats::PlayersForm*>(w);
        }
        return !players.isNull();
    }));
    auto* season = child<QComboBox>(players, "cmbseason");
    auto* grid = players->grid();
    EXPECT_EQ(season->currentText(), "Current");
    EXPECT_EQ(grid->noteText().toStdString(),
              "No players listed for the current season\n" + std::string(quendara::stats::kRosterListNote));
    season->setCurrentText("2019");
    // The note changes from the roster list's explanation to the empty history's once a past
    // season is asked for.
    click(child<QWidget>(players, "imgGo"));
    EXPECT_EQ(grid->noteText().toStdString(),
              "No players listed for 2019\n" + std::string(quendara::stats::kEmptyHistoryNote));

    season->setCurrentText("Current");
    click(child<QWidget>(players, "imgRat"));
    EXPECT_EQ(statsPrompts.said(), std::vector<std::string>{});
    // The single row is the player inserted above, with the name in column 1.
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 1)->text(), "List Man");
    players->close();
    // The form deletes itself after closing; waiting for that keeps it from outliving the browser
    // it came from.
    EXPECT_TRUE(waitUntil([&] { return players.isNull(); }));
}

// A player without a mouse: Tab walks the entries down the column, then the
// page, then the card; every entry shows it has the keys and answers Enter.
TEST_F(MainMenuTest, TheKeyboardReachesEveryEntryAndStartsACareer) {
    QPointer<QWidget> portal;
    int schedules = 0;
    MenuForms forms;
    forms.careerPortal = stubPortal(portal);
    forms.schedule = [&schedules](quendara::Game&, QWidget*) { ++schedules; };
    auto menu = open(forms);
    menu->show();
    menu->activateWindow();
    // Keyboard focus exists only in an active window; without this wait focusWidget() could be
    // null and the key presses would go astray.
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));

    // Tab order from the first entry: the enabled entries top down, then
    // the card's list, settings box and update link.
    entry(menu.get(), 0)->setFocus();
    std::vector<QString> walked{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 6; ++i) {
        // A null widget makes QTest send the key to whatever has focus now, which is the point of
        // walking. The cast picks the QWidget overload over the QWindow one.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget()->objectName());
    }
    // Six stops and six presses, so the seventh name is the first again: the order is a closed
    // ring. Entries 1, 2, 4 and 6 are greyed and therefore skipped.
    const std::vector<QString> order = {"lblmenu_0",   "lblmenu_3",      "lblmenu_5", "lstBirthdays",
                                        "cmbSettings", "lblUpdatesLink", "lblmenu_0"};
    EXPECT_EQ(walked, order);

    // What has the keys looks different from itself without them, at its
    // own size: an entry, the settings box (its edge in the game's green)
    // and the update link.
    for (const char* name : {"lblmenu_3", "cmbSettings", "lblUpdatesLink"}) {
        SCOPED_TRACE(name);
        auto* w = child<QWidget>(menu.get(), name);
        // Focus is parked on another widget so that the first picture really shows this one
        // without the keys.
        entry(menu.get(), 0)->setFocus();
        ASSERT_FALSE(w->hasFocus());
        const QImage without = w->grab().toImage();
        w->setFocus();
        ASSERT_TRUE(w->hasFocus());
        const QImage with = w->grab().toImage();
        EXPECT_EQ(with.size(), without.size()) << "focus does not resize it";
        EXPECT_NE(with, without) << "focus is shown";
        if (qobject_cast<QComboBox*>(w) != nullptr) {
            // Samples the top edge at its middle, in rows 0 and 1, so the border must be at least
            // two pixels thick there.
            EXPECT_EQ(with.pixelColor(with.width() / 2, 0), QColor(22, 86, 42));
            EXPECT_EQ(with.pixelColor(with.width() / 2, 1), QColor(22, 86, 42)) << "a thicker edge than a hairline";
        }
    }

    // Enter on the update link checks for updates.
    auto* updates = child<QWidget>(menu.get(), "lblUpdatesLink");
    updates->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    auto* result = child<QLabel>(menu.get(), "lblUpdateResult");
    ASSERT_TRUE(waitUntil([&] { return !result->isHidden(); }));
    EXPECT_EQ(result->text(), "No update address is set");
    auto* utilities = entry(menu.get(), 3);
    utilities->setFocus();

    // Enter opens Utilities with its first button in hand; Enter presses a button.
    QTest::keyClick(utilities, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(menu.get(), "lblheading_1")->text(), "Utilities");
    auto* schedule = child<QPushButton>(menu.get(), "cmdSchedule");
    schedule->setFocus();
    QTest::keyClick(schedule, Qt::Key_Return);
    // Exactly one call, so a single press is not handled twice.
    EXPECT_EQ(schedules, 1);

    // Load Career: Enter on the entry, Enter on the career list.
    QTest::keyClick(entry(menu.get(), 0), Qt::Key_Enter);
    auto* careers = child<QComboBox>(menu.get(), "cmbSeasonSlot");
    // Opening the page must move the focus to the career list, otherwise a second Enter would only
    // press the entry again.
    ASSERT_EQ(QApplication::focusWidget(), careers);
    QTest::keyClick(careers, Qt::Key_Return);
    ASSERT_TRUE(portal) << "the career opened from the keyboard";
    EXPECT_EQ(game.career().careerName, "Blues");
    // The menu the closed portal brings back goes too: no later test meets it.
    portal->close();
    ASSERT_TRUE(waitUntil([&] { return portal.isNull(); }));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The menu under test is left out because its unique_ptr will delete it.
        if (auto* m = qobject_cast<MainMenuForm*>(w); m != nullptr && m != menu.get()) m->deleteLater();
    }
    // processEvents() does not carry out deleteLater() requests, so they are delivered by name
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainMenuTest, LoadClosesTheMenuAndTheClosedPortalBringsANewOne) {
    QPointer<QWidget> portal;
    MenuForms forms;
    forms.careerPortal = stubPortal(portal);
    auto menu = open(forms);
    menu->show();
    click(entry(menu.get(), 0));
    child<QPushButton>(menu.get(), "cmdLoad")->click();
    EXPECT_EQ(game.career().careerName, "Blues");
    ASSERT_TRUE(portal);
    // The menu hides by closing, and endOnUnload() must be false so that this close is told apart
    // from the player leaving the game.
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(menu->endOnUnload());

    // Made after the first menu listed the careers, so only a fresh reading of the folder can find
    // "Cats".
    fs::create_directories(root / "season" / "Cats");
    portal->close();
    ASSERT_TRUE(waitUntil([&] { return portal.isNull(); }));
    MainMenuForm* fresh = nullptr;
    // The new menu belongs to no variable of the test. It is found among the top-level windows,
    // and TearDown deletes it by its object name.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* m = qobject_cast<MainMenuForm*>(w); m != nullptr && m != menu.get()) {
            fresh = m;
        }
    }
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->startupReport().careers, (std::vector<std::string>{"Blues", "Cats"}))
        << "the new menu runs its start-up again";
}

TEST_F(MainMenuTest, NewCareerHidesTheMenuUntilItsFormCloses) {
    QPointer<QWidget> form;
    MenuForms forms;
    forms.newCareer = [&form](quendara::Game&) -> QWidget* {
        form = new QWidget;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return form;
    };
    auto menu = open(forms);
    menu->show();
    click(entry(menu.get(), 1));
    EXPECT_FALSE(menu->isVisible());
    // Deleting the form outright, in place of closing it, ends it at once, so the menu must be
    // back by the next line without any waiting.
    delete form.data();
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(MainMenuTest, ABuiltCareerOpensInThePortalWhenItsFormCloses) {
    QPointer<QWidget> form;
    QPointer<QWidget> portal;
    std::string opened;
    MenuForms forms;
    forms.newCareer = [&form](quendara::Game& g) -> QWidget* {
        form = new QWidget;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        // The form leaves the name of the career it built here, and the menu picks it up when the
        // form is gone.
        g.state().careerToOpen = "Cats";
        return form;
    };
    forms.careerPortal = [&](quendara::Game& g) -> QWidget* {
        // Read at the moment the portal is asked for, which proves the career was set before the
        // portal opens and not after.
        opened = g.career().careerName;
        portal = new QWidget;
        portal->setAttribute(Qt::WA_DeleteOnClose);
        portal->show();
        return portal;
    };
    auto menu = open(forms);
    menu->show();
    click(entry(menu.get(), 1));
    delete form.data();
    EXPECT_EQ(opened, "Cats");
    // The request is cleared once used, or the next form to close would open the same career
    // again.
    EXPECT_TRUE(game.state().careerToOpen.empty());
    EXPECT_FALSE(menu->isVisible()) << "the portal takes the menu's place";
    ASSERT_TRUE(portal);
    delete portal.data();
}

TEST_F(MainMenuTest, ChoosingASettingsFileReadsIt) {
    quendara::SettingsRecord r = quendara::factorySettings();
    r.startYear = 2033;
    // No menu has run yet in this test, so the data folder may not exist and is made by hand.
    fs::create_directories(root / "data");
    // Saved before open(), because the settings box is filled at start-up.
    quendara::saveSettings(root, "fast", r);
    auto menu = open();
    auto* settings = child<QComboBox>(menu.get(), "cmbSettings");
    ASSERT_EQ(settings->itemText(0), "fast");
    // Being listed is not being loaded: the year is still the factory's until the row is chosen.
    EXPECT_EQ(game.settings().startYear, quendara::factorySettings().startYear);
    // A combo box reports a change only when the index really changes, so this relies on another
    // row being current beforehand.
    settings->setCurrentIndex(0);
    EXPECT_EQ(game.settings().startYear, 2033);
}

TEST_F(MainMenuTest, ManualOpensInTheBrowserAndMissingIsSaid) {
    auto menu = open();
    click(entry(menu.get(), 5));
    EXPECT_TRUE(dialogs.shown.empty()) << "the start-up installed the manual";
    ASSERT_EQ(dialogs.opened.size(), 1u);
    // The expected address is built from the path in the same form, so that slashes and escaped
    // characters agree on any temporary folder.
    EXPECT_EQ(
        dialogs.opened[0],
        QUrl::fromLocalFile(QString::fromStdString((root / "manual" / "index.htm").string())).toString().toStdString());
    // Removed after start-up has installed it, since a new menu might put it back.
    fs::remove(root / "manual" / "index.htm");
    click(entry(menu.get(), 5));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("manual"), std::string::npos);
    // Still the one address from the first click: a manual that is gone is reported and not sent
    // to the browser.
    EXPECT_EQ(dialogs.opened.size(), 1u);
}

TEST_F(MainMenuTest, ManualWithNoBrowserSaysWhereItIs) {
    auto menu = open();
    // From here on the recorded prompts answer that an address could not be opened, so the menu
    // has to fall back to naming the full path.
    dialogs.urlsOpen = false;
    click(entry(menu.get(), 5));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find((root / "manual" / "index.htm").string()), std::string::npos)
        << dialogs.shown[0].text;
    // click() on the button works though its page is not open. This button leads to its own manual
    // page, so the path in the second message differs.
    child<QPushButton>(menu.get(), "cmdPFManual")->click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.shown[1].text.find((root / "manual" / "player_factory.htm").string()), std::string::npos)
        << dialogs.shown[1].text;
}

}  // namespace

// The developer tools are on the Utilities page only with the developer
// setting.
TEST_F(MainMenuTest, DeveloperToolsOnlyForTheDeveloper) {
    const char* names[] = {"cmdRookieTester", "cmdDebug", "cmdHtmlConverter"};
    ::unsetenv("QUENDARA_DEVELOPER");
    auto plain = open();
    // Uses findChild directly because child() would record a failure for the null that is expected
    // here.
    for (const char* n : names) EXPECT_EQ(plain->findChild<QPushButton*>(n), nullptr) << n;

    ::setenv("QUENDARA_DEVELOPER", "1", 1);
    MenuForms forms;
    forms.rookieTester = [](quendara::Game&, QWidget*) {};
    forms.htmlConverter = [](quendara::Game&, QWidget*) {};
    auto dev = open(forms);
    ::unsetenv("QUENDARA_DEVELOPER");
    // The variable is already unset again and the tools are still there, so it is read while the
    // menu is being built. Unsetting it early also keeps it from leaking into later tests.
    click(entry(dev.get(), 3));
    EXPECT_EQ(child<QPushButton>(dev.get(), "cmdRookieTester")->text(), "Rookie Tester");
    EXPECT_EQ(child<QPushButton>(dev.get(), "cmdDebug")->text(), "Debug Xone");
    EXPECT_EQ(child<QPushButton>(dev.get(), "cmdHtmlConverter")->text(), "HTML to Table Converter");
    EXPECT_TRUE(child<QPushButton>(dev.get(), "cmdHtmlConverter")->isEnabled());
    for (const char* n : names) EXPECT_FALSE(child<QPushButton>(dev.get(), n)->isHidden()) << n;
    EXPECT_TRUE(child<QPushButton>(dev.get(), "cmdRookieTester")->isEnabled());
    // The debug tool was given no opener, so it is shown but greyed like any other control without
    // one.
    EXPECT_FALSE(child<QPushButton>(dev.get(), "cmdDebug")->isEnabled()) << "no form given";
}

namespace {
// A window whose typed changes the player chose to keep (Cancel) until told otherwise.
class KeepsItsChanges final : public QWidget {
public:
    bool keep = true;

protected:
    // Ignoring the event makes close() return false and leaves the window open; accepting it lets
    // the window hide.
    void closeEvent(QCloseEvent* e) override { keep ? e->ignore() : e->accept(); }
};
}  // namespace

TEST_F(MainMenuTest, ClosingTheMenuStopsWhenAWindowKeepsItsChanges) {
    auto menu = open();
    menu->show();
    // Without WA_DeleteOnClose both windows survive closing, so their visibility can still be
    // asked afterwards.
    auto editor = std::make_unique<KeepsItsChanges>();
    QWidget other;
    editor->show();
    other.show();

    // Closing the menu first tries the other windows, and one refusal is enough to call the whole
    // thing off, so that typed changes are not lost.
    EXPECT_FALSE(menu->close()) << "a window kept open keeps the program running";
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(editor->isVisible());

    // The same window now agrees, so the second attempt goes through, which shows that the refusal
    // before left nothing stuck.
    editor->keep = false;
    EXPECT_TRUE(menu->close());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(other.isVisible()) << "closing the menu closes every other window";
}
