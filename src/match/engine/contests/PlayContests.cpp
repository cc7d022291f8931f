/*
 * Binds contest ids to the functions that play them, so that the id one contest returns as its
 * NextContest leads to the handler of the next.
 */
#include "match/engine/contests/PlayContests.h"

#include "match/engine/contests/FreeKick.h"
#include "match/engine/contests/Handball.h"
#include "match/engine/contests/Kick.h"
#include "match/engine/contests/Mark.h"
#include "match/engine/contests/Restarts.h"
#include "match/engine/contests/RunTackle.h"
#include "match/engine/contests/SetShot.h"

namespace quendara {

// Ruck and HasBallRun are not entered here, although contests in this table, such as run, hand
// over to them.
void addPlayContests(ContestTable& table) {
    table.set(ContestId::HasBallMark, hasBallMark);
    table.set(ContestId::GoalOnMark, goalOnMark);
    table.set(ContestId::ShortKick, shortKick);
    table.set(ContestId::LongKick, longKick);
    table.set(ContestId::Mark, markContest);
    table.set(ContestId::Handball, handball);
    table.set(ContestId::Run, run);
    table.set(ContestId::FreeKick, freeKick);
    table.set(ContestId::KickOut, kickOut);
    table.set(ContestId::RushedBehind, rushedBehind);
    table.set(ContestId::BoundaryThrow, boundaryThrow);
}

}  // namespace quendara
