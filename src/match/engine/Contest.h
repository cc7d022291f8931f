#pragma once

// The chain of contests of a quarter. Each contest does its work and
// returns the contest to run next; the driver runs them one after another
// until the quarter ends. A contest never calls another contest.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "match/engine/Side.h"

namespace quendara {

struct MatchContext;

enum class ContestId : std::uint8_t {
    Stop,         // nothing follows: the quarter has ended
    Ruck,         // centre bounce, ball-up, re-bounce, throw-in contest
    CrumbsSide,   // one side's players go for the ball (the side's crumbs)
    Crumbs,       // both sides go for a loose ball
    HasBallRun,   // possession in general play
    HasBallMark,  // possession after a mark, free kick or kick-out
    ShortKick,
    LongKick,
    Handball,
    Run,
    GoalOnRun,
    GoalOnMark,
    Mark,          // the marking contest of a kick (the kicking side)
    FreeKick,      // a free kick to the side
    KickOut,       // the side kicks out after a behind
    RushedBehind,  // the side rushed the ball through its own goal
    BoundaryThrow,
};
inline constexpr std::size_t kContestCount = 17;

std::string_view contestName(ContestId id);

// The contest to run next and the side it is for (ignored by contests that
// take no side: Ruck, Crumbs, BoundaryThrow).
struct NextContest {
    ContestId id = ContestId::Stop;
    Side side = Side::Team1;

    static constexpr NextContest stop() { return {ContestId::Stop, Side::Team1}; }
    static constexpr NextContest of(ContestId id, Side side = Side::Team1) { return {id, side}; }
    bool operator==(const NextContest&) const = default;
};

using ContestFn = std::function<NextContest(MatchContext&, Side)>;

// Which function plays each contest. The standard table holds the contests
// the engine has; tests put scripted stand-ins in their place.
class ContestTable {
public:
    static ContestTable standard();

    void set(ContestId id, ContestFn fn) {
        const std::size_t i = static_cast<std::size_t>(id);
        const auto* plain = fn.target<PlainFn>();
        direct_[i] = plain != nullptr ? *plain : nullptr;
        fns_[i] = std::move(fn);
    }
    bool has(ContestId id) const { return static_cast<bool>(fns_[static_cast<std::size_t>(id)]); }
    // Throws std::logic_error when no function plays the contest.
    NextContest play(ContestId id, MatchContext& ctx, Side side) const;

private:
    using PlainFn = NextContest (*)(MatchContext&, Side);
    std::array<ContestFn, kContestCount> fns_;
    // The same where it is a plain function, called without the wrapper's
    // second jump: the engine plays thousands of contests a match.
    std::array<PlainFn, kContestCount> direct_{};
};

}  // namespace quendara
