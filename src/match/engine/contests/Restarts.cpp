/*
 * Puts the ball back into play after it has left the field or a behind has been scored. Each
 * function places the ball or books the score and then names the contest that follows: a throw-in
 * leads to the ruck, a rushed behind to the other side's kick-out, and a kick-out to HasBallMark
 * for the kicker. Flags in the handover tell later contests how play was restarted.
 */
#include "match/engine/contests/Restarts.h"

#include "match/engine/Clock.h"
#include "match/engine/Movement.h"
#include "match/engine/contests/PlaySupport.h"

namespace quendara {

using namespace play;

NextContest boundaryThrow(MatchContext& ctx, Side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    if (!takeClockTime(ctx, kThrowInSeconds)) return NextContest::stop();
    reposBall(ctx);
    // The umpire throws the ball in toward the centre spot, along the
    // slope of the walk back inside; the marker stays put meanwhile.
    const int n = ctx.random.random(ctx.settings.throwInMax, ctx.settings.throwInMin);
    // While the marker is off centre both ways, each pass moves x by 1 and y by the slope and adds
    // both to t, so n bounds the two steps together. With slope 0.5 and n = 10, t runs 0, 1.5 and
    // so on to 9: seven passes, 7 along and 3.5 across.
    const double slope = s.reposSlope;
    double t = 0;
    while (t <= n) {
        if (s.markerTop > kCentreTop) {
            s.ballY -= slope;
            t += slope;
        } else if (s.markerTop < kCentreTop) {
            s.ballY += slope;
            t += slope;
        }
        if (s.markerLeft > kCentreLeft) {
            s.ballX -= 1;
        } else if (s.markerLeft < kCentreLeft) {
            s.ballX += 1;
        }
        t += 1;
    }
    getNewArea(ctx, 0);
    if (ctx.shown()) {
        if (ctx.random.random(10, 1) == 1) commentaryPos(ctx);
        sayWith(
            ctx, LineColours::Neutral,
            {"The umpire throws it back into play", "The boundary umpire sends the ball back",
             "Players jostle as the umpire throws the ball back", "The boundary umpire tumbles the ball back into play",
             "The umpire throws it back in", "The ball spins back into play",
             "The boundary umpire spins it back into play", "The players huddle at the boundary line",
             "The ball's sent back from the boundary", "The umpire sends the ball back into play"},
            {});
    }
    s.handover.throwInContest = true;
    return NextContest::of(ContestId::Ruck);
}

NextContest kickOut(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    s.handover.pathSide = side;
    // Team 1 attacks x = 0, so it kicks out from 10 units inside the far end.
    s.ballX = side == Side::Team1 ? s.groundLength - 10.0 : 10.0;
    s.ballY = s.groundWidth / 2.0 - kMarkerHeight / 4.0;
    waitDelay(ctx, 0.5);
    getNewArea(ctx, 0);
    playerRe(ctx);
    // The goal square at the end the side defends.
    const int square = side == Side::Team1 ? 5 : 1;
    // Set after getNewArea, so that the goal square stands whatever zone the calls above leave.
    s.ballZone = square;

    // The chosen kickers, found among the centre, back-fifty and back
    // slots, walk into the goal square; else the first back-fifty player
    // kicks out from where he stands.
    TeamState& team = s.team(side);
    // False when the kicker holds no field slot or one in another group. His zone changes only on
    // success, so a failed first choice leaves nothing to undo before the second is tried.
    const auto walkIn = [&](std::optional<int> kicker) {
        const int slot = team.fieldSlotOf(kicker);
        if (slot < 0) return false;
        const SlotGroup g = slotGroup(slot);
        if (g != SlotGroup::Center && g != SlotGroup::BackFifty && g != SlotGroup::Back) return false;
        team.setZone(slot, square);
        return true;
    };
    // The run contest reads -1 as a kick-in when it picks its texts, and resets it to 0.
    s.handover.kickInFlag = -1;
    if (walkIn(team.kickOutPlayer1)) {
        team.eventPlayer = team.kickOutPlayer1;
    } else if (walkIn(team.kickOutPlayer2)) {
        team.eventPlayer = team.kickOutPlayer2;
    } else {
        team.eventPlayer = team.slotEntry(groupSlot(SlotGroup::BackFifty, 1));
    }
    return NextContest::of(ContestId::HasBallMark, side);
}

NextContest rushedBehind(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    // There is no quarter check here: the behind counts even if time is up, and kickOut then stops
    // play.
    ++s.team(side).score.behinds;
    ++s.team(side).rushedBehinds;
    ctx.observer.scoreChanged(side);
    if (ctx.shown()) {
        ctx.observer.commentaryKeepColours("They've rushed it through for a behind");
        waitDelay(ctx);
    }
    return NextContest::of(ContestId::KickOut, otherSide(side));
}

}  // namespace quendara
