#include "app/GamePlugins.h"

#include "career/WeekManagement.h"
#include "career/TrainingPlugins.h"
#include "career/WeeklyDevelopment.h"
#include "app/TradePlugins.h"
#include "career/RoundPlugins.h"
#include "career/RookiePlugins.h"
#include "app/ContractPlugins.h"
#include "career/SeasonEndPlugins.h"
#include "career/ListPlugins.h"
#include "career/DraftPlugins.h"
#include "career/AwardsPlugins.h"
#include "career/YearEnd.h"

namespace quendara {

WeekPlugins gamePlugins(const SeasonScreens& screens) {
    WeekPlugins plugins = corePlugins();
    // Each part of the game adds its own entries here, one call per part.
    // The weekly development runs inside the team management's transaction.
    addWeekManagementPlugins(plugins, clubDevelopmentHook);
    addTrainingPlugins(plugins);
    addTradePlugins(plugins);
    addRoundPlugins(plugins);
    addRookiePlugins(plugins);
    addContractPlugins(plugins);
    addSeasonEndPlugins(plugins, screens.winners);
    addHonourPlugins(plugins, screens.honours);
    addListPlugins(plugins);
    addDraftPlugins(plugins);
    addAwardsPlugins(plugins);
    // The year end runs jobs of the whole table, so it takes it last.
    return withYearEnd(std::move(plugins));
}

}  // namespace quendara
