#include "career/tasks/ui/TradeTaskForms.h"

#include <QApplication>

#include "career/tasks/TradeTasks.h"
#include "market/ui/TradeForm.h"

namespace quendara {

WeekTaskTable withTradeForm(WeekTaskTable taskTable, PlayerScreen playerScreen) {
    taskTable.tasks[Task::TradeWeek].user = [playerScreen](WeekContext& context) {
        if (finishStoredTradeWeek(context)) return true;
        bool stored = false;
        {
            // The portal's loading frame shows the week's set-up.
            const auto status = [&context](const std::string& text, int percent) {
                context.observer.status(text, percent);
            };
            TradeForm form(startTradeWeek(tradeWeekSetup(context), context.random, status), context.state.weekDate,
                           qtPrompts(), QApplication::activeWindow());
            form.setPlayerScreen(playerScreen);
            context.observer.hideStatus();
            form.exec();
            // A week kept with files still to write is finished when the
            // task runs again.
            stored = form.week().filesWritten();
        }
        return stored;
    };
    return taskTable;
}

}  // namespace quendara
