#include "career/tasks/GameTasks.h"

#include "career/round/WeekManagementTasks.h"
#include "career/week/TrainingTasks.h"
#include "career/week/WeeklyDevelopment.h"
#include "career/tasks/TradeTasks.h"
#include "career/round/RoundTasks.h"
#include "career/tasks/RookieTasks.h"
#include "career/tasks/ContractTasks.h"
#include "career/tasks/SeasonEndTasks.h"
#include "career/tasks/ListTasks.h"
#include "career/tasks/DraftTasks.h"
#include "career/tasks/AwardsTasks.h"
#include "career/tasks/DeveloperTasks.h"
#include "career/season/YearEnd.h"

namespace quendara {

WeekTaskTable gameTasks(const TaskScreens& screens) {
    WeekTaskTable plugins = coreTasks();
    // A part's forms only fill in its own entries, so each follows its part.
    const auto forms = [&plugins](const AddTaskForms& add) {
        if (add) add(plugins);
    };
    // The weekly development runs inside the team management's transaction.
    addWeekManagementTasks(plugins, clubDevelopmentHook);
    forms(screens.reserves);
    addTrainingTasks(plugins);
    forms(screens.training);
    addTradeTasks(plugins);
    forms(screens.trade);
    addRoundTasks(plugins);
    addRookieTasks(plugins);
    addContractTasks(plugins);
    forms(screens.contracts);
    addSeasonEndTasks(plugins, screens.winners);
    // After the season's end: the honours' club champions replace its own.
    addHonourTasks(plugins, screens.honours);
    addListTasks(plugins);
    forms(screens.lists);
    addDraftTasks(plugins);
    forms(screens.drafts);
    addAwardsTasks(plugins);
    forms(screens.awards);
    addDeveloperTasks(plugins);
    // The year end runs jobs of the whole table, so it takes it last.
    return withYearEnd(std::move(plugins));
}

}  // namespace quendara
