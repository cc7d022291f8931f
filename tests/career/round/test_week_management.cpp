// The reserves task and the team-management job as the week driver runs
// them.
#include <gtest/gtest.h>

#include "career/PortalFixtures.h"
#include "career/round/WeekManagementTasks.h"
#include "career/week/WeekCommit.h"
#include "data/db/Database.h"
#include "support/TempDir.h"

using namespace quendara;

TEST(WeekManagement, ReservesTaskAndTeamManagementJobThroughTheWeek) {
    test::TempDir tmp;
    const BuiltCareer built = test::copyPortalCareer(tmp.path());
    const SeasonCalendar calendar = readSeasonRecord(seasonRecordPath(built.careerRoot)).calendar;
    int week = 0;
    // Finds the calendar week that holds round 2 of the season. Weeks count from 1, so 0 means not
    // found, and the loop stops at the first match.
    for (int w = 1; w <= kCalendarWeeks && week == 0; ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (calendar.weekPhases[i] == SeasonPhase::Season && calendar.weekRounds[i] == 2) week = w;
    }
    ASSERT_GT(week, 0);
    // Steps count from 0, so the fourth task has number 3.
    const int reservesStep = 3;  // Training, Select Lineup, Play Weeks Games, Reserves
    test::setStoredWeek(built.careerRoot, week, reservesStep);

    WeekTaskTable taskTable = coreTasks();
    addWeekManagementTasks(taskTable);
    int screens = 0;
    // Replaces the screen and just counts its calls. It has to be set before the table is moved
    // into the week below.
    taskTable.tasks[Task::Reserves].user = [&screens](WeekContext&) {
        ++screens;
        return true;
    };
    CareerState state;
    state.careerName = built.careerName;
    Settings settings;
    Random random(3);
    test::RecordingObserver observer;
    CareerWeek w(state, tmp.path(), settings, random, observer, std::move(taskTable));
    w.open();
    ASSERT_TRUE(w.offeredTask() == Task::Reserves);
    w.runTask(Task::Reserves);
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(state.taskStep, reservesStep + 1);
    {
        // The replaced handler stores nothing, so this mark comes from the task itself. The inner
        // block closes the connection before the week goes on.
        Database stats(weekCommitDb(built.careerRoot));
        EXPECT_TRUE(weekStepDone(stats, {state.seasonYear, week, "Reserves"}));
    }

    w.runDeveloper(DeveloperButton::PlayerMood);
    ASSERT_EQ(observer.messages.size(), 1u);
    // Finding the text at position 0 checks the start of the message only.
    EXPECT_EQ(observer.messages[0].rfind("Player Mood: ", 0), 0u);

    w.generateWeek();
    Database stats(weekCommitDb(built.careerRoot));
    // The mark is kept under the following week, the one just generated.
    EXPECT_TRUE(weekStepDone(stats, {state.seasonYear, week + 1, "TeamManagement"}));
}
