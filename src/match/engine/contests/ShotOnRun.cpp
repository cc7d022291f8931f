/*
 * Resolves a shot at goal in general play. goalOnRun measures the shot, gets its chance, makes one
 * draw and packs what it knows into a RunShot, which one of four outcome functions then carries
 * out. Those functions change the score, the player's record and the ball's position in the match
 * state, and return the contest that restarts play. The shot's own position is copied beforehand,
 * since the outcomes overwrite the ball's.
 */
#include "match/engine/contests/ShotOnRun.h"

#include <cmath>

#include "match/engine/Commentary.h"
#include "match/engine/Geometry.h"
#include "match/engine/MatchContext.h"
#include "match/engine/Movement.h"
#include "match/engine/contests/ContestLines.h"
#include "match/engine/contests/GoalProbability.h"

namespace quendara {

// Quarter 2 at 7 minutes 5 seconds gives "Qtr: 2  7:05 - ", then the scorer, " for " and the club.
std::string goalsListText(int quarter, int minutes, int seconds, std::string_view scorer, std::string_view club) {
    std::string line = "Qtr: " + std::to_string(quarter) + "  " + std::to_string(minutes) + ":";
    // Only the seconds are padded to two digits; the minutes are written as they come.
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
    // Rounding goes downwards before the cast, so -0.5 is recorded as -1 where a bare cast would
    // give 0.
    ctx.record(shooter.side, shooter.index, event, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

// Reads the side's total when called, so the callers raise the score first.
void chartPoint(MatchContext& ctx, Side side) {
    const MatchState& s = ctx.state;
    ctx.observer.scoreChartPoint(side, s.matchQuarterLength, s.matchQuarterLength - s.clockMinutes, s.currentQuarter,
                                 s.team(side).score.total());
}

// A miss from close range shakes him.
void missedCloseShot(MatchContext& ctx, PlayerRecord& p, double akDis) {
    // The limit is tested before the loss, so one miss can carry him just under it: with a rate of
    // 1, 0.58 falls to 0.56, and further misses then take nothing.
    if (akDis <= 25 && p.confidence >= 0.57f) {
        p.confidence = static_cast<float>(p.confidence - ctx.state.confidenceRate * 0.02);
    }
}

}  // namespace

namespace {

// What every outcome of a shot on the run works from.
struct RunShot {
    Side side;
    PlayerRef shooter;
    // A reference to the player's entry in the match state, so goals, behinds and confidence
    // changed through it stay changed.
    PlayerRecord& p;
    LineColours colours;
    bool team1;
    // 1 for Team1 and 2 for Team2, handed to moveBall and getNewArea.
    int pathMode;
    double L;
    double midY;
    double beyondGoal;  // behind the goal line the side attacks, where the ball goes after a score
    // Where the kick was taken, kept apart from ballX and ballY because those move before the
    // outcome is finished.
    double shotX;
    double shotY;
    // Distance from the middle of the goal line to the shot; missedCloseShot compares it with 25.
    double akDis;
};

// Leaves the ball in play near goal for either side to contest. The shooter's record is not
// touched: no behind, no statistic and no loss of confidence.
NextContest dropsShort(MatchContext& ctx, const RunShot& k) {
    MatchState& s = ctx.state;
    const int in = ctx.random.random(18, 1);
    // The draw counts inwards from the goal line attacked: on a ground 160 long, 12 means x = 12
    // for Team1 and 148 for Team2.
    s.ballX = k.team1 ? in : k.L - in;
    s.ballY = ctx.random.random(k.midY + 14, k.midY - 14);
    getNewArea(ctx, k.pathMode);
    if (ctx.shown()) {
        lineOneOf(ctx, k.colours,
                  {"the kick drops short", "it doesn't travel the journey", "the ball lands close to goals",
                   "it hits the top of the square", "didn't get all of it and it drops short of the goal line"});
    }
    waitDelay(ctx);
    return NextContest::of(ContestId::Crumbs);
}

// Credits the goal to player and side, shows it behind the goal line, then sends the ball back to
// the centre for a ruck. The statistics use the stored shot position, so they do not depend on
// where the ball is by then.
NextContest goalScored(MatchContext& ctx, const RunShot& k) {
    MatchState& s = ctx.state;
    TeamState& team = s.team(k.side);
    PlayerRecord& p = k.p;
    // The ceiling is tested before the gain, so a single goal can pass it: from 1.06 a gain of
    // 0.03 gives 1.09, after which goals add nothing.
    if (p.confidence <= 1.07f) {
        p.confidence = static_cast<float>(p.confidence + (s.confidenceRate + s.homeGroundAdvantage) * 0.015);
    }
    p.goals += 1;
    recordShot(ctx, k.shooter, AnalysisEvent::GoalRun, k.shotX, k.shotY);
    // An assist is recorded only when the side has an assisting player set, and with no position
    // of its own.
    if (team.assistIndex) ctx.record(k.side, team.assistIndex, AnalysisEvent::Assist, 0, 0);
    // Must come before scoreChanged and chartPoint, which would otherwise go out with the old
    // score.
    team.score.goals += 1;
    ctx.observer.scoreChanged(k.side);
    s.ballX = k.beyondGoal;
    s.ballY = k.midY - 4;
    getNewArea(ctx, k.pathMode);
    if (ctx.shown()) {
        chartPoint(ctx, k.side);
        namedLineOneOf(ctx, k.colours, k.shooter,
                       {{true, " has kicked the GOAL!!"},
                        {false, "the snap shot is on line for a GOAL!!"},
                        {false, "and he has steered it straight through the middle for a GOAL!"},
                        {false, "and he kicks truly for the GOAL!!"},
                        {false, "and he just sneaks it through for the GOAL!"}});
        waitDelay(ctx, 4);
        ctx.observer.goalsListLine(goalsListText(s.currentQuarter, s.clockMinutes, s.clockSeconds, p.name,
                                                 k.team1 ? s.homeTeam() : s.awayTeam()));
    }
    s.ballX = centreSpotX(s.groundLength);
    s.ballY = centreSpotY(s.groundWidth);
    waitDelay(ctx, 0.5);
    playerRe(ctx);
    getNewArea(ctx, k.pathMode);
    // Keeps a throw-in flag from earlier play from carrying over into the centre ruck.
    s.handover.throwInContest = false;
    return NextContest::of(ContestId::Ruck);
}

// Sends the ball to one of six targets held for the shooting side, drawn evenly, and gives the
// other side a free kick. No score or shot statistic is recorded.
NextContest outOnTheFull(MatchContext& ctx, const RunShot& k) {
    MatchState& s = ctx.state;
    missedCloseShot(ctx, k.p, k.akDis);
    const int g = ctx.random.random(5, 0);
    const auto& target = s.goalTargets[static_cast<std::size_t>(sideIndex(k.side))][static_cast<std::size_t>(g)];
    // moveBall has to run before the two conversions, as they read the marker's position to get
    // the ball's ground coordinates.
    moveBall(ctx, target[0], target[1], k.pathMode);
    s.ballX = calcFootyRev(s.markerLeft, s.groundLength);
    s.ballY = calcFootyYRev(s.markerTop, s.groundWidth);
    getNewArea(ctx, k.pathMode);
    if (ctx.shown()) {
        namedLineOneOf(ctx, k.colours, k.shooter,
                       {{true, " has did a shocking kick out on the full"},
                        {false, "the kick sails out of bounds on the full"},
                        {false, "it's not his best effort and goes out on the full"},
                        {false, "the snap has hit the wrong side of his boot and went out on the full"},
                        {false, "the kick is way off the target and out on the full"}});
    }
    waitDelay(ctx, 1.5);
    s.handover.freeKickReason = 1;
    return NextContest::of(ContestId::FreeKick, otherSide(k.side));
}

// Adds one behind to player and side and hands the ball to the other side for a kick-out. As with
// a kick out on the full, a miss from within 25 also costs confidence.
NextContest behindScored(MatchContext& ctx, const RunShot& k) {
    MatchState& s = ctx.state;
    TeamState& team = s.team(k.side);
    missedCloseShot(ctx, k.p, k.akDis);
    k.p.behinds += 1;
    recordShot(ctx, k.shooter, AnalysisEvent::PointRun, k.shotX, k.shotY);
    team.score.behinds += 1;
    ctx.observer.scoreChanged(k.side);
    s.ballX = k.beyondGoal;
    s.ballY = ctx.random.random(2, 1) == 1 ? k.L / 2 - 18 : k.L / 2 + 4;
    getNewArea(ctx, k.pathMode);
    if (ctx.shown()) {
        chartPoint(ctx, k.side);
        namedLineOneOf(ctx, k.colours, k.shooter,
                       {{true, " has kicked a point"},
                        {true, " has just missed and kicked a point"},
                        {true, " is off line for just one behind"},
                        {false, "he kicks badly and just sneaks in a point"},
                        {false, "the kick isn't accurate and it only registers one point"}});
    }
    waitDelay(ctx, k.team1 ? 3 : 2);
    // Brings the ball from behind the goal to 10 inside the line for the kick-out: x = 150 for
    // Team2 on a ground 160 long.
    s.ballX = k.team1 ? 10 : k.L - 10;
    playerRe(ctx);
    return NextContest::of(ContestId::KickOut, otherSide(k.side));
}

}  // namespace

// Needs an event player on the side. Without one there is nobody to shoot, and play goes to a ruck
// with nothing recorded.
NextContest goalOnRun(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    TeamState& team = s.team(side);
    if (!team.eventPlayer) return NextContest::of(ContestId::Ruck);
    const PlayerRef shooter{side, team.eventPlayer};
    PlayerRecord& p = s.player(shooter);
    const LineColours colours = sideColours(side);
    const bool team1 = side == Side::Team1;
    const double L = s.groundLength;
    const double midY = s.groundWidth / 2.0;

    if (ctx.shown()) {
        namedLineOneOf(ctx, colours, shooter,
                       {{true, " runs in towards the goal"},
                        {true, " gets into goal range"},
                        {true, " charges in towards the goal"},
                        {true, " is going to have a ping"},
                        {true, " is in scoring position and will have a shot"}});
    }
    waitDelay(ctx);

    // Copied before any outcome runs; distance, angle and the recorded statistics all rest on
    // these two values.
    const double shotX = s.ballX;
    const double shotY = s.ballY;
    const double goalX = team1 ? 0.0 : L;
    const double akDis = getActualDis(goalX, midY, shotX, shotY);
    const double aAngle = getAngle(goalX, midY, shotX, shotY);
    // Uses the player's goalAccGrnd, where the set shot uses goalAccMark. An empty chance is
    // passed on for shotOutcome to handle.
    const std::optional<double> chance = getGoalProb(ctx, p.goalAccGrnd, akDis, aAngle, p.kickMax);
    const int r = ctx.random.random(100, 1);
    const RunShot k{.side = side,
                    .shooter = shooter,
                    .p = p,
                    .colours = colours,
                    .team1 = team1,
                    .pathMode = team1 ? 1 : 2,
                    .L = L,
                    .midY = midY,
                    .beyondGoal = team1 ? -3.5 : L + 4,
                    .shotX = shotX,
                    .shotY = shotY,
                    .akDis = akDis};

    // A behind leaves the switch and is handled after it, so the function returns a contest on
    // every path.
    switch (shotOutcome(chance, r)) {
    case ShotOutcome::Short: return dropsShort(ctx, k);
    case ShotOutcome::Goal: return goalScored(ctx, k);
    case ShotOutcome::OutOnTheFull: return outOnTheFull(ctx, k);
    case ShotOutcome::Behind: break;
    }
    return behindScored(ctx, k);
}

}  // namespace quendara
