/*
 * Takes a side's possession from a mark to its next contest, and plays out the set shot when one
 * is chosen. hasBallMark picks between a shot, a kick, a run and a handball, and goalOnMark
 * resolves the shot for the side's event player, whom hasBallMark leaves in place. Neither calls
 * the next contest: each returns it, and passes the rest on through the match state, namely the
 * ball position, the event player and the handover fields. When the quarter has ended, both stop
 * before changing anything.
 */
#include "match/engine/contests/SetShot.h"

#include "match/engine/Clock.h"
#include "match/engine/Movement.h"
#include "match/engine/contests/GoalProbability.h"
#include "match/engine/contests/PlaySupport.h"
#include "match/engine/contests/ShotOnRun.h"

namespace quendara {

namespace {

using namespace play;

// Where a scoring kick is put behind the goal line.
double behindGoalX(const MatchState& s, Side side) { return side == Side::Team1 ? -3.5 : s.groundLength + 4.0; }

// The point's time is the quarter length less the minutes on the clock, so a length of 20 with 15
// showing gives 5. The total is read at the moment of the call, so the score must be raised first.
void chartScore(MatchContext& ctx, Side side) {
    const MatchState& s = ctx.state;
    ctx.observer.scoreChartPoint(side, s.matchQuarterLength, s.matchQuarterLength - s.clockMinutes, s.currentQuarter,
                                 s.team(side).score.total());
}

}  // namespace

// Decides in three stages, each with its own draw: shoot or not, hold the ball or play on, then
// the kind of disposal. Clock time is taken along the way, and a refusal from takeClockTime stops
// the chain at once.
NextContest hasBallMark(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    // Players are moved only on even event counts, so an odd count leaves them where they stand.
    if (s.eventCount % 2 == 0) playerMove(ctx);
    TeamState& team = s.team(side);
    // Nobody named: the side's first entry takes the ball.
    if (!team.eventPlayer) team.eventPlayer = 0;
    const int entry = *team.eventPlayer;
    PlayerRecord& p = team.player(entry);
    // Written before any branch, so whichever contest follows finds the carrier and the mark flag
    // already set.
    s.handover.carrier = {side, entry};
    s.handover.disposalFromMark = -1;
    const std::string_view name = nameOf(s, side, entry);

    const int chance = getGoalAttemptProb(ctx, side, s.ballX, s.ballY, p.kickMax, p.goalSense);
    // The test is strict: a chance of 30 succeeds on draws 1 to 29, and a chance of 1 or less
    // never does.
    if (ctx.random.random(100, 1) < chance) {
        countDisposal(ctx, side, entry, AnalysisEvent::SKick);
        if (!takeClockTime(ctx, kSetShotSeconds)) return NextContest::stop();
        return NextContest::of(ContestId::GoalOnMark, side);
    }

    // Draws 3 and 4 hold the ball up for a random time within the settings' limits; 1 and 2 play
    // on for a fixed time. The choice affects time and commentary, not the shares below.
    if (ctx.random.random(4, 1) >= 3) {
        if (!takeClockTime(ctx, ctx.random.random(ctx.settings.holdBallMax, ctx.settings.holdBallMin))) {
            return NextContest::stop();
        }
        if (ctx.shown()) {
            sayWith(ctx, sideColours(side),
                    {"% looks for an option", "he holds it up", "he's weighing up his options", "he settles it down",
                     "he goes back to take his kick", "he surveys his options", "% holds it up",
                     "he goes back to his mark", "he waits for an option", "% has it on the mark"},
                    name, 2.5, 15, Beyond::Nothing);
        }
    } else {
        if (!takeClockTime(ctx, kPossessionSeconds)) return NextContest::stop();
        if (ctx.shown()) {
            sayWith(ctx, sideColours(side),
                    {"% plays on", "he wastes no time", "he quickly plays on", "he moves the ball on quickly",
                     "he looks to get it moving", "he's off", "he plays on", "he sees an option", "he keeps it going",
                     "% is off"},
                    name, 1, 20, Beyond::Wait);
        }
    }

    const int r = ctx.random.random(100, 1);
    // The shares are running upper bounds for one draw from 1 to 100. With shortKickPer 40,
    // longKickPer 30 and runPer 14 they are 48, 78 and 88: up to 48 is a short kick, up to 78 a
    // long kick, up to 88 a run, and the rest handballs.
    const float shortShare = p.shortKickPer + 8.0f;
    const float longShare = shortShare + p.longKickPer;
    // A runPer below 4 puts this bound under the long kick's, and then no draw can pick a run.
    const float runShare = longShare + (p.runPer - 4.0f);
    const bool kickIn = s.handover.kickInFlag == -1;
    if (r <= shortShare) {
        // A kick-out goes on to the kick contest without being counted as a disposal here.
        if (!kickIn) countDisposal(ctx, side, entry, AnalysisEvent::SKick);
        return NextContest::of(ContestId::ShortKick, side);
    }
    if (r <= longShare) {
        if (!kickIn) countDisposal(ctx, side, entry, AnalysisEvent::LKick);
        return NextContest::of(ContestId::LongKick, side);
    }
    // A run keeps the ball in hand, so no disposal is counted.
    if (r <= runShare) return NextContest::of(ContestId::Run, side);
    // A kick-out is never handballed.
    if (kickIn) return NextContest::of(ContestId::LongKick, side);
    countDisposal(ctx, side, entry, AnalysisEvent::HBall);
    return NextContest::of(ContestId::Handball, side);
}

// Works out distance and angle to goal, turns them into a chance, and lets one draw settle the
// outcome. Each outcome then moves the ball and names the restart: crumbs, a ruck, a free kick or
// a kick-out.
NextContest goalOnMark(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    TeamState& team = s.team(side);
    const std::optional<int> entry = team.eventPlayer;
    const std::string_view name = nameOf(s, side, entry);
    const LineColours colours = sideColours(side);
    if (ctx.shown()) {
        sayWith(ctx, colours,
                {"% is having a shot for goal", "% looks to line up for the goal",
                 "% walks back and lines up the shot for goal", "% wants to have a shot for goal",
                 "% is in scoring position and will have a shot"},
                name, 2);
        commentaryShot(ctx, side);
    }

    // Team1 attacks the goal at x = 0 and Team2 the one at the full ground length; both aim at the
    // middle of the width.
    const double goalX = side == Side::Team1 ? 0.0 : s.groundLength;
    const double midY = s.groundWidth / 2.0;
    const double distance = getActualDis(goalX, midY, s.ballX, s.ballY);
    const double angle = getAngle(goalX, midY, s.ballX, s.ballY);
    // A shooter who is not found has no chance of a goal.
    const std::optional<double> chance =
        entry ? getGoalProb(ctx, team.player(*entry).goalAccMark, distance, angle, team.player(*entry).kickMax)
              : std::optional<double>(0.0);
    const int r = ctx.random.random(100, 1);
    const ShotOutcome result = shotOutcome(chance, r);

    if (result == ShotOutcome::Short) {
        // The ball lands 1 to 18 in from the goal line and within 14 of the middle. On a ground
        // 160 long, a draw of 10 puts it at 10 for Team1 and 150 for Team2. This branch returns
        // before any score, statistic or confidence is touched.
        const int out = ctx.random.random(18, 1);
        s.ballX = side == Side::Team1 ? out : s.groundLength - out;
        s.ballY = ctx.random.random(midY + 14, midY - 14);
        getNewArea(ctx, 1);
        if (ctx.shown()) {
            sayWith(ctx, colours,
                    {"the kick drops short", "it doesn't travel the journey", "the ball lands close to goals",
                     "it hits the top of the square", "didn't get all of it and it drops short of the goal line"},
                    name);
        }
        return NextContest::of(ContestId::Crumbs);
    }

    PlayerRecord& p = eventRecord(s, side, entry);
    // The shooter's spot has to be taken here, because the branches below move the ball before
    // they finish.
    const int x = floorOf(s.ballX);
    const int y = floorOf(s.ballY);
    if (result == ShotOutcome::Goal) {
        raiseConfidence(p, (s.confidenceRate + s.homeGroundAdvantage) * 0.015);
        p.goals += 1;
        ctx.record(side, entry, AnalysisEvent::GoalMark, x, y);
        if (team.assistIndex) ctx.record(side, team.assistIndex, AnalysisEvent::Assist, 0, 0);
        // The score goes up before the observer is told and before chartScore reads the total.
        ++team.score.goals;
        ctx.observer.scoreChanged(side);
        s.ballX = behindGoalX(s, side);
        s.ballY = midY - kMarkerHeight / 4.0;
        getNewArea(ctx, 1);
        if (ctx.shown()) {
            chartScore(ctx, side);
            sayWith(ctx, colours,
                    {"% has kicked the GOAL!!", "% comes in and has kicked the GOAL!!",
                     "and he has steered it straight through the middle for a GOAL!",
                     "and he kicks truly for the GOAL!!", "and he just sneaks it through for the GOAL!"},
                    name, 4);
            ctx.observer.goalsListLine(goalsListText(s.currentQuarter, s.clockMinutes, s.clockSeconds, name,
                                                     side == Side::Team1 ? s.homeTeam() : s.awayTeam()));
        }
        // Play restarts from the centre, and the area is worked out again for the new position.
        // The throw-in flag is cleared so that one left from earlier play does not reach the ruck.
        s.ballX = centreSpotX(s.groundLength);
        s.ballY = centreSpotY(s.groundWidth);
        waitDelay(ctx, 0.5);
        playerRe(ctx);
        getNewArea(ctx, 1);
        s.handover.throwInContest = false;
        return NextContest::of(ContestId::Ruck);
    }

    // A miss from close in shakes him.
    if (distance <= 25) lowerConfidence(p, 0.57f, s.confidenceRate * 0.02);
    if (result == ShotOutcome::OutOnTheFull) {
        const auto& point =
            s.goalTargets[static_cast<std::size_t>(sideIndex(side))][static_cast<std::size_t>(ctx.random.random(5, 0))];
        // The ball's ground position is worked back from the marker's, so the move to one of the
        // side's six targets must come first.
        moveBall(ctx, point[0], point[1], side == Side::Team1 ? 1 : 2);
        s.ballX = calcFootyRev(s.markerLeft, s.groundLength);
        s.ballY = calcFootyYRev(s.markerTop, s.groundWidth);
        getNewArea(ctx, 1);
        if (ctx.shown()) {
            sayWith(ctx, colours,
                    {"% has did a shocking kick out on the full", "the kick sails out of bounds on the full",
                     "it's not his best effort and goes out on the full",
                     "the snap has hit the wrong side of his boot and went out on the full",
                     "the kick is way off the target and out on the full"},
                    name, 1.5);
        }
        // The same reason value as a shot on the run that goes out on the full; the kick goes to
        // the other side.
        s.handover.freeKickReason = 1;
        return NextContest::of(ContestId::FreeKick, otherSide(side));
    }

    // Only a behind is left by now.
    p.behinds += 1;
    ctx.record(side, entry, AnalysisEvent::PointMark, x, y);
    ++team.score.behinds;
    ctx.observer.scoreChanged(side);
    s.ballX = behindGoalX(s, side);
    s.ballY = s.groundLength / 2.0 + (ctx.random.random(2, 1) == 1 ? -18 : 4);
    getNewArea(ctx, 1);
    if (ctx.shown()) {
        chartScore(ctx, side);
        sayWith(
            ctx, colours,
            {"% has kicked a behind", "% comes in and has kicked a point", "% is off line for just one behind",
             "he kicks badly and just sneaks in a point", "the kick isn't accurate and it only registers one point"},
            name, side == Side::Team1 ? 3 : 2);
    }
    playerRe(ctx);
    return NextContest::of(ContestId::KickOut, otherSide(side));
}

}  // namespace quendara
