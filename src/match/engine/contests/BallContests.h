#pragma once

#include "match/engine/Contest.h"

namespace quendara {

// Ball-ups, crumbs, possession in general play and shots on the run.
void addBallContests(ContestTable& table);

}  // namespace quendara
