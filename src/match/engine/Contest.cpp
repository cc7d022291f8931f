/*
 * Fills the table of contest functions and looks up the one to run. The two register functions add
 * their contests to a fresh table, and play then passes on the chosen function's answer, the next
 * contest, without running it.
 */
#include "match/engine/Contest.h"

#include <stdexcept>
#include <string>

#include "match/engine/contests/BallContests.h"
#include "match/engine/contests/PlayContests.h"

namespace quendara {

// With no default case, a compiler can warn when a new ContestId has no name here; the empty
// result covers values outside the enum.
std::string_view contestName(ContestId id) {
    switch (id) {
    case ContestId::Stop: return "stop";
    case ContestId::Ruck: return "ruck";
    case ContestId::CrumbsSide: return "side crumbs";
    case ContestId::Crumbs: return "crumbs";
    case ContestId::HasBallRun: return "possession in play";
    case ContestId::HasBallMark: return "possession from a mark";
    case ContestId::ShortKick: return "short kick";
    case ContestId::LongKick: return "long kick";
    case ContestId::Handball: return "handball";
    case ContestId::Run: return "run";
    case ContestId::GoalOnRun: return "shot on the run";
    case ContestId::GoalOnMark: return "set shot";
    case ContestId::Mark: return "marking contest";
    case ContestId::FreeKick: return "free kick";
    case ContestId::KickOut: return "kick-out";
    case ContestId::RushedBehind: return "rushed behind";
    case ContestId::BoundaryThrow: return "boundary throw-in";
    }
    return "";
}

ContestTable ContestTable::standard() {
    ContestTable table;
    // The contests register here as they are built.
    addBallContests(table);
    addPlayContests(table);
    return table;
}

NextContest ContestTable::play(ContestId id, MatchContext& ctx, Side side) const {
    // Plain functions are called from here. A lambda or other callable leaves this entry null and
    // goes through fns_ below, where an empty entry throws.
    if (const PlainFn direct = direct_[static_cast<std::size_t>(id)]) return direct(ctx, side);
    const ContestFn& fn = fns_[static_cast<std::size_t>(id)];
    if (!fn) {
        throw std::logic_error("no contest plays the " + std::string(contestName(id)));
    }
    return fn(ctx, side);
}

}  // namespace quendara
