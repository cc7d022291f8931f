#pragma once

// Trade week in the career's weeks: crazy sim plays it with no window, the
// trade form is the user's half (added by the program's forms).

#include <optional>
#include <string>

#include "career/week/WeekTaskTable.h"
#include "market/TradeWeek.h"

namespace quendara {

// The week as the career stands: its clubs, year, settings and the clubs'
// leaders from their club records.
TradeWeekSetup tradeWeekSetup(const WeekContext& context);

// When this year's week is already stored (the program stopped after the
// store, before the step was counted), writes what is left of it and
// returns true: the week is not played again.
bool finishStoredTradeWeek(const WeekContext& context);

// Nullopt while the year's trade week can still be played; once it is
// stored, why the developer's "Trade Week" empties nothing and opens no
// form (the stored week is not played twice).
std::optional<std::string> tradeWeekOverNote(const CareerState& state);

// The computer half of "Trade Week": runTrade, every club as a computer club.
void addTradeTasks(WeekTaskTable& taskTable);

}  // namespace quendara
