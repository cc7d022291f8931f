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
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "RoadDriver.h"
#include "UiTestSupport.h"
#include "WindowBlocking.h"
#include "app/Game.h"
#include "app/ui/GameTaskScreens.h"
#include "app/ui/MainMenuForm.h"
#include "app/ui/MenuFormWiring.h"
#include "career/TribunalFixtures.h"
#include "career/fixture/LadderOrder.h"
#include "career/records/SeasonRecord.h"
#include "career/season/SeasonLadder.h"
#include "career/week/Tribunal.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "data/records/TeamList.h"
#include "data/ui/QtWait.h"
#include "editors/factory/DefaultLeague.h"
#include "match/engine/MatchState.h"
#include "match/results/CompulsoryInterchange.h"
#include "match/results/ui/CompulsoryInterchangeForm.h"
#include "match/screen/ui/FieldWidget.h"
#include "matchday/LineupEditor.h"
#include "matchday/LineupFiles.h"
#include "stats/ui/StatsBrowser.h"
#include "support/MatchFixtures.h"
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
// The season that seed plays, in every build and at any speed: a build
// that plays another has let something other than the seed decide.
constexpr const char* kRoadSeason =
    "ladder"
    " Power 56 106-50 Eagles 54 118-55 Hawks 54 113-84 Suns 52 130-105 Bulldogs 52 83-76 Dockers 50 89-93"
    " Swans 48 132-98 Giants 48 121-97 Bombers 46 116-68 Lions 44 79-80 Crows 42 83-77 Tigers 40 76-133"
    " Cats 38 81-89 Demons 38 66-88 Magpies 36 69-110 Kangaroos 34 53-107 Blues 30 84-118 Saints 30 39-110"
    "; reports 8 (0 unheard), weeks 5"
    "; tribunals with charges 1"
    "; results"
    " [Cats 0.2 (2) defeated Bombers 0.0 (0) by 2 points]"
    " [Cats 0.0 (0) drew with Swans 0.0 (0)]"
    " [Crows 0.2 (2) defeated Cats 0.0 (0) by 2 points]"
    " [Cats 1.0 (6) defeated Suns 0.1 (1) by 5 points]";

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
    // The compulsory interchange of the user's match: a bench player, then
    // Done; one who is hurt too is refused, and the next is tried.
    d.answers["Form28"] = [](QWidget* form, int attempt) {
        auto* bench = form->findChild<QListWidget*>("lstInterchange");
        if (bench != nullptr && bench->count() > 0) bench->setCurrentRow(attempt % bench->count());
        RoadDriver::clickFirst({"Command1"})(form, attempt);
    };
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

    // A player's minutes and round in his last stored game.
    std::pair<int, int> lastGame(const std::string& name) {
        Database stats(CareerPaths(game.folder().season() / "Career01").seasonStatsDb(), OpenMode::ReadOnly);
        RecordSet row =
            stats.query("SELECT GameTime, Rnd FROM " + quoteIdentifier(name) + " ORDER BY rowid DESC LIMIT 1");
        if (row.eof()) return {0, 0};
        return {row.getInt("GameTime"), row.getInt("Rnd")};
    }

    SeasonRecord record() const { return readSeasonRecord(seasonRecordPath(game.folder().season() / "Career01")); }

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
        })) << name
            << " did not act; windows:" << openWindows() << "; boxes: " << driver.boxes.size();
    }

    // Plays the week's matches: "Play Weeks Games", then the match screen
    // (driven from inside its own loop) until it closes with the step.
    void playWeek(const char* button) {
        const int step = record().taskStep;
        ASSERT_NO_FATAL_FAILURE(press(button));
        ASSERT_TRUE(waitFor([&] {
            return record().taskStep == step + 1 && shownWindow("Form61") == nullptr &&
                   QApplication::activeModalWidget() == nullptr;
        })) << openWindows()
            << "; step " << record().taskStep << "; " << boxes();
    }

    // One of the user's 22 hurt at training, unless one is out already:
    // the team selection then opens with his slot empty. His name.
    std::string oneOfThe22Out() {
        const CareerState& st = game.career();
        const LineupNames names = readCurrentLineup(st.rosterPath, st.controlledTeam).names;
        TeamListFile roster = readTeamList(nullptr, st.rosterPath, st.controlledTeam);
        PlayerRecord* fit = nullptr;
        for (const std::string& name : names) {
            for (PlayerRecord& p : roster.players) {
                if (p.name != name) continue;
                if (p.available == 0 || p.onInjuredList != 0) return p.name;
                if (fit == nullptr) fit = &p;
            }
        }
        if (fit == nullptr) return {};
        InjuryEntry hamstring;
        hamstring.injuryType = "hamstring";
        hamstring.injuryDate = st.weekDate;
        hamstring.injuryEffect = 100;
        hamstring.injuryLength = hamstring.injuryLengthStart = 14;
        if (fit->injuries.empty()) fit->injuries.emplace_back();  // the blank element 0
        fit->injuries.push_back(hamstring);
        fit->available = 0;
        writeTeamList(nullptr, st.rosterPath, st.controlledTeam, roster);
        return fit->name;
    }

    // The team selection as the manual's newcomer meets it: Accept first,
    // which names the empty slot; then the slot, a player of the available
    // list, and Accept again. The match's selection is accepted as it is.
    void selectByHand(QWidget* w, int attempt) {
        auto* accept = w->findChild<QPushButton*>("imgAccept");
        const bool own = w->findChild<QWidget*>("lblawayteam")->isHidden();
        if (!own || attempt == 0) {
            later(accept);
            return;
        }
        QLabel* empty = nullptr;
        for (int i = 0; i < kLineupSlots && empty == nullptr; ++i) {
            auto* slot = w->findChild<QLabel*>(QString("lblPlayer_%1").arg(i));
            if (slot != nullptr && slot->text().toStdString() == kNoPlayer) {
                empty = slot;
                filledSlot = i;
            }
        }
        auto* first = w->findChild<QLabel*>("lblavail_0");
        if (empty == nullptr || first == nullptr) {
            driver.fail("no empty slot or no available player to fill it: " + test::describe(w));
            return;
        }
        test::click(empty);
        test::click(first);
        later(accept);
    }

    // The newcomer's rests at a quarter break, as the manual says: a bench
    // player, then the player on the ground he relieves, for each of the
    // four. The bench's names before the first bounce are kept.
    void restAtTheBreak(QWidget* w) {
        const int t = w->findChild<QLabel*>("lblTeam1")->text().toStdString() == game.career().controlledTeam ? 1 : 2;
        const Side side = t == 1 ? Side::Team1 : Side::Team2;
        auto bench = [w, t](int k) { return w->findChild<QLabel*>(QString("T%1Inter_%2").arg(t).arg(k + 1)); };
        const QString quarter = w->findChild<QLabel*>("lblQuarter")->text();
        if (quarter == "1") {
            for (int k = 0; k < 4; ++k)
                benchAtFirstBounce.push_back(bench(k)->toolTip().section('\n', 0, 0).toStdString());
            return;
        }
        auto* field = w->findChild<FieldWidget*>("picGround");
        int next = (quarter.toInt() - 2) * 4;  // each break relieves other players
        for (int k = 0; k < 4; ++k) {
            const QString before = bench(k)->text();
            // The next field player whose label is his alone under the pointer.
            QPointF at;
            for (;; ++next) {
                if (next >= kFieldSlots) {
                    driver.fail("no player on the ground to relieve at quarter " + quarter.toStdString());
                    return;
                }
                at = field->toWidget(FieldWidget::labelBox(side, next, true).center());
                const auto under = field->slotAt(at);
                if (under && under->side == side && under->slot == next) break;
            }
            ++next;
            test::click(bench(k));
            test::click(field, at);
            if (bench(k)->text() == before) {
                driver.fail("the interchange at quarter " + quarter.toStdString() + " changed nothing on " +
                            test::describe(w));
                return;
            }
        }
        ++restedBreaks;
    }

    test::TempDir tmp;
    Game game{GameFolder(tmp.path()), Random(kRoadSeed)};
    test::ScriptedPrompts dialogs;
    NullWait wait;
    RoadDriver driver;
    int userMatches = 0;
    std::vector<std::string> results;
    bool giveVotes = false;
    bool wantGameStats = false;
    bool votesWanted = false;
    bool votesGiven = false;
    int hearings = 0;  // tribunals met with charges
    // The Game Analysis of the user's matches: marks contested, and all.
    int contestedMarks = 0;
    int allMarks = 0;
    // The round the manual's newcomer plays: no Auto Coach, an empty slot.
    bool byHand = false;
    int filledSlot = -1;
    std::vector<std::string> benchAtFirstBounce;
    int restedBreaks = 0;

    // "Stats" on the selections that hold the program: each kind once, the
    // browser on top of it, answering, the selection back once it closes.
    test::BlockedWindows blocked;
    std::map<std::string, int> browsed;  // kind: 1 opening, 2 closing, 3 done
    std::string browsing;
    std::vector<std::string> browsedFrom;
    int gamesFromBrowser = 0;

    // The selection's part of the visit; true while the browser has it.
    bool browseFrom(QWidget* selection) {
        if (!selection->isModal()) return false;
        const bool own = selection->findChild<QWidget*>("lblawayteam")->isHidden();
        const std::string kind = own ? "selection" : "match";
        int& step = browsed[kind];
        if (step == 3) return false;
        if (step == 0) {
            step = 1;
            browsing = kind;
            later(selection->findChild<QPushButton*>("imgStats"));
            return true;
        }
        if (shownWindow("Form54") != nullptr) {
            if (!blocked.blocked(selection)) driver.fail("the selection answers under the browser: " + kind);
            return true;
        }
        if (step == 1) return true;  // still opening
        if (blocked.blocked(selection)) driver.fail("the selection is still held after the browser closed: " + kind);
        step = 3;
        browsedFrom.push_back(kind);
        return false;
    }

    // The browser's part: on top of the selection and answering; Go, a
    // player's row (his games, closed as any), then Back.
    void browse(QWidget* w) {
        const int step = w->property("roadStep").toInt();
        if (step == 0) {
            w->setProperty("roadStep", 1);
            w->setProperty("gamesBefore", gamesFromBrowser);
            if (blocked.blocked(w)) {
                driver.fail("the browser opened behind the " + browsing);
                return;
            }
            test::click(w->findChild<QWidget*>("imgGo"));
            QPointer<QTableWidget> grid = w->findChild<QTableWidget*>("MSFlexGrid1");
            if (grid == nullptr || grid->rowCount() == 0) {
                driver.fail("the browser lists no one over the " + browsing);
                return;
            }
            QTimer::singleShot(0, grid, [grid] {
                if (grid) test::click(grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
            });
            return;
        }
        if (step == 1 && shownWindow("Form55") == nullptr && gamesFromBrowser > w->property("gamesBefore").toInt()) {
            w->setProperty("roadStep", 2);
            browsed[browsing] = 2;
            later(w->findChild<QAbstractButton*>("imgBack"));
        }
    }
};

TEST_F(SeasonRoad, APlayerGoesFromTheMenuToTheNextYearThroughTheRealForms) {
    stats::StatsBrowser browser(game.state().browserOptions);
    // The forms' own boxes and wait are the program's real ones, as in play.
    QtPrompts formBoxes;
    QtWait formWait;
    const MenuForms forms = wireMenuForms(browser, formBoxes, formWait);

    // The line-ups: the computer's pick once (it draws from the game's
    // generator), then Accept; a refused Accept is tried again a few ticks
    // later, and a form that keeps refusing fails.
    driver.on["frmLineup"] = [this](QWidget* w) {
        if (browseFrom(w)) return;
        const int ticks = w->property("driverTicks").toInt();
        w->setProperty("driverTicks", ticks + 1);
        if (ticks % RoadDriver::kAnswerSpacing != 0) return;
        if (ticks / RoadDriver::kAnswerSpacing >= RoadDriver::kMaxAnswers) {
            driver.fail("the line-ups refuse Accept: " + test::describe(w));
            return;
        }
        if (byHand) {
            selectByHand(w, ticks / RoadDriver::kAnswerSpacing);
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
        if (start != nullptr && start->isVisible() && byHand) {
            // Once before each quarter, while its start waits.
            const QByteArray before = "restedBefore" + w->findChild<QLabel*>("lblQuarter")->text().toUtf8();
            if (!w->property(before).toBool()) {
                w->setProperty(before, true);
                restAtTheBreak(w);
            }
        }
        if (start != nullptr && start->isVisible()) {
            // Only the break it was meant for: a click the loop still holds
            // when a short quarter ends at once must not start the next one
            // before the break has been seen.
            QPointer<QLabel> quarter = w->findChild<QLabel*>("lblQuarter");
            QTimer::singleShot(0, start, [start, quarter, at = quarter->text()] {
                if (start && start->isVisible() && quarter && quarter->text() == at) start->click();
            });
        }
        auto* help = w->findChild<QLabel*>("lblhelp");
        const QString line = help->text();
        if (w->property("left").toBool() || !(line.contains(" defeated ") || line.contains(" drew with "))) return;
        if (!w->property("counted").toBool()) {
            w->setProperty("counted", true);
            results.push_back(line.toStdString());
            ++userMatches;
            // The match's Game Analysis, from the game form's menu: its
            // marks, contested and all, for both clubs.
            w->findChild<QAction*>("mnuGameAnalysis")->trigger();
            if (QWidget* analysis = w->findChild<QWidget*>("frmGameAnalysis")) {
                for (const char* table : {"flexT1Mark", "flexT2Mark"}) {
                    auto* marks = analysis->findChild<QTableWidget*>(table);
                    if (marks == nullptr || marks->rowCount() < 3) continue;
                    contestedMarks += marks->item(0, 1)->text().toInt();
                    allMarks += marks->item(2, 1)->text().toInt();
                }
                analysis->close();
            }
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
        if (votes == nullptr || !votes->isVisible() || !votes->isEnabled()) return;
        w->setProperty("voted", true);
        QPointer<QWidget> guard(w);
        QTimer::singleShot(0, w, [votes, guard] {
            if (guard) test::click(votes);
            if (guard) guard->close();
        });
    };
    driver.on["Form54"] = [this](QWidget* w) { browse(w); };
    driver.answers["Form55"] = [this, close = driver.answers["Form55"]](QWidget* w, int attempt) {
        if (attempt == 0 && w->parentWidget() != nullptr && w->parentWidget()->window()->objectName() == "Form54")
            ++gamesFromBrowser;
        close(w, attempt);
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
    EXPECT_EQ(browsedFrom, (std::vector<std::string>{"selection", "match"}));
    EXPECT_EQ(gamesFromBrowser, 2);
    ASSERT_NO_FATAL_FAILURE(task("cmdPre_advance"));

    // The rest of the pre-season by the simulation.
    ASSERT_NO_FATAL_FAILURE(task("cmdPre_SimEntire"));
    ASSERT_TRUE(waitFor([&] {
        return game.career().seasonPhase == SeasonPhase::Season && !game.career().simRestOfWeek;
    })) << openWindows();

    // Three season weeks by hand. The second is played as the manual tells
    // a newcomer: a player is out of the 22, the selection's Accept names
    // his slot, another fills it; no Auto Coach, so the bench is rotated at
    // every quarter break.
    for (int week = 1; week <= 3; ++week) {
        SCOPED_TRACE("season week " + std::to_string(week));
        byHand = week == 2;
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_Training"));
        const std::string out = byHand ? oneOfThe22Out() : std::string();
        if (byHand) {
            ASSERT_FALSE(out.empty());
        }
        // The line-up form stays beside the portal; once accepted the
        // portal's next task answers at once.
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_lineup"));
        ASSERT_TRUE(waitFor([&] { return shownWindow("frmLineup") == nullptr; })) << openWindows();
        if (byHand) {
            ASSERT_GE(filledSlot, 0);
            bool named = false;
            for (const std::string& b : driver.boxes) {
                named = named || (b.rfind("Lineup Error: Invalid players currently selected on team", 0) == 0 &&
                                  b.find(slotLabel(filledSlot) + ": " + out + " is ") != std::string::npos);
            }
            EXPECT_TRUE(named) << "Accept names the slot " << slotLabel(filledSlot) << " and " << out << "; "
                               << boxes();
        }
        // Week 1 also looks at the round's game statistics from the screen.
        wantGameStats = week == 1;
        giveVotes = week == 1;
        const int round = game.career().currentRound;
        ASSERT_NO_FATAL_FAILURE(playWeek("cmdSeason_Play"));
        if (week == 1) {
            EXPECT_TRUE(seen.count("Form65") > 0);
        }
        if (byHand) {
            EXPECT_EQ(restedBreaks, 3);
            // The four who began on the bench played, as the stored match says.
            ASSERT_EQ(benchAtFirstBounce.size(), 4u);
            for (const std::string& name : benchAtFirstBounce) {
                const auto [minutes, in] = lastGame(name);
                EXPECT_EQ(in, round) << name;
                EXPECT_GT(minutes, 0) << name << " came on from the bench";
            }
            byHand = false;
        }
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_reserves"));
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_contracts"));
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_scout"));
        ASSERT_NO_FATAL_FAILURE(task("cmdSeason_advance"));
        EXPECT_EQ(game.career().currentRound, week + 1);
    }
    EXPECT_EQ(userMatches, 4);
    // A watched match records contested marks as the hidden ones do.
    EXPECT_GT(allMarks, 0);
    EXPECT_GT(contestedMarks, 0) << "of " << allMarks << " marks";
    std::fprintf(stderr, "road: marks in the analysis %d, contested %d\n", allMarks, contestedMarks);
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
        ASSERT_TRUE(waitFor([&] {
            return !game.career().simRestOfWeek && QApplication::activeModalWidget() == nullptr;
        })) << "week "
            << game.career().weekIndex << openWindows();
    }
    ASSERT_GT(game.career().seasonYear, year) << "week " << game.career().weekIndex;
    // What the year was, to compare runs and builds: one seed, one season.
    const std::string season = seasonDigest(year);
    std::fprintf(stderr, "road: season %d: %s\n", year, season.c_str());
    EXPECT_EQ(season, kRoadSeason);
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
    // Career History's Team Performance gives the place the club finished,
    // the ladder after the last home-and-away round.
    int finished = 0;
    {
        Database data(CareerPaths(game.folder().season() / "Career01").dataArchive(year), OpenMode::ReadOnly);
        const std::vector<std::string> ladder = ladderClubs(data);
        finished = static_cast<int>(std::find(ladder.begin(), ladder.end(), "Cats") - ladder.begin()) + 1;
        ASSERT_LE(finished, static_cast<int>(ladder.size()));
    }
    std::string pos;
    driver.on["Form31"] = [&pos, year](QWidget* w) {
        if (w->property("read").toBool()) return;
        auto* category = w->findChild<QComboBox*>("cmbData");
        auto* club = w->findChild<QComboBox*>("cmbInfo");
        auto* grid = w->findChild<QTableWidget*>("flexMyData");
        if (category->currentText() != "Team Performance") {
            const int i = category->findText("Team Performance");
            category->setCurrentIndex(i);
            emit category->activated(i);
            return;
        }
        if (club->currentText() != "Cats") {
            const int i = club->findText("Cats");
            club->setCurrentIndex(i);
            emit club->activated(i);
            return;
        }
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->item(r, 0) != nullptr && grid->item(r, 0)->text() == QString::number(year))
                pos = grid->item(r, 9)->text().toStdString();
        }
        w->setProperty("read", true);
        QPointer<QWidget> guard(w);
        QTimer::singleShot(0, w, [guard] {
            if (guard) test::click(guard->findChild<QPushButton*>("cmdClose"));
        });
    };
    later(portalButton("cmdCareerHistory"));
    ASSERT_TRUE(waitFor([&] { return !pos.empty() && QApplication::activeModalWidget() == nullptr; })) << openWindows();
    EXPECT_EQ(pos, std::to_string(finished)) << season;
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

// The compulsory interchange as the road answers it: a bench player, then
// Done (Done alone is refused and the form stays).
TEST(SeasonRoadDriver, AnswersTheCompulsoryInterchangeWithABenchPlayer) {
    MatchState s;
    const Settings config = test::factoryConfig();
    test::loadFixtureMatch(s, config, test::Kind{MatchStage::Season, Coaching::Team1}, 1);
    const int injured = *s.team(Side::Team1).slotEntry(0);
    CompulsoryInterchange choice(s, Side::Team1, injured, "hamstring");
    RoadDriver driver;
    answerTheWeek(driver);
    CompulsoryInterchangeForm form(choice);
    form.exec();
    EXPECT_FALSE(driver.failed()) << driver.failure();
    EXPECT_TRUE(driver.met.count("Form28") > 0);
    EXPECT_TRUE(choice.swapped());
    EXPECT_NE(*s.team(Side::Team1).slotEntry(0), injured);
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
    EXPECT_NE(failures[0].find("no answer for the form frmQuestion (\"A Question\")"), std::string::npos)
        << failures[0];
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
