#include "career/tasks/GameTasks.h"

#include "career/tasks/WeekManagementTasks.h"
#include "career/tasks/TrainingTasks.h"
#include "career/WeeklyDevelopment.h"
#include "career/tasks/TradeTasks.h"
#include "career/tasks/RoundTasks.h"
#include "career/tasks/RookieTasks.h"
#include "career/tasks/ContractTasks.h"
#include "career/tasks/SeasonEndTasks.h"
#include "career/tasks/ListTasks.h"
#include "career/tasks/DraftTasks.h"
#include "career/tasks/AwardsTasks.h"
#include "career/season/YearEnd.h"

namespace quendara {

WeekTaskTable gameTasks(const SeasonScreens& screens) {
    WeekTaskTable plugins = coreTasks();
    // Each part of the game adds its own entries here, one call per part.
    // The weekly development runs inside the team management's transaction.
    addWeekManagementTasks(plugins, clubDevelopmentHook);
    addTrainingTasks(plugins);
    addTradeTasks(plugins);
    addRoundTasks(plugins);
    addRookieTasks(plugins);
    addContractTasks(plugins);
    addSeasonEndTasks(plugins, screens.winners);
    addHonourTasks(plugins, screens.honours);
    addListTasks(plugins);
    addDraftTasks(plugins);
    addAwardsTasks(plugins);
    // The year end runs jobs of the whole table, so it takes it last.
    return withYearEnd(std::move(plugins));
}

}  // namespace quendara
