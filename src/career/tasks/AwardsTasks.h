#pragma once

// The season's honours as the week driver runs them: the awards in the week
// off before the finals and the medal count in the grand final week.

#include <functional>

#include "career/week/WeekTaskTable.h"

namespace quendara {

class MedalCount;

// The count form: steps through the count and names the winner. Whatever
// it leaves uncounted is counted without it.
using MedalCountScreen = std::function<void(WeekContext&, MedalCount&)>;

void addAwardsTasks(WeekTaskTable& taskTable, MedalCountScreen screen = {});

// Judges and stores the season's awards once a week, however often it runs.
void runSeasonAwards(WeekContext& ctx);
// The medal count: shown on `screen` unless the phase or crazy sim is
// simulated (or there is no screen); once a week.
void runMedalCount(WeekContext& ctx, const MedalCountScreen& screen);

}  // namespace quendara
