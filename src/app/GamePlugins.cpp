#include "app/GamePlugins.h"

#include "career/WeekManagement.h"
#include "career/TrainingPlugins.h"
#include "career/WeeklyDevelopment.h"
#include "app/TradePlugins.h"
#include "career/RoundPlugins.h"
#include "career/RookiePlugins.h"
#include "app/ContractPlugins.h"
#include "career/SeasonEndPlugins.h"
#include "career/YearEnd.h"

namespace quendara {

WeekPlugins gamePlugins() {
    WeekPlugins plugins = corePlugins();
    // Each part of the game adds its own entries here, one call per part.
    // The weekly development runs inside the team management's transaction.
    addWeekManagementPlugins(plugins, clubDevelopmentHook);
    addTrainingPlugins(plugins);
    addTradePlugins(plugins);
    addRoundPlugins(plugins);
    addRookiePlugins(plugins);
    addContractPlugins(plugins);
    addSeasonEndPlugins(plugins);
    // The year end runs jobs of the whole table, so it takes it last.
    plugins.yearEnd = [p = plugins](WeekContext& ctx) { closeYear(ctx, p); };
    return plugins;
}

}  // namespace quendara
