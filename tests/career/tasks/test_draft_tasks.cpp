#include <gtest/gtest.h>

#include "career/tasks/GameTasks.h"
#include "data/Random.h"
#include "data/records/SettingsRecord.h"
#include "market/Draft.h"
#include "market/DraftFile.h"
#include "support/DraftFixtures.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

// The draft league's career in its drafts week, the Swans the user's club,
// under crazy sim, with what a week's task is run with.
struct DraftWeek {
    explicit DraftWeek(const std::filesystem::path& gameRoot)
        : league(gameRoot), context{state, gameRoot, settings, random, observer} {
        state.careerRoot = league.careerRoot;
        state.careerFolder = league.careerFolder;
        state.rosterPath = league.rosterPath;
        state.teamNames = {"", "Blues", "Cats", "Swans", "Tigers", ""};
        state.controlledTeam = "Swans";
        state.seasonYear = league.seasonYear;
        state.weekIndex = 10;
        state.weekDate = league.weekDate;
        state.crazySim = true;
    }
    test::DraftLeague league;
    CareerState state;
    Settings settings;
    Random random{9};
    WeekObserver observer;
    WeekContext context;
    const WeekTaskTable taskTable = gameTasks();
};

// Crazy sim plays the week's two drafts in a row; the career's own club is
// left as it was, so the second draft sees the same career as the first.
TEST(DraftTasks, CrazySimPlaysBothDraftsOfTheWeekForEveryClub) {
    test::TempDir tmp;
    DraftWeek week(tmp.path());
    const test::DraftLeague& league = week.league;
    const WeekTaskTable& taskTable = week.taskTable;
    WeekContext& context = week.context;
    for (Task t : {Task::NationalDraft, Task::PreseasonDraft, Task::RookieDraft}) ASSERT_TRUE(taskTable.hasTask(t));
    taskTable.tasks.at(Task::PreseasonDraft).computer(context);
    EXPECT_EQ(week.state.controlledTeam, "Swans");
    taskTable.tasks.at(Task::RookieDraft).computer(context);
    const DraftFile rookie = readDraftFile(draftHistoryPath(league.careerRoot, league.seasonYear, DraftKind::Rookie));
    ASSERT_TRUE(rookie.pickedTeams);
    EXPECT_EQ((*rookie.pickedTeams)[3], "Swans");  // the user's club drafted by the computer
    EXPECT_FALSE((*rookie.pickedNames)[3].empty());
}

// Drafts from no crop would leave every list short for a season: the two
// drafts that draw on it refuse to start, naming the file, and store nothing.
TEST(DraftTasks, TheDraftsRefuseToStartWithoutTheRookieCrop) {
    for (const bool deleted : {true, false}) {
        test::TempDir tmp;
        DraftWeek week(tmp.path());
        const test::DraftLeague& league = week.league;
        const std::filesystem::path crop = teamListPath(league.rosterPath, rookieClub);
        if (deleted) {
            std::filesystem::remove(crop);
        } else {
            writeTeamList(nullptr, league.rosterPath, rookieClub, newTeamList());
        }
        for (const auto& [task, kind] :
             {std::pair{Task::NationalDraft, DraftKind::National}, std::pair{Task::RookieDraft, DraftKind::Rookie}}) {
            try {
                week.taskTable.tasks.at(task).computer(week.context);
                ADD_FAILURE() << "the draft ran without its crop";
            } catch (const DraftDataError& e) {
                EXPECT_NE(std::string(e.what()).find(crop.filename().string()), std::string::npos) << e.what();
            }
            EXPECT_FALSE(std::filesystem::exists(draftHistoryPath(league.careerRoot, league.seasonYear, kind)));
        }
    }
}

}  // namespace
}  // namespace quendara
