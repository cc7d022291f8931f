#include "career/tasks/GameTasks.h"

#include "career/round/RoundTasks.h"
#include "career/round/WeekManagementTasks.h"
#include "career/season/YearEnd.h"
#include "career/tasks/AwardsTasks.h"
#include "career/tasks/ContractTasks.h"
#include "career/tasks/DeveloperTasks.h"
#include "career/tasks/DraftTasks.h"
#include "career/tasks/ListTasks.h"
#include "career/tasks/RookieTasks.h"
#include "career/tasks/SeasonEndTasks.h"
#include "career/tasks/TradeTasks.h"
#include "career/week/TrainingTasks.h"
#include "career/week/WeeklyDevelopment.h"

namespace quendara {

WeekTaskTable gameTasks(const TaskScreens& screens) {
    WeekTaskTable taskTable = coreTasks();
    // A part's forms only fill in its own entries, so each follows its part.
    const auto forms = [&taskTable](const AddTaskForms& add) {
        if (add) add(taskTable);
    };
    // The weekly development runs inside the team management's transaction.
    addWeekManagementTasks(taskTable, clubDevelopmentHook);
    forms(screens.reserves);
    addTrainingTasks(taskTable);
    forms(screens.training);
    addTradeTasks(taskTable);
    forms(screens.trade);
    addRoundTasks(taskTable);
    addRookieTasks(taskTable);
    addContractTasks(taskTable);
    forms(screens.contracts);
    addSeasonEndTasks(taskTable, screens.winners);
    // After the season's end: the honours' club champions replace its own.
    addHonourTasks(taskTable, screens.honours);
    addListTasks(taskTable);
    forms(screens.lists);
    addDraftTasks(taskTable);
    forms(screens.drafts);
    addAwardsTasks(taskTable);
    forms(screens.awards);
    addDeveloperTasks(taskTable);
    // The year end runs jobs of the whole table, so it takes it last.
    return withYearEnd(std::move(taskTable));
}

}  // namespace quendara
