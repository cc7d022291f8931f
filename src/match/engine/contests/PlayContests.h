#pragma once

// The contests of open play after a disposal: kicks, marks, set shots,
// handballs, runs, free kicks and the restarts.

#include "match/engine/Contest.h"

namespace quendara {

void addPlayContests(ContestTable& table);

}  // namespace quendara
