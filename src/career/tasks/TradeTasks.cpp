#include "career/tasks/TradeTasks.h"

#include <system_error>

#include "career/records/CareerClubRecords.h"
#include "career/week/WeekSetup.h"
#include "data/records/SettingsRecord.h"
#include "market/TradeStore.h"

namespace quendara {

namespace fs = std::filesystem;

TradeWeekSetup tradeWeekSetup(const WeekContext& context) {
    const CareerState& s = context.state;
    TradeWeekSetup setup;
    setMarketCareer(setup, s);
    setup.store = context.store;
    setup.seasonYear = s.seasonYear;
    setup.seasonLength = s.seasonLength;
    setup.tradeFrequency = context.settings.tradeFrequency;
    setup.homesickChance = context.settings.homesickChance;
    setup.salaryCap = context.settings.salaryCap;
    const fs::path lists = s.rosterPath;
    setup.leaders = [lists](const std::string& club) {
        const fs::path file = clubRecordPath(lists, club);
        std::error_code ec;
        // A club without its record protects no leader.
        if (!fs::exists(file, ec)) return std::vector<std::string>{};
        const ClubRecord record = readClubRecord(file);
        std::vector<std::string> names{record.captain};
        names.insert(names.end(), record.viceCaptains.begin(), record.viceCaptains.end());
        return names;
    };
    return setup;
}

bool finishStoredTradeWeek(const WeekContext& context) {
    if (!tradeWeekStored(context.state.careerRoot, context.state.seasonYear)) return false;
    finishPendingTrades(context.state.careerRoot);
    return true;
}

std::optional<std::string> tradeWeekOverNote(const CareerState& state) {
    if (!tradeWeekStored(state.careerRoot, state.seasonYear)) return std::nullopt;
    return "The trade week of " + std::to_string(state.seasonYear) +
           " is over and its trades are stored: the draft pick file is left as it is and no trade form opens.";
}

void addTradeTasks(WeekTaskTable& taskTable) {
    taskTable.tasks[Task::TradeWeek].computer = [](WeekContext& context) {
        if (finishStoredTradeWeek(context)) return;
        context.observer.status("Simulating Trade Week", 0);
        runTrade(tradeWeekSetup(context), context.random);
        context.observer.status("Simulating Trade Week", 100);
        context.observer.hideStatus();
    };
}

}  // namespace quendara
