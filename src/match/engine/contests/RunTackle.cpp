/*
 * Decides whether a ball carrier who takes on the opposition gets away. One value, made of the
 * runner's ratings, the defence factor and a draw, is held against two limits: at the run
 * threshold or above he breaks free and keeps the ball, below 5 he is caught and the other side
 * gets a free kick, and between them the ball is locked up or runs out of play. Each outcome moves
 * the ball before it names the next contest.
 */
#include "match/engine/contests/RunTackle.h"

#include <cstdlib>

#include "match/engine/ZoneLists.h"
#include "match/engine/contests/DefenceValues.h"
#include "match/engine/contests/PlaySupport.h"
#include "match/engine/contests/Tackle.h"

namespace quendara {

namespace {

using namespace play;

// The ball's bobble after a run: across by c and along by |c|, in the
// direction the runner was going.
void scatter(MatchContext& ctx, Side side, int a, int b) {
    MatchState& s = ctx.state;
    const int g = ctx.random.random(6, 1);
    // Here a is the width of the range and b its shift. For a = 10 and b = 5, one draw in six
    // gives 0 to 10, one gives -10 to 0 and the other four give -5 to 5.
    const int base = g == 1 ? 0 : (g == 2 ? -a : -b);
    const int c = ctx.random.random(base + a, base);
    s.ballX += forward(side) * std::abs(c);
    s.ballY += c;
}

}  // namespace

NextContest run(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    s.team(Side::Team1).assistIndex.reset();
    s.team(Side::Team2).assistIndex.reset();
    TeamState& team = s.team(side);
    const std::optional<int> entry = team.eventPlayer;
    s.handover.contestant = {side, entry};
    // A runner who stands in no field slot (just benched) meets no one.
    const double defence = groundDefenceValue(s, s.handover.contestant).value_or(kNoGroundDefender);
    // With no runner this is the blank entry, whose zero ratings make both length and value 0.
    PlayerRecord& p = eventRecord(s, side, entry);
    const int e = ctx.random.random(8, 5);
    const int v = ctx.random.random(10, 1);
    const double length = p.speed * p.fitness * p.confidence * e;
    // The defence factor is multiplied in, so a larger one helps the runner. The draw spreads the
    // value tenfold: agility 2 with the other factors at 1 gives 2 to 20, and draws 1 and 2 stay
    // under 5.
    const double value = p.agility * defence * p.fitness * p.confidence * v;
    // The -1 comes from kickOut; each outcome below resets it, so that a later run isn't told as a
    // kick-in.
    const bool kickIn = s.handover.kickInFlag == -1;
    const std::string_view name = nameOf(s, side, entry);
    const LineColours colours = sideColours(side);
    const Side other = otherSide(side);

    if (value >= ctx.settings.runThreshold) {
        // Both sides' runners stop gaining once above 1.07, as every other
        // confidence gain does; the home side adds its advantage.
        raiseConfidence(p, (s.confidenceRate + homeShare(s, side)) * 0.02);
        ctx.record(side, entry, AnalysisEvent::Balk, 1, 1);
        if (ctx.shown()) {
            if (kickIn) {
                sayWith(ctx, colours,
                        {"% plays on from the kick in", "% decides to play on", "% taps it to himself and plays on"},
                        name, 0);
            } else {
                sayWith(ctx, colours,
                        {"he has a bit of a dash", "evades the opposition", "shows a bit of agility and breaks free",
                         "finds space and has a bounce", "shrugs off the opposition like they weren't even there",
                         "he's off and takes a bounce", "sells the dummy and keeps going",
                         "fakes the handpass and charges through the pack"},
                        name, 0);
            }
        }
        s.ballX += forward(side) * length;
        scatter(ctx, side, 10, 5);
        // Done before getNewArea, so that the area is worked out from the position the ball keeps.
        keepBallIn(s, ctx.outline);
        getNewArea(ctx, 1);
        waitDelay(ctx, 1);
        s.handover.kickInFlag = 0;
        return NextContest::of(ContestId::HasBallRun, side);
    }

    if (value < 5) {
        // Costs two and a half times the base gain of a successful run, with no home share, and
        // stops once confidence is under 0.63.
        lowerConfidence(p, 0.63f, s.confidenceRate * 0.05);
        ctx.record(side, entry, AnalysisEvent::BalkCaught, 1, 1);
        // About one caught run in three is also charged to the runner; the entry check keeps the
        // charge off the blank entry.
        if (ctx.random.random(3, 1) == 1 && entry.has_value()) {
            p.cLng += 1;
            ctx.record(side, entry, AnalysisEvent::Clng, 1, 1);
        }
        getTackle(ctx, other);
        if (ctx.shown()) {
            if (kickIn) {
                sayWith(ctx, colours,
                        {"% plays on to himself but has been caught!",
                         "% plays on but runs straight into trouble - holding the ball!"},
                        name, 0);
            } else {
                sayWith(
                    ctx, colours,
                    {"He has gone for a run and been caught", "% runs straight into the opposition and is caught",
                     "% is stuck under the ball and caught for holding it", "% takes on the opposition but is caught",
                     "% takes a bounce but gets run down", "He got rid of that illegally, that's holding the ball",
                     "He can't break the tackle and the umpire has pinged him for holding it"},
                    name, 0);
            }
        }
        s.ballX += forward(side) * length / 2;
        scatter(ctx, side, 6, 3);
        keepBallIn(s, ctx.outline);
        getNewArea(ctx, 1);
        waitDelay(ctx, 1.5);
        s.handover.kickInFlag = 0;
        s.handover.freeKickReason = 2;
        return NextContest::of(ContestId::FreeKick, other);
    }

    ctx.record(side, entry, AnalysisEvent::BalkBallup, 1, 1);
    getTackle(ctx, other);
    s.ballX += forward(side) * length / 2;
    scatter(ctx, side, 6, 3);
    getNewArea(ctx, 1);
    // This branch leaves out keepBallIn, because running out of play is one of its outcomes and
    // isOOB has to see where the ball ended.
    s.handover.outOfBoundsCode = isOOB(s, ctx.outline);
    switch (s.handover.outOfBoundsCode) {
    case kThroughTeam1End: s.handover.kickInFlag = 0; return NextContest::of(ContestId::RushedBehind, Side::Team1);
    case kThroughTeam2End: s.handover.kickInFlag = 0; return NextContest::of(ContestId::RushedBehind, Side::Team2);
    case kOutOfBounds:
        if (ctx.shown()) {
            ctx.observer.rewriteCommentary("He has run over the line for a boundary throw in");
            waitDelay(ctx, 2);
        }
        s.handover.kickInFlag = 0;
        return NextContest::of(ContestId::BoundaryThrow);
    default: break;
    }
    if (ctx.shown()) {
        if (kickIn) {
            // A range of 2 for a single text means the line comes up half the time; otherwise the
            // commentary only scrolls.
            sayWith(ctx, colours, {"% plays on but goes nowhere and it's a ball up"}, name, 0, 2);
        } else {
            sayWith(
                ctx, colours,
                {"% can't shrug the opposition and it's a ball up", "He has gone for a run and been caught, ball up",
                 "% challenges the opposition but is caught, ball up only",
                 "% can't get the handball off and it's a ball up", "% can't evade the tackle and it's a ball up",
                 "He can't get free and it's a ball up", "% can't break the tackle"},
                name, 0);
        }
        waitDelay(ctx, 2.5);
        if (ctx.random.random(3, 1) == 1) commentaryPos(ctx);
    }
    // Lets the ruck contest scatter the ball as in an ordinary ball-up.
    s.handover.throwInContest = false;
    s.handover.kickInFlag = 0;
    return NextContest::of(ContestId::Ruck);
}

}  // namespace quendara
