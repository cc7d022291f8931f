/*
 * Runs the trade week task twice on a four-club career and compares the files on disk around the
 * second run. The first run has to leave the week marked as stored for the season year; the
 * second, given the same context, has to find that mark and change neither the statistics database
 * nor the Cats' list.
 */
#include <gtest/gtest.h>

#include "career/tasks/GameTasks.h"
#include "data/Random.h"
#include "data/records/SettingsRecord.h"
#include "market/TradeFixtures.h"
#include "market/TradeStore.h"
#include "support/TempDir.h"

using namespace quendara;

// Crazy sim plays trade week through the computer half of the task; a week
// already stored is finished, never played a second time.
TEST(TradeTasks, CrazySimStoresTheWeekOnce) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Blues", "Cats", "Crows", "Eagles"}, 10);
    CareerState state;
    state.careerRoot = career.root;
    state.careerFolder = career.folder;
    state.rosterPath = career.lists;
    state.teamNames = {"", "Blues", "Cats", "Crows", "Eagles", ""};
    state.controlledTeam = "Cats";
    state.seasonYear = 2021;
    state.seasonLength = 22;
    state.crazySim = true;
    Settings settings;
    settings.tradeFrequency = 51;
    Random random(5);
    WeekObserver observer;
    WeekContext context{state, tmp.path(), settings, random, observer};
    const WeekTaskTable taskTable = gameTasks();
    ASSERT_TRUE(taskTable.hasTask(Task::TradeWeek));
    taskTable.tasks.at(Task::TradeWeek).computer(context);
    EXPECT_TRUE(tradeWeekStored(career.root, 2021));
    EXPECT_EQ(state.controlledTeam, "Cats");  // the career's own state is left alone
    // Taken after the first run, so trades made then are part of the baseline. Comparing raw bytes
    // catches a rewrite that the stored values alone might hide.
    const auto before = readFileBytes(career.folder / "data" / "seasonStats.mdb");
    const auto lists = readFileBytes(teamListPath(career.lists, "Cats"));
    taskTable.tasks.at(Task::TradeWeek).computer(context);
    EXPECT_EQ(readFileBytes(teamListPath(career.lists, "Cats")), lists);
    EXPECT_EQ(readFileBytes(career.folder / "data" / "seasonStats.mdb"), before);
}
