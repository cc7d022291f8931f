#pragma once

// The career portal's developer buttons that run season jobs outside the
// week's task order, and the data checks among them. None counts a step of
// the week; each leaves the career as the week cycle would.

#include <string>
#include <vector>

#include "career/week/WeekTaskTable.h"

namespace quendara {

struct CareerState;

// The players of Ratings who are on no club's roster file, each as
// "name (club)". Reads only: the guernsey numbers stay as they are.
std::vector<std::string> runListCheck(const CareerState& state);

// Every Ratings row whose player is on his club's roster file takes the
// record's development tendencies (impr_*, each as its code 1 to 10) and
// potential; one transaction.
// Returns the rows written.
int showImprovement(const CareerState& state);

// "Sim to 1st week after grand final": the weeks left played through the
// week cycle to the first week of the next year (the year end on the way),
// then that week's rookie crop, the contract mood reset and the year's
// draft pick file emptied.
void simToFirstWeekAfterGrandFinal(WeekContext& context);

// Whether a developer button ends the program after its work.
bool developerEndsProgram(DeveloperButton button);
// Whether it does nothing else: it ends the program at once.
bool developerOnlyEndsProgram(DeveloperButton button);

// The buttons' entries from GenerateRookies on, but for the market's forms
// and ResignPriority. TradeWeek only empties the year's draft pick file;
// the portal asks first and opens the trade form after.
void addDeveloperTasks(WeekTaskTable& taskTable);

}  // namespace quendara
