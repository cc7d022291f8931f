// The road a new player takes, through the game's own forms with the
// game's own wiring: the menu, a new career, the portal's week tasks, the
// user's match on the game form, three season weeks by hand, the rest of
// the year simulated, the year end and the next year's first week. After
// every form that closes a portal button is clicked and must act.
//
// A driver answers what a player would: it accepts every message box and
// question, accepts the line-ups, plays the user's match at the fastest
// speed, hears the tribunal and answers every other form the week opens
// from a table; a form missing from the table fails the test at once.
//
// The game's generator has a fixed seed, so every run, in every build,
// plays the same season.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "RoadDriver.h"
#include "UiTestSupport.h"
#include "app/Game.h"
#include "app/ui/GameForms.h"
#include "app/ui/GameTaskScreens.h"
#include "app/ui/MainMenuForm.h"
#include "career/TribunalFixtures.h"
#include "career/records/SeasonRecord.h"
#include "career/season/SeasonLadder.h"
#include "career/week/Tribunal.h"
#include "data/CareerPaths.h"
#include "data/Database.h"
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

using test::later;
using test::RoadDriver;

// The road's seed: the season it plays meets the tribunal with charges.
constexpr std::uint64_t kRoadSeed = 11;

// Runs a form's session first when it has one (training, the reserves),
// then closes it.
RoadDriver::Answer runThenClose(const char* session) {
    return [session](QWidget* form, int attempt) {
        auto* start = form->findChild<QPushButton*>(session);
        if (attempt == 0 && start != nullptr && start->isVisible() && start->isEnabled()) {
            later(start);
            return;
        }
        RoadDriver::closeBox()(form, attempt);
    };
}

// How a player answers each form of the week that waits for him.
void answerTheWeek(RoadDriver& d) {
    // The tribunal: "Get Verdicts" while there are charges, then "Back".
    d.answers["Form16"] = RoadDriver::clickFirst({"Command1", "Command2"});
    // The week's sessions: the training, the reserves' match.
    d.answers["frmTraining"] = runThenClose("cmdStartTraining");
    d.answers["frmReserves"] = runThenClose("cmdStartTraining");
    d.answers["frmScouting"] = RoadDriver::closeBox();
    // The compulsory interchange of the user's match: Done.
    d.answers["Form28"] = RoadDriver::clickFirst({"Command1"});
    // The counts: the user's club champion game by game, the medal round by
    // round and its winner; each closes once it has named the winner.
    d.answers["Form70"] = RoadDriver::clickFirst({"cmdNext"}, true);
    d.answers["Form22"] = RoadDriver::clickFirst({"cmdNextRnd", "Command1"});
    d.answers["Form41"] = RoadDriver::clickFirst({"Command1"});
    // The year's news: congratulations, awards, every club's champion.
    d.answers["Form37"] = RoadDriver::clickFirst({"Command1"});
    d.answers["Form30"] = RoadDriver::clickFirst({"cmdBack"});
    d.answers["frmClubChamps"] = RoadDriver::closeBox();
    // The year's retirements: read, then Close.
    d.answers["frmRetire"] = RoadDriver::clickFirst({"cmdClose"});
    // A player's game-by-game statistics, from the contracts or the browser.
    d.answers["Form55"] = RoadDriver::closeBox();
}

class SeasonRoad : public ::testing::Test {
protected:
    SeasonRoad() {
        game.folder().ensureCreated();
        installDefaultLeague(game.folder());
        answerTheWeek(driver);
    }

    // Runs the event loop until `done`, sleeping between events (the
    // driver's ticks wake it) so a busy machine's cores go to the game. The
    // bound counts events, not time; it only turns a hang into a failure.
    // A failure of the driver ends the wait (its message names the form).
    bool waitFor(const std::function<bool()>& done, int turns = 400000) {
        for (int i = 0; i < turns && !driver.failed() && !done(); ++i)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return !driver.failed() && done();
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

    // The year's final ladder (club, points, for, against), the tribunal's
    // verdicts and the user's results, as one line.
    std::string seasonDigest(int year) {
        std::string out = "ladder";
        Database data(CareerPaths(game.folder().season() / "Career01").dataArchive(year), OpenMode::ReadOnly);
        RecordSet rows = data.query("SELECT TeamName, Points, \"For\" AS F, Against FROM LadderNormal ORDER BY " +
                                    std::string(kLadderOrderBy));
        for (; !rows.eof(); rows.moveNext())
            out += " " + rows.getText("TeamName") + " " + std::to_string(rows.getInt("Points")) + " " +
                   std::to_string(rows.getInt("F")) + "-" + std::to_string(rows.getInt("Against"));
        RecordSet reports = data.query(
            "SELECT COUNT(*) AS n, COALESCE(SUM(ReportWeeks), 0) AS w, COALESCE(SUM(ReportResult = 'NA'), 0) AS open "
            "FROM Report");
        out += "; reports " + std::to_string(reports.getInt("n")) + " (" + std::to_string(reports.getInt("open")) +
               " unheard), weeks " + std::to_string(reports.getInt("w"));
        out += "; tribunals with charges " + std::to_string(hearings) + "; results";
        for (const std::string& r : results) out += " [" + r + "]";
        return out;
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
    Game game{GameFolder(tmp.path()), Random(kRoadSeed)};
    test::FakeDialogs dialogs;
    NullWait wait;
    RoadDriver driver;
    int userMatches = 0;
    std::vector<std::string> results;
    bool giveVotes = false;
    bool wantGameStats = false;
    bool votesWanted = false;
    bool votesGiven = false;
    int hearings = 0;  // tribunals met with charges
};

TEST_F(SeasonRoad, APlayerGoesFromTheMenuToTheNextYearThroughTheRealForms) {
    stats::StatsBrowser browser(game.state().browserOptions);
    const MenuForms forms = gameForms(browser);

    // The line-ups: the computer's pick once (it draws from the game's
    // generator), then Accept; a refused Accept is tried again a few ticks
    // later, and a form that keeps refusing fails.
    driver.on["frmLineup"] = [this](QWidget* w) {
        const int ticks = w->property("driverTicks").toInt();
        w->setProperty("driverTicks", ticks + 1);
        if (ticks % RoadDriver::kAnswerSpacing != 0) return;
        if (ticks / RoadDriver::kAnswerSpacing >= RoadDriver::kMaxAnswers) {
            driver.fail("the line-ups refuse Accept: " + test::describe(w));
            return;
        }
        auto* autoPick = w->findChild<QPushButton*>("imgAuto");
        if (ticks == 0 && autoPick != nullptr && autoPick->isVisible()) autoPick->click();
        later(w->findChild<QPushButton*>("imgAccept"));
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
    // The tribunal as every week answers it, counted when it has charges.
    driver.answers["Form16"] = [this, hear = driver.answers["Form16"]](QWidget* w, int attempt) {
        auto* get = w->findChild<QPushButton*>("Command1");
        if (attempt == 0 && get != nullptr && get->isVisible()) ++hearings;
        hear(w, attempt);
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
    EXPECT_TRUE(driver.met.count("Form55") > 0) << "the contracts' statistics button opened the player's screen";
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
    // What the year was, to compare runs and builds: one seed, one season.
    std::fprintf(stderr, "road: season %d: %s\n", year, seasonDigest(year).c_str());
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

// The driver on the week's own tribunal screen, from a career whose last
// round left two charges: the road's answer hears them and leaves.
TEST(SeasonRoadDriver, HearsTheTribunalThroughItsForm) {
    test::TribunalCareer c;
    RoadDriver driver;
    answerTheWeek(driver);
    TribunalHearing hearing(c.ctx, hearingRound(c.state));
    ASSERT_EQ(hearing.charges().size(), 2u);
    gameTaskScreens().honours.tribunal(c.ctx, hearing);
    EXPECT_FALSE(driver.failed()) << driver.failure();
    EXPECT_TRUE(driver.met.count("Form16") > 0);
    EXPECT_TRUE(hearing.heard());
    // Round 2's charges have their verdicts; round 1's stays open.
    const std::vector<std::string> rows = c.results();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rfind("2 NA", 0), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1].rfind("2 NA", 0), std::string::npos) << rows[1];
    EXPECT_EQ(rows[2], "1 NA 0");
}

// A modal form missing from the table fails at once, named with its
// buttons, and is closed so the test goes on to stop.
TEST(SeasonRoadDriver, FailsAtOnceOnAFormItCannotAnswer) {
    RoadDriver driver;
    answerTheWeek(driver);
    std::vector<std::string> failures;
    driver.onFailure([&](const std::string& why) { failures.push_back(why); });
    QDialog form;
    form.setObjectName("frmQuestion");
    form.setWindowTitle("A Question");
    auto* yes = new QPushButton("Yes", &form);
    yes->setObjectName("cmdYes");
    int clicks = 0;
    QObject::connect(yes, &QPushButton::clicked, [&clicks] { ++clicks; });
    form.exec();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("no answer for the form frmQuestion (\"A Question\")"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("cmdYes"), std::string::npos) << failures[0];
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(form.property("driverTicks").isValid()) << "failed on first sight, not after retries";
}

// The hang this driver replaced: a tribunal with charges answered only by
// closing it is refused each time; the driver gives up after a few answers,
// naming the form and its buttons, instead of trying for ever.
TEST(SeasonRoadDriver, FailsOnAFormThatRefusesItsAnswer) {
    test::TribunalCareer c;
    RoadDriver driver;
    std::vector<std::string> failures;
    driver.onFailure([&](const std::string& why) { failures.push_back(why); });
    driver.answers["Form16"] = RoadDriver::closeBox();
    TribunalHearing hearing(c.ctx, hearingRound(c.state));
    gameTaskScreens().honours.tribunal(c.ctx, hearing);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Form16 (\"Tribunal Headquarters\")"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("Command1 Command2(off)"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("still up after " + std::to_string(RoadDriver::kMaxAnswers) + " answers, the last " +
                               std::to_string(RoadDriver::kMaxAnswers) + " changing nothing"),
              std::string::npos)
        << failures[0];
    ASSERT_FALSE(driver.boxes.empty());
    EXPECT_EQ(driver.boxes.front(), "Tribunal Headquarters: You have yet to process this weeks tribunal results!");
    EXPECT_FALSE(hearing.heard());
}

}  // namespace
