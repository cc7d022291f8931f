// Esc and the Crazy Sim box reach a running simulation as a player's input
// does: through the window system's queue, while the game is busy with a
// task. The run stops once that task is over, the task whole, and nothing
// after it starts.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/SeasonCycleFixture.h"
#include "career/portal/ui/PortalForm.h"
#include "career/round/ui/RoundScreenForm.h"
#include "support/ScriptedPrompts.h"
#include "support/WaitUntil.h"
#include "tables/ui/GameTablesInstall.h"

using namespace quendara;
using quendara::test::waitUntil;
namespace fs = std::filesystem;

namespace {

enum class StopBy { Esc, Box };

const char* byName(StopBy by) { return by == StopBy::Esc ? "Esc" : "the box"; }

// A portal over a career, crazy sim started from it, and the player's
// input queued at the start of a task.
class SimStop {
public:
    PortalForm* open(const fs::path& gameRoot, const std::string& career, WeekTaskTable table) {
        state.careerName = career;
        prompts.decide = [](const test::ScriptedPrompts::Shown&) { return Prompts::Answer::Yes; };
        form.reset(PortalForm::open(state, gameRoot, settings, random, std::move(table), {}, prompts));
        if (form == nullptr) return nullptr;
        form->resize(1280, 760);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
        return form.get();
    }

    QCheckBox* box() const { return form->findChild<QCheckBox*>("chkHyper"); }

    // Ticks the box and presses a Sim Entire button, as the player does.
    void startCrazySim(const char* simEntire) {
        QTest::mouseClick(box(), Qt::LeftButton, {}, boxTick());
        ASSERT_TRUE(state.crazySim);
        auto* start = form->findChild<QPushButton*>(simEntire);
        ASSERT_NE(start, nullptr) << simEntire;
        start->click();
    }

    // The input waits in the window system's queue for the game to look.
    void queueStop(StopBy by) {
        QWindow* window = form->windowHandle();
        using Queue = QWindowSystemInterface::AsynchronousDelivery;
        if (by == StopBy::Esc) {
            QWindowSystemInterface::handleKeyEvent<Queue>(window, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QWindowSystemInterface::handleKeyEvent<Queue>(window, QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            return;
        }
        const QPoint at = boxTick();
        const QPointF local = box()->mapTo(form.get(), at);
        const QPointF global = box()->mapToGlobal(at);
        QWindowSystemInterface::handleMouseEvent<Queue>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                        QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<Queue>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                        QEvent::MouseButtonRelease);
    }

    // Waits for the run to end, or for it to pass `past`; a run that went
    // past is stopped here so that the test ends.
    void waitForTheStop(const std::function<bool()>& past) {
        ASSERT_TRUE(waitUntil([&] { return !form->week().running() || past(); })) << "week " << state.weekIndex;
        if (form->week().running()) {
            form->week().stop();
            box()->setChecked(false);
            waitUntil([&] { return form->findChild<QLabel*>("lblSimProgress")->isHidden(); });
        }
    }

    void expectStoppedAndUnticked() {
        // Nothing was told: crazy sim shows no message, and nothing failed.
        EXPECT_EQ(prompts.said(test::ScriptedPrompts::Kind::Message), std::vector<std::string>{});
        EXPECT_FALSE(form->week().running());
        EXPECT_FALSE(state.crazySim);
        EXPECT_FALSE(state.simEntirePhase);
        EXPECT_FALSE(box()->isChecked());
        EXPECT_TRUE(waitUntil([&] { return form->findChild<QLabel*>("lblSimProgress")->isHidden(); }));
    }

    // A cell of the ladder panel, by row and heading.
    std::string ladderCell(int row, const QString& heading) const {
        const auto* grid = form->findChild<QTableWidget*>("flexSeason");
        for (int c = 0; grid != nullptr && c < grid->columnCount(); ++c) {
            const QTableWidgetItem* head = grid->horizontalHeaderItem(c);
            const QTableWidgetItem* cell = grid->item(row, c);
            if (head != nullptr && head->text() == heading && cell != nullptr) return cell->text().toStdString();
        }
        return "";
    }

    Random random{5};
    Settings settings;
    CareerState state;
    test::ScriptedPrompts prompts;
    std::unique_ptr<PortalForm> form;

private:
    // Where a player clicks the box: on its tick.
    QPoint boxTick() const {
        QStyleOptionButton option;
        option.initFrom(box());
        return box()->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box()).center();
    }
};

// The round's matches are played out of sight; the input comes as they
// start. Their step counts, every match stored, and no other task runs.
TEST(PortalSimStop, EscOrTheBoxDuringARoundsHiddenMatchesStopsCrazySimOnceTheRoundIsStored) {
    for (StopBy by : {StopBy::Esc, StopBy::Box}) {
        SCOPED_TRACE(byName(by));
        test::CycleCareer c;
        // The ground the season's matches are played on.
        installGameTables(c.tmp.path() / kDataFolder);
        c.makeRookieCrop();
        const fs::path record = seasonRecordPath(c.root);
        const int first = test::weekOf(readSeasonRecord(record).calendar, "Season", 1);
        test::setStoredWeek(c.root, first, 0);
        c.week.reset();

        SimStop run;
        int playedAt = -1;  // the step of the round's task
        WeekTaskTable table = gameTasks();
        table.tasks[Task::PlayWeeksGames].user = [&, real = roundScreenTask()](WeekContext& ctx) {
            if (playedAt < 0) {
                playedAt = ctx.state.taskStep;
                run.queueStop(by);
            }
            return real(ctx);
        };
        ASSERT_NE(run.open(c.tmp.path(), "Career01", std::move(table)), nullptr);
        run.startCrazySim("cmdSeason_SimEntire");
        run.waitForTheStop([&] { return playedAt >= 0 && readSeasonRecord(record).taskStep > playedAt + 1; });

        ASSERT_GE(playedAt, 0) << "the round was not played";
        const SeasonRecord stopped = readSeasonRecord(record);
        EXPECT_EQ(stopped.weekIndex, first);
        EXPECT_EQ(stopped.taskStep, playedAt + 1) << "the round's step, and no task after it";
        EXPECT_EQ(stopped.matchesPlayed, static_cast<int>(run.state.weekTeams.size() - 1) / 2);
        run.expectStoppedAndUnticked();
        // The ladder shows the round just stored.
        EXPECT_EQ(run.ladderCell(0, "P"), "1");
    }
}

// The year end runs as the grand final's week is advanced; the input comes
// as it starts. The year is closed and the new year's first week made, and
// its first task waits for the player.
TEST(PortalSimStop, EscOrTheBoxDuringTheYearEndStopsCrazySimOnceTheNewYearHasBegun) {
    for (StopBy by : {StopBy::Esc, StopBy::Box}) {
        SCOPED_TRACE(byName(by));
        test::CycleCareer c;
        c.makeRookieCrop();
        const fs::path record = seasonRecordPath(c.root);
        const SeasonRecord r = readSeasonRecord(record);
        const auto last = static_cast<std::size_t>(kCalendarWeeks);
        const WeekKind grandFinal{SeasonPhase::Finals, r.calendar.weekEvents[last], r.calendar.weekRounds[last]};
        test::setStoredWeek(c.root, kCalendarWeeks, static_cast<int>(weekTasks(grandFinal).size()) - 1);
        test::storeStandInGrandFinal(c.root);
        test::editSeasonRecord(c.root, [](SeasonRecord& s) { s.matchesPlayed = 1; });
        c.week.reset();

        SimStop run;
        bool closing = false;
        WeekTaskTable table = test::gameTasksWithOvalRounds();
        WeekCall play = table.tasks[Task::PlayWeeksGames].computer;
        table.tasks[Task::PlayWeeksGames].user = [play](WeekContext& ctx) {
            play(ctx);
            return true;
        };
        table.yearEnd = [&, close = table.yearEnd](WeekContext& ctx) {
            closing = true;
            run.queueStop(by);
            close(ctx);
        };
        ASSERT_NE(run.open(c.tmp.path(), "Career01", std::move(table)), nullptr);
        run.startCrazySim("cmdFinals_SimEntire");
        run.waitForTheStop([&] {
            const SeasonRecord now = readSeasonRecord(record);
            return now.year > r.year && (now.weekIndex > 1 || now.taskStep > 0);
        });

        ASSERT_TRUE(closing) << "the year end did not run";
        const SeasonRecord stopped = readSeasonRecord(record);
        EXPECT_EQ(stopped.year, r.year + 1);
        EXPECT_EQ(stopped.weekIndex, 1);
        EXPECT_EQ(stopped.taskStep, 0) << "the new year's first task ran";
        EXPECT_EQ(stopped.reservedInteger, 0) << "the new week's jobs are not all done";
        EXPECT_TRUE(fs::exists(c.root / kHistoryFolder / yearDb(r.year)));
        run.expectStoppedAndUnticked();
    }
}

}  // namespace
