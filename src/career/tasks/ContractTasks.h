#pragma once

// Player contracts in the career's weeks: the computer clubs' re-signing
// turn at every contracts task and the yearly roll-over; the contracts form
// is the user's half (added by the program's forms).

#include "career/week/WeekTaskTable.h"
#include "market/ContractResign.h"

namespace quendara {

// The week as the career stands, with the clubs' re-sign orders read from
// and written to their club records.
ContractWeek contractWeek(const WeekContext& context);

void addContractTasks(WeekTaskTable& taskTable);

}  // namespace quendara
