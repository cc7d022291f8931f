/*
 * Plays one possession in general play and returns the shot or disposal as the next contest. The
 * contest before it must have left the carrier in the side's eventPlayer. A chosen kick or
 * handball is counted here, before the ball moves, so its record holds the place it was made from.
 */
#include "match/engine/contests/Possession.h"

#include "match/engine/Clock.h"
#include "match/engine/MatchContext.h"
#include "match/engine/Movement.h"
#include "match/engine/contests/GoalProbability.h"
#include "match/engine/contests/PlaySupport.h"

namespace quendara {

// With shares of 30, 40 and 10, draws 1 to 30 kick short, 31 to 70 kick long, 71 to 80 run and 81
// to 100 handball.
ContestId disposalChoice(const PlayerRecord& p, int r) {
    const float shortShare = p.shortKickPer;
    const float longShare = shortShare + p.longKickPer;
    const float runShare = longShare + p.runPer;
    if (r <= shortShare) return ContestId::ShortKick;
    if (r <= longShare) return ContestId::LongKick;
    if (r <= runShare) return ContestId::Run;
    return ContestId::Handball;
}

using play::countDisposal;

NextContest hasBallRun(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    if (s.eventCount % 2 == 0) playerMove(ctx);
    if (!takeClockTime(ctx, kPossessionSeconds)) return NextContest::stop();

    TeamState& team = s.team(side);
    // Every contest that hands over the ball names who has it; without a
    // carrier the ball can only be balled up.
    if (!team.eventPlayer) return NextContest::of(ContestId::Ruck);
    const int entry = *team.eventPlayer;
    s.handover.carrier = {side, entry};
    s.handover.disposalFromMark = 0;
    PlayerRecord& p = team.player(entry);
    // The ruck contest sets the flag; clearing it here keeps the clearance to the first carrier
    // who gets this far.
    if (s.handover.afterRuckContest) {
        p.clear = static_cast<std::int16_t>(p.clear + 1);
        s.handover.afterRuckContest = false;
    }

    const int attempt = getGoalAttemptProb(ctx, side, s.ballX, s.ballY, p.kickMax, p.goalSense);
    // The strict test puts the real chance 31 points below attempt: 60 shoots on draws 1 to 29,
    // and 31 or less never shoots.
    if (ctx.random.random(100, 1) < attempt - 30) {
        countDisposal(ctx, side, entry, AnalysisEvent::SKick);
        return NextContest::of(ContestId::GoalOnRun, side);
    }

    const ContestId choice = disposalChoice(p, ctx.random.random(100, 1));
    switch (choice) {
    case ContestId::ShortKick: countDisposal(ctx, side, entry, AnalysisEvent::SKick); break;
    case ContestId::LongKick: countDisposal(ctx, side, entry, AnalysisEvent::LKick); break;
    case ContestId::Handball: countDisposal(ctx, side, entry, AnalysisEvent::HBall); break;
    default: break;  // a run records its own outcome
    }
    return NextContest::of(choice, side);
}

}  // namespace quendara
