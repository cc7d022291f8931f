#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "../PortalFixtures.h"
#include "career/portal/PortalViews.h"
#include "career/portal/ui/PortalForm.h"
#include "career/tasks/HonourTasks.h"
#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "matchday/LineupFiles.h"
#include "matchday/ui/LineupForm.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"
#include "tables/ReportTable.h"

using namespace quendara;
using quendara::test::waitUntil;
namespace fs = std::filesystem;

namespace {

class PortalFormTest : public ::testing::Test {
protected:
    PortalFormTest() {
        built = test::copyPortalCareer(tmp.path());
        fs::create_directories(tmp.path() / "data");
        installFactorySettings(tmp.path());
        state.careerName = built.careerName;
    }
    PortalForm* open(WeekTaskTable taskTable = coreTasks()) {
        using Box = test::ScriptedPrompts::Shown;
        prompts.onShow = [this](QWidget*, const Box& box) {
            if (box.kind == test::ScriptedPrompts::Kind::Question) {
                asked.push_back(box.title);
            } else if (seeWarnings && box.icon == Prompts::Icon::Warning) {
                warnings.push_back(box.title + ": " + box.text);
            } else {
                messages.push_back(box.title + ": " + box.text);
            }
        };
        prompts.decide = [this](const Box&) { return answer ? Prompts::Answer::Yes : Prompts::Answer::No; };
        form.reset(PortalForm::open(state, tmp.path(), settings, random, std::move(taskTable), {}, prompts));
        // A refused opening says why in the test's log.
        if (!form)
            for (const std::string& m : messages) std::cerr << "portal refused: " << m << "\n";
        return form.get();
    }
    template <class T>
    T* child(const char* name) {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    SeasonRecord record() const { return readSeasonRecord(seasonRecordPath(built.careerRoot)); }

    test::TempDir tmp;
    Random random{5};
    Settings settings;
    CareerState state;
    BuiltCareer built;
    std::vector<std::string> messages;
    std::vector<std::string> asked;
    // Failures apart from the other messages.
    bool seeWarnings = false;
    std::vector<std::string> warnings;
    bool answer = false;
    test::ScriptedPrompts prompts;
    std::unique_ptr<PortalForm> form;
};

TEST_F(PortalFormTest, ANewCareerShowsThePreseasonPanelWithOneTaskAndThePanels) {
    ASSERT_NE(open(), nullptr);
    form->resize(1280, 760);
    form->show();
    EXPECT_EQ(form->objectName(), "frmPreparation");
    EXPECT_EQ(form->windowTitle(), "Quendara Career Portal - Controlling Cats");
    EXPECT_FALSE(child<QGroupBox>("frmPre")->isHidden());
    for (const char* other : {"frmBreak", "frmOff", "frmSeason", "frmFinals"})
        EXPECT_TRUE(child<QGroupBox>(other)->isHidden()) << other;
    EXPECT_TRUE(child<QPushButton>("cmdPre_training")->isEnabled());
    for (const char* off : {"cmdPre_lineup", "cmdpre_Play", "cmdPre_advance"})
        EXPECT_FALSE(child<QPushButton>(off)->isEnabled()) << off;
    // The calendar and the injuries show first; the arrows cycle round.
    EXPECT_FALSE(child<QWidget>("panelEvents")->isHidden());
    EXPECT_TRUE(child<QWidget>("panelFixtures")->isHidden());
    EXPECT_FALSE(child<QWidget>("panelInjuries")->isHidden());
    EXPECT_TRUE(child<QWidget>("panelReports")->isHidden());
    EXPECT_FALSE(child<QWidget>("panelPreTree")->isHidden());
    child<QPushButton>("cmdGroup_2")->click();
    EXPECT_FALSE(child<QWidget>("panelFixtures")->isHidden());
    child<QPushButton>("cmdGroup_2")->click();
    EXPECT_FALSE(child<QWidget>("panelEvents")->isHidden());
    child<QPushButton>("cmdGroup2_3")->click();
    EXPECT_FALSE(child<QWidget>("panelFinalsTree")->isHidden());

    // The month of the week, with the week's day picked.
    const int month = civilFromOle(state.weekDate).m;
    EXPECT_EQ(child<QComboBox>("cmbEvtMonth")->currentText().toStdString(), getMonthStr(month));
    EXPECT_EQ(child<QLabel>("lblEvtWeek")->text().toStdString(), "Week number: " + std::to_string(state.weekIndex));
    EXPECT_EQ(child<QLabel>("lbleventDesc")->text(), "Start of Pre-season") << "the game's one spelling";
    EXPECT_EQ(child<QTableWidget>("flexInjuryPanel")->item(0, 0)->text(), "No data for this round");
    EXPECT_GT(child<QTableWidget>("flexFixturesPanel")->rowCount(), 9);
    EXPECT_TRUE(messages.empty());

    // Training counts its step and offers the line-ups next.
    child<QPushButton>("cmdPre_training")->click();
    EXPECT_EQ(record().taskStep, 1);
    EXPECT_FALSE(child<QPushButton>("cmdPre_training")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdPre_lineup")->isEnabled());

    if (const char* shots = std::getenv("QUENDARA_FORM_SHOTS")) {
        QApplication::processEvents();
        form->grab().save(QString::fromLocal8Bit(shots) + "/frmPreparation.png");
    }
}

TEST_F(PortalFormTest, SimAnsweredNoChangesNothingAndYesRunsTheWeekOnTheEventLoop) {
    ASSERT_NE(open(), nullptr);
    form->show();
    const SeasonRecord before = record();
    child<QPushButton>("cmdPre_Sim")->click();
    EXPECT_EQ(asked, (std::vector<std::string>{"Sim Week"}));
    EXPECT_EQ(record(), before);
    EXPECT_FALSE(state.simRestOfWeek);

    answer = true;
    const int week = state.weekIndex;
    child<QPushButton>("cmdPre_SimEntire")->click();
    EXPECT_EQ(asked.back(), "Sim Pre-season");
    // Esc stops it before its next press.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &esc);
    QApplication::processEvents();
    EXPECT_FALSE(state.simRestOfWeek);
    EXPECT_EQ(state.weekIndex, week);

    child<QPushButton>("cmdPre_SimEntire")->click();
    ASSERT_TRUE(waitUntil([&] { return !form->week().running(); }));
    EXPECT_EQ(state.seasonPhase, SeasonPhase::Season);
    EXPECT_EQ(state.taskStep, 0);
    EXPECT_TRUE(child<QPushButton>("cmdSeason_Training")->isEnabled());
    EXPECT_TRUE(child<QLabel>("lblSimProgress")->isHidden());
}

// The question's window swallows the pointer's leaving, as a window manager
// does: answered No, the simulation buttons must not stay red as if running.
TEST_F(PortalFormTest, ASimulationAnsweredNoLeavesItsButtonAtRest) {
    ASSERT_NE(open(), nullptr);
    form->show();
    for (const char* name : {"cmdPre_Sim", "cmdPre_SimEntire"}) {
        SCOPED_TRACE(name);
        auto* button = child<QPushButton>(name);
        prompts.onShow = [&](QWidget*, const test::ScriptedPrompts::Shown&) {
            QCursor::setPos(form->mapToGlobal(QPoint(2, 2)));
            button->setAttribute(Qt::WA_UnderMouse, true);
        };
        button->click();
        // The hover look (red) follows the widget's under-mouse state.
        EXPECT_FALSE(button->underMouse()) << "drawn as hovered, as if running";
        EXPECT_FALSE(state.simRestOfWeek);
    }
}

TEST_F(PortalFormTest, CrazySimRunsOnThroughPhaseStartsShowingWhereItIsUntilEsc) {
    ASSERT_NE(open(), nullptr);
    form->show();
    answer = true;
    child<QCheckBox>("chkHyper")->click();
    EXPECT_TRUE(state.crazySim);
    child<QPushButton>("cmdPre_SimEntire")->click();
    // Past the season's first week: a plain Sim Entire stops at its start.
    QLabel* progress = child<QLabel>("lblSimProgress");
    std::string shown;
    ASSERT_TRUE(waitUntil([&] {
        if (!progress->isHidden()) shown = progress->text().toStdString();
        return state.seasonPhase == SeasonPhase::Season && state.currentRound >= 2;
    })) << "week "
        << state.weekIndex;
    EXPECT_TRUE(form->week().running());
    EXPECT_NE(shown.find("Simulating " + std::to_string(state.seasonYear) + ": week"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Esc to stop"), std::string::npos) << shown;

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &esc);
    ASSERT_TRUE(waitUntil([&] { return !form->week().running(); }));
    const SeasonRecord stopped = record();
    // The turns end with the one under way; then whatever the form still
    // has posted runs, and none of it starts a week.
    ASSERT_TRUE(waitUntil([&] { return progress->isHidden(); }));
    for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents);
    EXPECT_EQ(record().weekIndex, stopped.weekIndex) << "no new week starts by itself";
    EXPECT_EQ(record().taskStep, stopped.taskStep);
    EXPECT_TRUE(progress->isHidden());
    // Esc stops crazy sim too: left on, the next phase start would go on.
    EXPECT_FALSE(child<QCheckBox>("chkHyper")->isChecked());
    EXPECT_FALSE(state.crazySim);
}

// A player stops crazy sim within the week he is in, by Esc on whatever
// window has the keys or by the box, which stays in view while it runs; the
// task panel follows the weeks it passes.
TEST_F(PortalFormTest, CrazySimStopsWithinTheWeekByEscOrTheBoxAndThePanelFollowsTheWeeks) {
    ASSERT_NE(open(), nullptr);
    form->resize(1280, 760);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    answer = true;
    auto* box = child<QCheckBox>("chkHyper");
    // A click on the box's tick, where a player clicks it.
    const auto clickBox = [box] {
        QStyleOptionButton option;
        option.initFrom(box);
        QTest::mouseClick(box, Qt::LeftButton, {},
                          box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
    };
    enum class Stop { Esc, Box };
    struct Case {
        Stop by;
        const char* start;  // the Sim Entire button of the phase the case starts in
        int pastRound;      // the season round it runs past before it is stopped
    };
    for (const Case& c : {Case{Stop::Esc, "cmdPre_SimEntire", 2}, Case{Stop::Box, "cmdSeason_SimEntire", 4}}) {
        SCOPED_TRACE(c.by == Stop::Esc ? "Esc" : "the box");
        clickBox();
        ASSERT_TRUE(state.crazySim);
        child<QPushButton>(c.start)->click();
        bool boxInView = true;
        std::string panelWrong;
        ASSERT_TRUE(waitUntil([&] {
            if (form->week().running()) {
                boxInView = boxInView && box->isVisible() && !box->visibleRegion().isEmpty();
                const char* shots = std::getenv("QUENDARA_FORM_SHOTS");
                if (shots != nullptr && state.seasonPhase == SeasonPhase::Season)
                    form->grab().save(QString::fromLocal8Bit(shots) + "/frmPreparation_crazySim.png");
                for (const auto& [frame, phase] :
                     {std::pair{"frmPre", SeasonPhase::Pre}, std::pair{"frmSeason", SeasonPhase::Season}}) {
                    if (child<QGroupBox>(frame)->isVisible() != (state.seasonPhase == phase))
                        panelWrong = std::string(frame) + " in week " + std::to_string(state.weekIndex);
                }
            }
            return state.seasonPhase == SeasonPhase::Season && state.currentRound > c.pastRound;
        })) << "week "
            << state.weekIndex;
        EXPECT_TRUE(boxInView) << "the Crazy Sim box is hidden while it runs";
        EXPECT_EQ(panelWrong, "") << "the task panel shows another phase than the week's";

        const int weekStopped = state.weekIndex;
        if (c.by == Stop::Esc) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key_Escape);
        } else {
            clickBox();
        }
        ASSERT_TRUE(waitUntil([&] { return !form->week().running(); }));
        ASSERT_TRUE(waitUntil([&] { return child<QLabel>("lblSimProgress")->isHidden(); }));
        for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents);
        // The task under way may be the week's Advance; nothing after it.
        EXPECT_LE(state.weekIndex, weekStopped + 1);
        EXPECT_EQ(record().weekIndex, state.weekIndex);
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(state.crazySim);
        EXPECT_FALSE(state.simEntirePhase);
        EXPECT_TRUE(child<QGroupBox>("frmSeason")->isVisible());
        EXPECT_FALSE(child<QGroupBox>("frmPre")->isVisible());
    }
}

// Paints of one widget, counted.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A step's note paints when it comes and its progress at most once a screen
// frame: a bar moved club by club painted the window many times a frame,
// twice each time, and a crazy sim spent a third of its time painting.
TEST_F(PortalFormTest, AStepNotePaintsWhenItComesAndItsProgressAtMostOnceAFrame) {
    ASSERT_NE(open(), nullptr);
    form->resize(1280, 760);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    long long now = 5000;
    form->setNoteClock([&now] { return now; });
    auto* bar = child<QProgressBar>("ProgressBar1");
    auto* note = child<QLabel>("lblLoading");
    PaintCount counted(bar);
    WeekObserver& observer = *form;
    struct Step {
        const char* note;  // null: the note is hidden
        int percent;
        long long after;  // milliseconds after the step before
        int paints;       // the bar's paints so far
    };
    const Step steps[] = {
        {"Simulating CPU Contracts", 0, 0, 1},  // a new note paints
        {"Simulating CPU Contracts", 6, 0, 1},  // its progress within the frame waits
        {"Simulating CPU Contracts", 11, 15, 1},
        {"Simulating CPU Contracts", 17, 1, 2},  // a frame on
        {"Simulating CPU Lineups", 0, 0, 3},     // another note paints at once
        {nullptr, 0, 0, 3},
        {"Simulating CPU Lineups", 0, 0, 4},  // shown again
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.note != nullptr ? s.note + std::string(" ") + std::to_string(s.percent) : "hidden");
        now += s.after;
        if (s.note == nullptr) {
            observer.hideStatus();
            continue;
        }
        observer.status(s.note, s.percent);
        // What the next paint shows is always the latest.
        EXPECT_EQ(note->text().toStdString(), s.note);
        EXPECT_EQ(bar->value(), s.percent);
        EXPECT_EQ(counted.paints, s.paints);
    }
}

TEST_F(PortalFormTest, TheChristmasMessageComesOnceAWeekUnlessCrazySim) {
    test::setStoredWeek(built.careerRoot, findEventWeek(record().calendar, "Christmas Break Week 1"));
    ASSERT_NE(open(), nullptr);
    const std::string christmas =
        "Christmas Break: This is one of the 2 weeks off due to the Christmas break. No activities are scheduled "
        "this week.";
    EXPECT_EQ(messages, (std::vector<std::string>{christmas}));
    EXPECT_TRUE(child<QPushButton>("cmdOff_advance")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdOff_Training")->isEnabled());
    // Drawn again in the same week: not told again.
    form->displayWeekInfo();
    EXPECT_EQ(messages.size(), 1u);
    // The second Christmas week is told in its turn, unless crazy sim runs.
    ++state.weekIndex;
    form->displayWeekInfo();
    EXPECT_EQ(messages.size(), 2u);
    ++state.weekIndex;
    state.crazySim = true;
    form->displayWeekInfo();
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(PortalFormTest, ACareerWithoutItsFixtureIsNotOpened) {
    fs::remove(built.careerFolder / "schedule" / kScheduleDataFile);
    EXPECT_EQ(open(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("scheduleData.dat"), std::string::npos) << messages[0];
}

}  // namespace

TEST_F(PortalFormTest, DeveloperButtonsRunWhatTheTaskTableGivesThem) {
    ::setenv("QUENDARA_DEVELOPER", "1", 1);
    WeekTaskTable taskTable = coreTasks();
    int moods = 0;
    taskTable.developer[DeveloperButton::PlayerMood] = [&moods](WeekContext& ctx) {
        ++moods;
        ctx.observer.message("Player Mood", "Done");
    };
    open(std::move(taskTable));
    ::unsetenv("QUENDARA_DEVELOPER");
    const int step = record().taskStep;
    EXPECT_FALSE(child<QPushButton>("Command3")->isEnabled());
    auto* mood = child<QPushButton>("Command2");
    ASSERT_TRUE(mood->isEnabled());
    mood->click();
    EXPECT_EQ(moods, 1);
    EXPECT_EQ(messages.back(), "Player Mood: Done");
    EXPECT_EQ(record().taskStep, step);
}

namespace {

TEST_F(PortalFormTest, TheLadderAndTheCupTreeShowTheSeasonSoFar) {
    ASSERT_NE(open(), nullptr);
    form->resize(1280, 760);
    form->show();
    auto* ladder = child<QTableWidget>("flexSeason");
    ASSERT_EQ(ladder->columnCount(), 11);
    EXPECT_EQ(ladder->horizontalHeaderItem(10)->text(), "LR");
    EXPECT_EQ(ladder->rowCount(), static_cast<int>(state.teamNames.size()) - 2);
    EXPECT_EQ(child<QTableWidget>("flexSeasonAdv")->horizontalHeaderItem(2)->text(), "8W");

    // The cup's first round is drawn; its winner is not known yet.
    int filled = 0;
    bool userRed = false;
    for (QLabel* l : form->findChildren<QLabel*>()) {
        if (!l->objectName().startsWith("lblgroup") || l->text() == "-------------") continue;
        ++filled;
        if (l->text().toStdString() == state.controlledTeam) userRed = l->styleSheet().contains("red");
    }
    EXPECT_EQ(filled, static_cast<int>(state.teamNames.size()) - 2);
    EXPECT_TRUE(userRed);
    EXPECT_EQ(child<QLabel>("lblpreWinner")->text(), "");
    EXPECT_EQ(child<QLabel>("lblfinalsW4H0")->text(), "-------------");

    if (const char* shots = std::getenv("QUENDARA_FORM_SHOTS")) {
        for (const char* panel : {"panelPreTree", "panelLadder", "panelFinalsTree"}) {
            child<QPushButton>("cmdGroup2_3")->click();
            QApplication::processEvents();
            form->grab().save(QString::fromLocal8Bit(shots) + "/portal_" + panel + ".png");
        }
    }
}

}  // namespace

namespace {

// The week of the calendar with the phase and round.
int weekOf(const SeasonCalendar& calendar, SeasonPhase phase, int round) {
    for (int w = 1; w <= kCalendarWeeks; ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (calendar.weekPhases[i] == phase && calendar.weekRounds[i] == round) return w;
    }
    return 0;
}

// The panels opened in a week show that week: the finals fixture through
// the finals, and in the Break the ladder of the season just finished.
TEST_F(PortalFormTest, TheFixtureAndLadderPanelsNameTheWeekTheyShow) {
    struct Case {
        SeasonPhase phase;
        int round;
        std::string fixture;
        std::string ladder;
    };
    const std::string year = std::to_string(record().year);
    const std::string before = std::to_string(record().year - 1);
    const Case cases[] = {
        {SeasonPhase::Season, 4, "Round 4", "Ladder - " + year},
        {SeasonPhase::Finals, 1, "Finals week 1", "Ladder - " + year},
        {SeasonPhase::Finals, 4, "Finals week 3", "Ladder - " + year},
        {SeasonPhase::Break, 2, "Round 1", "Ladder - final " + before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture + ", " + c.ladder);
        form.reset();
        test::setStoredWeek(built.careerRoot, weekOf(record().calendar, c.phase, c.round));
        ASSERT_NE(open(), nullptr);
        if (c.phase == SeasonPhase::Break) {
            // The Break's league database holds the season played: the
            // panels as the week's first redraw finds them.
            Database data(pathNoCase(built.careerFolder / kDataFolder, kSeasonDataDb));
            data.exec("UPDATE LadderNormal SET Played = 22");
            form->loadPanels();
        }
        auto* fixtures = child<QTableWidget>("flexFixturesPanel");
        EXPECT_EQ(fixtures->horizontalHeaderItem(0)->text().toStdString(), c.fixture);
        const auto* rounds = child<QComboBox>("cmbSchedRnd");
        EXPECT_EQ(rounds->currentText().toStdString(),
                  c.phase == SeasonPhase::Finals ? "" : c.fixture.substr(c.fixture.find(' ') + 1));
        EXPECT_EQ(child<QGroupBox>("panelLadder")->title().toStdString(), c.ladder);
        if (c.phase == SeasonPhase::Break) {
            EXPECT_FALSE(child<QWidget>("panelLadder")->isHidden()) << "the Break shows the ladder";
        }
        if (const char* shots = std::getenv("QUENDARA_FORM_SHOTS")) {
            form->resize(1280, 760);
            form->show();
            child<QPushButton>("cmdGroup_2")->click();  // the fixture beside the calendar
            QApplication::processEvents();
            form->grab().save(QString::fromLocal8Bit(shots) + "/portal_" + QString::fromStdString(c.fixture) + ".png");
        }
    }
}

// Esc stops a simulation in every phase, and every question says so.
TEST_F(PortalFormTest, EverySimulationQuestionSaysEscStopsIt) {
    struct Case {
        SeasonPhase phase;
        const char* sim;
        const char* entire;
    };
    const Case cases[] = {{SeasonPhase::Break, "cmdBreak_Sim", "cmdBreak_SimEntire"},
                          {SeasonPhase::Off, "cmdOff_Sim", "cmdOff_SimEntire"},
                          {SeasonPhase::Pre, "cmdPre_Sim", "cmdPre_SimEntire"},
                          {SeasonPhase::Season, "cmdSeason_Sim", "cmdSeason_SimEntire"},
                          {SeasonPhase::Finals, "cmdFinals_Sim", "cmdFinals_SimEntire"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entire);
        int week = 0;
        const SeasonRecord r = record();
        for (int w = kCalendarWeeks; w >= 1; --w) {
            const auto i = static_cast<std::size_t>(w);
            if (r.calendar.weekPhases[i] == c.phase && r.calendar.weekEvents[i].rfind("Christmas", 0) != 0) week = w;
        }
        ASSERT_GT(week, 0);
        test::setStoredWeek(built.careerRoot, week, 0);
        ASSERT_NE(open(), nullptr);
        form->show();
        std::vector<std::string> texts;
        prompts.onShow = [&](QWidget*, const test::ScriptedPrompts::Shown& box) { texts.push_back(box.text); };
        child<QPushButton>(c.sim)->click();
        child<QPushButton>(c.entire)->click();
        ASSERT_EQ(texts.size(), 2u);
        for (const std::string& text : texts) {
            EXPECT_NE(text.find("Note: Press [Esc] at anytime to stop simming"), std::string::npos) << text;
        }
        form.reset();
    }
}

// A task that fails (a database another program holds) is told in the
// warning box, not the one for news, and its step is not counted.
TEST_F(PortalFormTest, AFailedTaskIsToldAsAWarning) {
    WeekTaskTable taskTable = coreTasks();
    taskTable.tasks[Task::Training].computer = [](WeekContext&) {
        throw GameError("seasonStats.mdb: database is locked");
    };
    taskTable.tasks[Task::Training].user = {};  // no training form of the user's
    seeWarnings = true;
    ASSERT_NE(open(taskTable), nullptr);
    form->show();
    child<QPushButton>("cmdPre_training")->click();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("database is locked"), std::string::npos) << warnings[0];
    for (const std::string& m : messages) EXPECT_EQ(m.find("database is locked"), std::string::npos) << m;
    EXPECT_EQ(record().taskStep, 0);
    EXPECT_TRUE(child<QPushButton>("cmdPre_training")->isEnabled());
}

TEST_F(PortalFormTest, AFailedJobOfTheWeekHoldsEveryTaskUntilItRanAgain) {
    // The last task of the season's first week; a charge of that week whose
    // kind the report table lacks.
    const int first = weekOf(record().calendar, SeasonPhase::Season, 1);
    test::setStoredWeek(built.careerRoot, first, 6);
    ReportTable table;
    table.kinds = {{5, "striking", 2.5f, 1}};
    writeReportFile(tmp.path() / "data" / "reports.dat", table);
    const std::string cats = readTeamList(nullptr, built.rosterPath, "Cats").players[1].name;
    {
        Database data(pathNoCase(built.careerFolder / kDataFolder, kSeasonDataDb));
        data.exec(
            "INSERT INTO Report (Type, Rnd, PlayerName, TeamName, ReportType, reportIndex, ReportResult) "
            "VALUES ('Season', 1, ?, 'Cats', 'abusive language', 2, 'NA')",
            {cats});
    }
    auto heard = [&] {
        Database data(pathNoCase(built.careerFolder / kDataFolder, kSeasonDataDb), OpenMode::ReadOnly);
        return data.scalar("SELECT ReportResult FROM Report WHERE PlayerName = ?", {cats}).toText() != "NA";
    };
    WeekTaskTable taskTable = coreTasks();
    addHonourTasks(taskTable, {});
    ASSERT_NE(open(taskTable), nullptr);
    form->show();
    child<QPushButton>("cmdSeason_advance")->click();

    // The error said, the week's jobs pending: no task, no Advance.
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("is not in the report table"), std::string::npos) << messages.back();
    EXPECT_EQ(state.currentRound, 2);
    EXPECT_GT(record().reservedInteger, 0);
    EXPECT_FALSE(form->week().offeredTask());
    for (QPushButton* b : child<QGroupBox>("frmSeason")->findChildren<QPushButton*>()) {
        if (!b->objectName().contains("Sim")) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_FALSE(child<QWidget>("framPending")->isHidden());
    EXPECT_NE(child<QLabel>("lblPending")->text().indexOf("the tribunal"), -1);
    form->week().runTask(Task::Training);
    EXPECT_EQ(record().taskStep, 0) << "nothing of the week runs before its jobs";
    EXPECT_FALSE(heard());

    // A reload with the table still short opens the portal, still pending.
    form.reset();
    messages.clear();
    ASSERT_NE(open(taskTable), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("is not in the report table"), std::string::npos);
    EXPECT_FALSE(child<QPushButton>("cmdSeason_Training")->isEnabled());
    EXPECT_FALSE(child<QWidget>("framPending")->isHidden());

    // Once the table holds the kind the jobs run again and the week opens.
    table.kinds.push_back({5, "abusive language", 0.0f, 1});
    writeReportFile(tmp.path() / "data" / "reports.dat", table);
    child<QPushButton>("cmdPendingJobs")->click();
    EXPECT_TRUE(heard()) << "the charge was heard";
    EXPECT_EQ(record().reservedInteger, 0);
    EXPECT_TRUE(child<QWidget>("framPending")->isHidden());
    EXPECT_TRUE(child<QPushButton>("cmdSeason_Training")->isEnabled());
    child<QPushButton>("cmdSeason_Training")->click();
    EXPECT_EQ(record().taskStep, 1);
}

// Only the next task can be pressed; in the finals "Awards" can be pressed
// at every step as well, and pressing it moves no step.
TEST_F(PortalFormTest, InAFinalsWeekOnlyTheNextTaskAndAwardsCanBePressed) {
    test::setStoredWeek(built.careerRoot, weekOf(record().calendar, SeasonPhase::Finals, 1));
    std::vector<std::string> log;
    ASSERT_NE(open(test::recordingTasks(log)), nullptr);
    form->show();
    const char* order[] = {"cmdFinals_training",  "cmdFinals_lineup", "cmdFinals_play",   "cmdFinals_reserves",
                           "cmdFinals_contracts", "cmdFinals_scout",  "cmdFinals_advance"};
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(record().taskStep, step);
        std::vector<std::string> live;
        for (QPushButton* b : child<QGroupBox>("frmFinals")->findChildren<QPushButton*>()) {
            if (!b->objectName().contains("Sim") && b->isEnabled()) live.push_back(b->objectName().toStdString());
        }
        std::sort(live.begin(), live.end());
        std::vector<std::string> expected = {order[step], "cmdFinals_awards"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(live, expected);
        if (step == 6) break;
        log.clear();
        child<QPushButton>("cmdFinals_awards")->click();
        EXPECT_EQ(log, std::vector<std::string>{test::taskEntry("form", Task::Awards)});
        EXPECT_EQ(record().taskStep, step) << "Awards is not a step";
        child<QPushButton>(order[step])->click();
    }
}

TEST_F(PortalFormTest, AStoredStepPastTheWeekNamesTheRecordAndOffersTheLastTask) {
    test::setStoredWeek(built.careerRoot, record().weekIndex, 9);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("SeasonData.dat"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("task step 9"), std::string::npos) << messages[0];
    EXPECT_TRUE(child<QPushButton>("cmdPre_advance")->isEnabled());
    for (const char* off : {"cmdPre_training", "cmdPre_lineup", "cmdpre_Play"})
        EXPECT_FALSE(child<QPushButton>(off)->isEnabled()) << off;
}

TEST_F(PortalFormTest, TheSeasonLineupLeavesThePortalAnsweringAndAutoPicksTheTeam) {
    const int first = weekOf(record().calendar, SeasonPhase::Season, 1);
    test::setStoredWeek(built.careerRoot, first, 1);
    // A rookie-list player carried from the pre-season's 22.
    TeamListFile cats = readTeamList(nullptr, built.rosterPath, "Cats");
    const std::string rookie = cats.players[1].name;
    cats.players[1].lineupType = "r";
    for (PlayerRecord& p : cats.players) {
        p.available = -1;
        p.preferredPos = StoredPosition::fromText("Center");
    }
    writeTeamList(nullptr, built.rosterPath, "Cats", cats);
    LineupNames carried;
    for (std::size_t k = 0; k < carried.size(); ++k) carried[k] = cats.players[1 + k % 3].name;
    saveDefault(built.rosterPath, "Cats", carried, 4, SeasonPhase::Pre);
    WeekTaskTable taskTable = coreTasks();
    taskTable.tasks[Task::PlayWeeksGames].computer = [](WeekContext&) {};
    ASSERT_NE(open(taskTable), nullptr);
    form->show();
    child<QPushButton>("cmdSeason_lineup")->click();
    LineupForm* lineup = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmLineup" && w->isVisible()) lineup = qobject_cast<LineupForm*>(w);
    }
    ASSERT_NE(lineup, nullptr);
    EXPECT_EQ(lineup->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(record().taskStep, 2);
    EXPECT_TRUE(child<QPushButton>("cmdSeason_Play")->isEnabled()) << "the next task while the form is open";
    const LineupNames shown = lineup->editor().view().lineup;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), rookie), 0) << "a rookie-list player is out of the 22";
    // The carried 22 names each player seven times: the load picks it again.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), cats.players[2].name), 1);
    // Auto puts the computer's pick in: the club's other two players, once each.
    lineup->findChild<QPushButton*>("imgAuto")->click();
    const LineupNames picked = lineup->editor().view().lineup;
    EXPECT_EQ(std::count(picked.begin(), picked.end(), cats.players[2].name), 1);
    EXPECT_EQ(std::count(picked.begin(), picked.end(), rookie), 0);
    lineup->close();
    QApplication::processEvents();
    EXPECT_TRUE(child<QPushButton>("cmdSeason_Play")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdGamebyGame")->isEnabled());
}

}  // namespace
