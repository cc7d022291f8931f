// The road a new player takes, through the game's own forms with the
// game's own wiring: the menu, a new career, the portal's week tasks, the
// user's match on the game form, three season weeks by hand, the rest of
// the year simulated, the year end and the next year's first week. After
// every form that closes a portal button is clicked and must act.
//
// A driver answers what a player would: it accepts every message box and
// question, accepts the line-ups, plays the user's match at the fastest
// speed and closes every other form the week opens.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "UiTestSupport.h"
#include "app/Game.h"
#include "app/ui/GameForms.h"
#include "app/ui/MainMenuForm.h"
#include "career/records/SeasonRecord.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Wait.h"
#include "editors/factory/DefaultLeague.h"
#include "stats/ui/StatsBrowser.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

std::string openWindows() {
    std::string names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) names += " " + w->objectName().toStdString() + "(" + w->windowTitle().toStdString() + ")";
    }
    return names;
}

// Clicks from the event loop, never from inside the caller: a click that
// opens a modal form returns only when the form closes.
void later(QAbstractButton* b) {
    QPointer<QAbstractButton> guard(b);
    QTimer::singleShot(0, b, [guard] {
        if (guard && guard->isEnabled()) guard->click();
    });
}

// What a player does with each window as it comes up.
class Driver : public QObject {
public:
    Driver() {
        timer_.setInterval(15);
        connect(&timer_, &QTimer::timeout, this, &Driver::tick);
        timer_.start();
    }

    // A handler for a window by its object name; it is called on every
    // tick the window is shown.
    std::map<std::string, std::function<void(QWidget*)>> on;
    // Windows closed whenever they are the modal one and have no handler.
    std::vector<std::string> boxes;
    std::set<std::string> closed;

private:
    void tick() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                answer(box);
                continue;
            }
            const auto h = on.find(w->objectName().toStdString());
            if (h != on.end()) h->second(w);
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != lastModal_) {
            lastModal_ = modal;
            sameModal_ = 0;
            if (modal != nullptr) std::fprintf(stderr, "road:   %s\n", modal->objectName().toStdString().c_str());
        } else if (modal != nullptr && ++sameModal_ % 1000 == 0) {
            // A window that stays up long: what it offers, for a run that hangs.
            std::string state;
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
                if (b->isVisible()) state += " " + b->objectName().toStdString() + (b->isEnabled() ? "" : "(off)");
            }
            std::fprintf(stderr, "road:   still %s:%s\n", modal->objectName().toStdString().c_str(), state.c_str());
        }
        if (modal == nullptr) {
            // A dialog the week left up without holding the event loop.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && qobject_cast<QDialog*>(w) != nullptr && qobject_cast<QMessageBox*>(w) == nullptr &&
                    on.count(w->objectName().toStdString()) == 0)
                    modal = w;
            }
        }
        if (modal == nullptr || qobject_cast<QMessageBox*>(modal) != nullptr) return;
        const std::string name = modal->objectName().toStdString();
        if (on.count(name) > 0) return;
        // Any other form of the week: its session run when it has one, then
        // closed; a form that refuses is tried again a little later.
        const int tries = modal->property("tries").toInt();
        modal->setProperty("tries", tries + 1);
        if (tries % 20 != 0) return;
        auto* start = modal->findChild<QPushButton*>("cmdStartTraining");
        if (start != nullptr && start->isVisible() && start->isEnabled()) {
            std::fprintf(stderr, "road:   start %s\n", name.c_str());
            later(start);
            return;
        }
        std::fprintf(stderr, "road:   close %s\n", name.c_str());
        closed.insert(name);
        QPointer<QWidget> guard(modal);
        QTimer::singleShot(0, modal, [guard] {
            if (guard) guard->close();
        });
    }

    void answer(QMessageBox* box) {
        // Marked on the box itself: a later box may reuse a freed one's address.
        if (box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        boxes.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
        std::fprintf(stderr, "road:   box %s\n", boxes.back().c_str());
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (yes == nullptr) yes = box->button(QMessageBox::Ok);
        if (yes == nullptr) yes = box->defaultButton();
        if (yes == nullptr && !box->buttons().isEmpty()) yes = box->buttons().front();
        later(yes);
    }

    QTimer timer_;
    QWidget* lastModal_ = nullptr;
    int sameModal_ = 0;
};

class SeasonRoad : public ::testing::Test {
protected:
    SeasonRoad() {
        game.folder().ensureCreated();
        installDefaultLeague(game.folder());
    }

    // Runs the event loop until `done`, sleeping between events (the
    // driver's ticks wake it) so a busy machine's cores go to the game. The
    // bound counts events, not time; it only turns a hang into a failure.
    bool waitFor(const std::function<bool()>& done, int turns = 400000) {
        for (int i = 0; i < turns && !done(); ++i) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return done();
    }

    QWidget* portal() { return shownWindow("frmPreparation"); }

    std::string boxes() const {
        std::string all;
        for (const std::string& b : driver.boxes) all += "[" + b + "] ";
        return all;
    }

    // Where the road is, for a run that stops part way.
    static void note(const std::string& where) { std::fprintf(stderr, "road: %s\n", where.c_str()); }

    // Clicks a portal button that must be offered.
    void press(const char* name) {
        note(name);
        QPushButton* b = portalButton(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name << " is not offered; step " << record().taskStep << "; " << boxes();
        later(b);
    }

    QPushButton* portalButton(const char* name) {
        QWidget* p = portal();
        return p == nullptr ? nullptr : p->findChild<QPushButton*>(name);
    }

    SeasonRecord record() const {
        return readSeasonRecord(seasonRecordPath(game.folder().season() / "Career01"));
    }

    // Clicks a portal task and waits until its step has counted.
    void task(const char* name) {
        note(name);
        QPushButton* b = portalButton(name);
        ASSERT_NE(b, nullptr) << name << " in" << openWindows();
        ASSERT_TRUE(b->isEnabled()) << name << " is not offered; windows:" << openWindows();
        const SeasonRecord before = record();
        later(b);
        ASSERT_TRUE(waitFor([&] {
            const SeasonRecord now = record();
            return (now.taskStep != before.taskStep || now.weekIndex != before.weekIndex) &&
                   QApplication::activeModalWidget() == nullptr;
        })) << name << " did not act; windows:" << openWindows() << "; boxes: " << driver.boxes.size();
    }

    // Plays the week's matches: "Play Weeks Games", then the match screen
    // (driven from inside its own loop) until it closes with the step.
    void playWeek(const char* button) {
        const int step = record().taskStep;
        ASSERT_NO_FATAL_FAILURE(press(button));
        ASSERT_TRUE(waitFor([&] {
            return record().taskStep == step + 1 && shownWindow("Form61") == nullptr &&
                   QApplication::activeModalWidget() == nullptr;
        })) << openWindows() << "; step " << record().taskStep << "; " << boxes();
    }

    test::TempDir tmp;
    Game game{GameFolder(tmp.path()), Random(11)};
    test::FakeDialogs dialogs;
    NullWait wait;
    Driver driver;
    int userMatches = 0;
    std::vector<std::string> results;
    bool giveVotes = false;
    bool wantGameStats = false;
    bool votesWanted = false;
    bool votesGiven = false;
};

TEST_F(SeasonRoad, APlayerGoesFromTheMenuToTheNextYearThroughTheRealForms) {
    stats::StatsBrowser browser(game.state().browserOptions);
    const MenuForms forms = gameForms(browser);

    // The line-ups: the computer's pick, then Accept.
    driver.on["frmLineup"] = [](QWidget* w) {
        if (w->property("driven").toBool()) return;
        w->setProperty("driven", true);
        auto* autoPick = w->findChild<QPushButton*>("imgAuto");
        if (autoPick != nullptr && autoPick->isVisible()) autoPick->click();
        later(w->findChild<QPushButton*>("imgAccept"));
        // A refused Accept leaves the form up: the next tick tries again.
        QTimer::singleShot(200, w, [w] { w->setProperty("driven", false); });
    };
    // The user's match at the fastest speed, each quarter started, then
    // the result read, the club votes given once, and Exit.
    driver.on["frmGame"] = [this](QWidget* w) {
        // The fastest speed, kept whatever the set-up chose.
        QKeyEvent six(QEvent::KeyPress, Qt::Key_6, Qt::NoModifier, "6");
        QApplication::sendEvent(w, &six);
        QPointer<QAbstractButton> start = w->findChild<QAbstractButton*>("imgStartQ");
        if (start != nullptr && start->isVisible()) {
            QTimer::singleShot(0, start, [start] {
                if (start && start->isVisible()) start->click();
            });
        }
        auto* help = w->findChild<QLabel*>("lblhelp");
        const QString line = help->text();
        if (w->property("left").toBool() || !(line.contains(" defeated ") || line.contains(" drew with "))) return;
        if (!w->property("counted").toBool()) {
            w->setProperty("counted", true);
            results.push_back(line.toStdString());
            ++userMatches;
            if (giveVotes) {
                giveVotes = false;
                votesWanted = true;
                QAction* stats = w->findChild<QAction*>("mnuPlayerOne");
                QTimer::singleShot(0, w, [stats] { stats->trigger(); });
            }
        }
        // The votes given first, when they are to be.
        if (votesWanted && (shownWindow("Form67") != nullptr || shownWindow("Form5") != nullptr)) return;
        if (votesWanted && !votesGiven) return;
        w->setProperty("left", true);
        auto* exit = w->findChild<QAction*>("mnuExit");
        QPointer<QWidget> guard(w);
        QTimer::singleShot(0, w, [exit, guard] {
            if (guard) exit->trigger();
        });
    };
    // The player statistics: the club votes link, once.
    driver.on["Form5"] = [](QWidget* w) {
        if (w->property("voted").toBool()) return;
        auto* votes = w->findChild<QLabel*>("Label1");
        if (votes == nullptr || !votes->isVisible()) return;
        w->setProperty("voted", true);
        QPointer<QWidget> guard(w);
        QTimer::singleShot(0, w, [votes, guard] {
            if (guard) test::click(votes);
            if (guard) guard->close();
        });
    };
    std::set<std::string> seen;
    // The match screen: each match in turn (the user's on the game form),
    // the round's game statistics when wanted, then Close.
    driver.on["Form61"] = [this](QWidget* w) {
        auto* close = w->findChild<QPushButton*>("imgCloseNormal");
        if (close == nullptr || !close->isVisible() || !close->isEnabled()) return;  // a match is on
        for (int row = 0;; ++row) {
            auto* play = w->findChild<QPushButton*>(QString("imgPlayNormal_%1").arg(row));
            if (play == nullptr) break;
            if (play->isVisible()) {
                QPointer<QPushButton> p = play;
                QTimer::singleShot(0, play, [p] {
                    if (p && p->isVisible()) p->click();
                });
                return;
            }
        }
        if (w->property("closing").toBool()) return;
        w->setProperty("closing", true);
        QPointer<QWidget> guard(w);
        const bool stats = wantGameStats;
        wantGameStats = false;
        QTimer::singleShot(0, w, [guard, close, stats] {
            if (guard && stats) test::click(guard->findChild<QLabel*>("lblHomeTeam_0"));
            if (guard) close->click();
            // Still up (a match began first): Close is tried again.
            if (guard) guard->setProperty("closing", false);
        });
    };
    driver.on["Form67"] = [this, &seen](QWidget* w) {
        if (!seen.insert("Form67").second) return;
        QPointer<QWidget> guard(w);
        QPointer<QPushButton> done = w->findChild<QPushButton*>("Command2");
        QTimer::singleShot(0, w, [this, done] {
            if (done) done->click();
            votesGiven = true;
        });
    };
    // The contracts: the first time, a player's statistics button opens
    // his game-by-game screen (closed like any other form); then Close.
    driver.on["frmContracts"] = [&seen](QWidget* w) {
        const int step = w->property("step").toInt();
        if (step == 0 && seen.count("stats") == 0) {
            seen.insert("stats");
            w->setProperty("step", 1);
            w->findChild<QTableWidget*>("flexContracts")->setCurrentCell(0, 0);
            later(w->findChild<QPushButton*>("imgStats"));
            return;
        }
        if (step == 2 || shownWindow("Form55") != nullptr) return;
        w->setProperty("step", 2);
        QPointer<QWidget> guard(w);
        QTimer::singleShot(0, w, [guard] {
            if (guard) guard->close();
        });
    };
    driver.on["Form65"] = [&seen](QWidget* w) {
        seen.insert("Form65");
        w->close();
    };

    // The menu, New Career, the portal.
    MainMenuForm* menu = MainMenuForm::open(game, forms, dialogs, wait);
    ASSERT_NE(menu, nullptr);
    test::click(menu->findChild<QLabel*>("lblmenu_1"));
    QWidget* newCareer = nullptr;
    ASSERT_TRUE(waitFor([&] { return (newCareer = shownWindow("Form60")) != nullptr; })) << openWindows();
    newCareer->findChild<QComboBox*>("cSeasonQuarterLength")->setCurrentText("5");
    newCareer->findChild<QComboBox*>("cmbSeasonControl")->setCurrentText("Cats");
    later(newCareer->findChild<QPushButton*>("cmdBegin"));
    ASSERT_TRUE(waitFor([&] { return portal() != nullptr && QApplication::activeModalWidget() == nullptr; }))
        << openWindows();
    // Short quarters keep the year quick; every match is still played.
    {
        SeasonRecord r = record();
        r.quarterLength = 1;
        writeSeasonRecord(seasonRecordPath(game.folder().season() / "Career01"), r);
        game.career().quarterLength = 1;
    }
    EXPECT_EQ(game.career().seasonPhase, SeasonPhase::Pre);

    // Every task of the first pre-season week.
    ASSERT_NO_FATAL_FAILURE(task("cmdPre_training"));
    ASSERT_NO_FATAL_FAILURE(task("cmdPre_lineup"));
    ASSERT_NO_FATAL_FAILURE(playWeek("cmdpre_Play"));
    EXPECT_EQ(userMatches, 1);
    ASSERT_NO_FATAL_FAILURE(task("cmdPre_advance"));

    // The rest of the pre-season by the simulation.
    ASSERT_NO_FATAL_FAILURE(task("cmdPre_SimEntire"));
    ASSERT_TRUE(waitFor([&] { return game.career().seasonPhase == SeasonPhase::Season && !game.career().simRestOfWeek; }))
        << openWindows();

    // Three season weeks by hand.
    for (int week = 1; week <= 3; ++week) {
        SCOPED_TRACE("season week " + std::to_string(week));
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_Training"));
        // The line-up form stays beside the portal; once accepted the
        // portal's next task answers at once.
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_lineup"));
        ASSERT_TRUE(waitFor([&] { return shownWindow("frmLineup") == nullptr; })) << openWindows();
        // Week 1 also looks at the round's game statistics from the screen.
        wantGameStats = week == 1;
        giveVotes = week == 1;
        ASSERT_NO_FATAL_FAILURE(playWeek("cmdSeason_Play"));
        if (week == 1) EXPECT_TRUE(seen.count("Form65") > 0);
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_reserves"));
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_contracts"));
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_scout"));
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_advance"));
        EXPECT_EQ(game.career().currentRound, week + 1);
    }
    EXPECT_EQ(userMatches, 4);
    EXPECT_TRUE(driver.closed.count("Form55") > 0) << "the contracts' statistics button opened the player's screen";
    EXPECT_TRUE(seen.count("Form67") > 0) << "the club votes were given";
    for (const std::string& line : results) EXPECT_NE(line.find(" ("), std::string::npos) << line;
    // The votes not given after the second week's match were asked for.
    bool asked = false;
    for (const std::string& b : driver.boxes) asked = asked || b.rfind("Sim Best and Fairest Votes?", 0) == 0;
    EXPECT_TRUE(asked);

    // The rest of the year simulated, phase by phase, to the next year.
    const int year = game.career().seasonYear;
    const char* entire[] = {"cmdSeason_SimEntire", "cmdFinals_SimEntire", "cmdBreak_SimEntire"};
    for (int phases = 0; phases < 6 && !(game.career().seasonYear > year && game.career().weekIndex == 1); ++phases) {
        QPushButton* sim = nullptr;
        for (const char* name : entire) {
            QPushButton* b = portalButton(name);
            if (b != nullptr && b->isVisible() && b->isEnabled()) sim = b;
        }
        ASSERT_NE(sim, nullptr) << "week " << game.career().weekIndex << openWindows();
        later(sim);
        ASSERT_TRUE(waitFor([&] { return game.career().simRestOfWeek; })) << openWindows();
        ASSERT_TRUE(waitFor([&] { return !game.career().simRestOfWeek && QApplication::activeModalWidget() == nullptr; }))
            << "week " << game.career().weekIndex << openWindows();
    }
    ASSERT_GT(game.career().seasonYear, year) << "week " << game.career().weekIndex;
    ASSERT_EQ(game.career().weekIndex, 1);
    EXPECT_EQ(game.career().seasonPhase, SeasonPhase::Break);

    // The new year's first task answers.
    ASSERT_NO_FATAL_FAILURE(task("cmdBreak_contracts"));
    EXPECT_EQ(record().taskStep, 1);
    EXPECT_TRUE(portalButton("cmdBreak_leadership")->isEnabled());
    // And the portal's links too.
    QPushButton* games = portalButton("cmdGamebyGame");
    ASSERT_TRUE(games->isEnabled());
    seen.erase("Form65");
    later(games);
    ASSERT_TRUE(waitFor([&] { return seen.count("Form65") > 0 && QApplication::activeModalWidget() == nullptr; }));
    portal()->close();
    ASSERT_TRUE(waitFor([&] { return shownWindow("Form59") != nullptr; })) << openWindows();
}

}  // namespace
