/*
 * Binds the ids of the ball contests to their handlers, so that a result such as HasBallRun
 * returned by a crumb contest has a function entered for it.
 */
#include "match/engine/contests/BallContests.h"

#include "match/engine/contests/Crumbs.h"
#include "match/engine/contests/Possession.h"
#include "match/engine/contests/RuckContest.h"
#include "match/engine/contests/ShotOnRun.h"

namespace quendara {

void addBallContests(ContestTable& table) {
    table.set(ContestId::Ruck, ruck);
    table.set(ContestId::CrumbsSide, crumbsSide);
    table.set(ContestId::Crumbs, crumbs);
    table.set(ContestId::HasBallRun, hasBallRun);
    table.set(ContestId::GoalOnRun, goalOnRun);
}

}  // namespace quendara
