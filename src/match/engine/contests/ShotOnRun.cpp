#include "match/engine/contests/ShotOnRun.h"

#include <cmath>

#include "match/engine/Commentary.h"
#include "match/engine/Geometry.h"
#include "match/engine/MatchContext.h"
#include "match/engine/Movement.h"
#include "match/engine/contests/ContestLines.h"
#include "match/engine/contests/GoalProbability.h"

namespace quendara {

std::string goalsListText(int quarter, int minutes, int seconds, std::string_view scorer, std::string_view club) {
    std::string line = "Qtr: " + std::to_string(quarter) + "  " + std::to_string(minutes) + ":";
    if (seconds < 10) line += '0';
    line += std::to_string(seconds);
    line += " - ";
    line += scorer;
    line += " for ";
    line += club;
    return line;
}

namespace {

// The shooter's position at the shot, as the analysis records it.
void recordShot(MatchContext& ctx, PlayerRef shooter, AnalysisEvent event, double x, double y) {
    ctx.record(shooter.side, shooter.index, event, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

void chartPoint(MatchContext& ctx, Side side) {
    const MatchState& s = ctx.state;
    ctx.observer.scoreChartPoint(side, s.matchQuarterLength, s.matchQuarterLength - s.clockMinutes, s.currentQuarter,
                                 s.team(side).score.total());
}

// A miss from close range shakes him.
void missedCloseShot(MatchContext& ctx, PlayerRecord& p, double akDis) {
    if (akDis <= 25 && p.confidence >= 0.57f) {
        p.confidence = static_cast<float>(p.confidence - ctx.state.confidenceRate * 0.02);
    }
}

}  // namespace

NextContest goalOnRun(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    TeamState& team = s.team(side);
    if (!team.eventPlayer) return NextContest::of(ContestId::Ruck);
    const PlayerRef shooter{side, team.eventPlayer};
    PlayerRecord& p = s.player(shooter);
    const LineColours colours = sideColours(side);
    const bool team1 = side == Side::Team1;
    const int pathMode = team1 ? 1 : 2;
    const double L = s.groundLength;
    const double midY = s.groundWidth / 2.0;
    // Behind the goal line the side attacks, where the ball goes after a score.
    const double beyondGoal = team1 ? -3.5 : L + 4;

    if (ctx.shown()) {
        namedLineOneOf(ctx, colours, shooter,
                       {{true, " runs in towards the goal"},
                        {true, " gets into goal range"},
                        {true, " charges in towards the goal"},
                        {true, " is going to have a ping"},
                        {true, " is in scoring position and will have a shot"}});
    }
    waitDelay(ctx);

    const double shotX = s.ballX;
    const double shotY = s.ballY;
    const double goalX = team1 ? 0.0 : L;
    const double akDis = getActualDis(goalX, midY, shotX, shotY);
    const double aAngle = getAngle(goalX, midY, shotX, shotY);
    const std::optional<double> chance = getGoalProb(ctx, p.goalAccGrnd, akDis, aAngle, p.kickMax);
    const int r = ctx.random.random(100, 1);

    switch (shotOutcome(chance, r)) {
    case ShotOutcome::Short: {
        const int in = ctx.random.random(18, 1);
        s.ballX = team1 ? in : L - in;
        s.ballY = ctx.random.random(midY + 14, midY - 14);
        getNewArea(ctx, pathMode);
        if (ctx.shown()) {
            lineOneOf(ctx, colours,
                      {"the kick drops short", "it doesn't travel the journey", "the ball lands close to goals",
                       "it hits the top of the square", "didn't get all of it and it drops short of the goal line"});
        }
        waitDelay(ctx);
        return NextContest::of(ContestId::Crumbs);
    }

    case ShotOutcome::Goal: {
        if (p.confidence <= 1.07f) {
            p.confidence = static_cast<float>(p.confidence + (s.confidenceRate + s.homeGroundAdvantage) * 0.015);
        }
        p.goals += 1;
        recordShot(ctx, shooter, AnalysisEvent::GoalRun, shotX, shotY);
        if (team.assistIndex) ctx.record(side, team.assistIndex, AnalysisEvent::Assist, 0, 0);
        team.score.goals += 1;
        ctx.observer.scoreChanged(side);
        s.ballX = beyondGoal;
        s.ballY = midY - 4;
        getNewArea(ctx, pathMode);
        if (ctx.shown()) {
            chartPoint(ctx, side);
            namedLineOneOf(ctx, colours, shooter,
                           {{true, " has kicked the GOAL!!"},
                            {false, "the snap shot is on line for a GOAL!!"},
                            {false, "and he has steered it straight through the middle for a GOAL!"},
                            {false, "and he kicks truly for the GOAL!!"},
                            {false, "and he just sneaks it through for the GOAL!"}});
            waitDelay(ctx, 4);
            ctx.observer.goalsListLine(goalsListText(s.currentQuarter, s.clockMinutes, s.clockSeconds, p.name,
                                                     team1 ? s.homeTeam() : s.awayTeam()));
        }
        s.ballX = centreSpotX(s.groundLength);
        s.ballY = centreSpotY(s.groundWidth);
        waitDelay(ctx, 0.5);
        playerRe(ctx);
        getNewArea(ctx, pathMode);
        s.handover.throwInContest = false;
        return NextContest::of(ContestId::Ruck);
    }

    case ShotOutcome::OutOnTheFull: {
        missedCloseShot(ctx, p, akDis);
        const int g = ctx.random.random(5, 0);
        const auto& target = s.goalTargets[static_cast<std::size_t>(sideIndex(side))][static_cast<std::size_t>(g)];
        moveBall(ctx, target[0], target[1], pathMode);
        s.ballX = calcFootyRev(s.markerLeft, s.groundLength);
        s.ballY = calcFootyYRev(s.markerTop, s.groundWidth);
        getNewArea(ctx, pathMode);
        if (ctx.shown()) {
            namedLineOneOf(ctx, colours, shooter,
                           {{true, " has did a shocking kick out on the full"},
                            {false, "the kick sails out of bounds on the full"},
                            {false, "it's not his best effort and goes out on the full"},
                            {false, "the snap has hit the wrong side of his boot and went out on the full"},
                            {false, "the kick is way off the target and out on the full"}});
        }
        waitDelay(ctx, 1.5);
        s.handover.freeKickReason = 1;
        return NextContest::of(ContestId::FreeKick, otherSide(side));
    }

    case ShotOutcome::Behind: break;
    }

    missedCloseShot(ctx, p, akDis);
    p.behinds += 1;
    recordShot(ctx, shooter, AnalysisEvent::PointRun, shotX, shotY);
    team.score.behinds += 1;
    ctx.observer.scoreChanged(side);
    s.ballX = beyondGoal;
    s.ballY = ctx.random.random(2, 1) == 1 ? L / 2 - 18 : L / 2 + 4;
    getNewArea(ctx, pathMode);
    if (ctx.shown()) {
        chartPoint(ctx, side);
        namedLineOneOf(ctx, colours, shooter,
                       {{true, " has kicked a point"},
                        {true, " has just missed and kicked a point"},
                        {true, " is off line for just one behind"},
                        {false, "he kicks badly and just sneaks in a point"},
                        {false, "the kick isn't accurate and it only registers one point"}});
    }
    waitDelay(ctx, team1 ? 3 : 2);
    s.ballX = team1 ? 10 : L - 10;
    playerRe(ctx);
    return NextContest::of(ContestId::KickOut, otherSide(side));
}

}  // namespace quendara
