/*
 * Resolves a short or long kick in one shared routine and passes the ball on. The kicker's quality
 * and distance values are stored in the handover before the ball moves, because markContest reads
 * them later together with lastKickType and the side's markBonus. The ball then travels forward,
 * drifts sideways by a table-driven spread, and may be pulled back inside the boundary. Where it
 * ends up decides the next contest. Random draws come in a fixed order, so moving one changes the
 * results that follow it.
 */
#include "match/engine/contests/Kick.h"

#include <cmath>

#include "match/engine/EngineTables.h"
#include "match/engine/contests/DefenceValues.h"
#include "match/engine/contests/PlaySupport.h"

namespace quendara {

namespace {

using namespace play;

// Lateral third of the ball: 1 up to a third of the width, 2 up to two
// thirds, else 3.
int laneOf(double y, int width) {
    // Each edge belongs to the lower lane: on a width of 120, a y of 40 is lane 1 and 80 is lane
    // 2.
    if (y <= width / 3.0) return 1;
    if (y <= 2.0 * width / 3.0) return 2;
    return 3;
}

// The length value of a kick, worked in single precision as the factor
// is held, so that a factor of 0.7 gives 70.
double kickDistance(float factor, int rain) { return factor * 100.0f - static_cast<float>(rain); }

// The say functions only choose wording and change no ball or handover state. Callers test
// ctx.shown() first, and pass kickIn as a copy taken at the start of the kick.
[[gnu::cold]] void sayInPlay(MatchContext& ctx, Side side, bool isLong, bool kickIn, std::string_view name) {
    const LineColours c = sideColours(side);
    if (kickIn) {
        if (isLong) {
            sayWith(ctx, c,
                    {"% goes long from the kick in", "% takes the long option from the kick in",
                     "% decides to go long from the kick out"},
                    name);
        } else {
            sayWith(
                ctx, c,
                {"% goes short from the kick in", "% takes the short option from the kick in", "% chips the kick out"},
                name);
        }
    } else if (isLong) {
        sayWith(ctx, c,
                {"% gets a long kick", "a penetrating kick comes out by %", "he kicks long", "% launches a long kick",
                 "% gets distance on the kick", "% kicks it long", "% kicks long", "% goes long with a kick",
                 "he chooses to kick long", "he spears a long kick forward", "he goes direct with the long kick",
                 "his kick goes a good distance", "he gets good distance on the kick", "% thumps the kick forward",
                 "% chucks the ball onto the boot"},
                name);
    } else {
        sayWith(ctx, c,
                {"% gets a short kick", "a short kick comes out by %", "he kicks short", "% spears in a kick",
                 "% stabs a short kick", "% chips the ball", "he pokes a little chip kick", "% chips it short",
                 "% kicks short", "he goes short", "he kicks it short", "% goes very short",
                 "doesn't get much distance with the kick", "he looks to find a short target",
                 "he goes for the short option"},
                name);
    }
}

[[gnu::cold]] void sayOutOnTheFull(MatchContext& ctx, Side side, bool isLong, bool kickIn, std::string_view name) {
    const LineColours c = sideColours(side);
    if (kickIn) {
        sayWith(ctx, c,
                {"% puts too much on it and it's out on the full!",
                 isLong ? "% does a huge kick that misses everyone, no one touched it so it's out on the full!"
                        : "% does a short kick that misses everyone, no one touched it so it's out on the full!",
                 "% does a shocking kick in, skews off the boot and out on the full!"},
                name, 1.5);
    } else {
        sayWith(ctx, c,
                {"He has kicked it out on the full!", "bad kick out on the full!",
                 "the kick has skewed of the side his boot and out on the full", "shocking kick, out on the full",
                 "the kick has sailed over the fence, bad skills there"},
                name, 1.5);
    }
}

[[gnu::cold]] void sayOutOfBounds(MatchContext& ctx, Side side, bool isLong, bool kickIn, std::string_view name) {
    const LineColours c = sideColours(side);
    if (kickIn) {
        sayWith(ctx, c,
                {"% kick rolls off the pack out of bounds",
                 isLong ? "% long kick is spoiled out of bounds" : "% short kick is spoiled out of bounds",
                 isLong ? "% long kick spills near the boundary and goes out"
                        : "% short kick spills near the boundary and goes out"},
                name, 2);
    } else {
        sayWith(ctx, c,
                {"He has kicked it out of bounds", "he hits the boundary and it goes out",
                 "kicks to space and it rolls out of bounds",
                 isLong ? "the long kick misses the target and goes out of bounds"
                        : "the kick misses the target and goes out of bounds",
                 isLong ? "his long kick goes out of bounds" : "his short kick goes out of bounds"},
                name, 2);
    }
}

NextContest kick(MatchContext& ctx, Side side, bool isLong) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    TeamState& team = s.team(side);
    // A long kick leaves the assists standing at this point. If it lands in play, markContest
    // clears them before the marking is decided.
    if (!isLong) {
        s.team(Side::Team1).assistIndex.reset();
        s.team(Side::Team2).assistIndex.reset();
    }
    const std::optional<int> kicker = team.eventPlayer;
    s.handover.contestant = {side, kicker};
    const double defence = oneOnOneValue(s, s.handover.contestant);
    const PlayerRecord& p = eventRecord(s, side, kicker);
    // Copied now because the flag is reset on the way out, while the hold-in odds and the
    // commentary still depend on it.
    const bool kickIn = s.handover.kickInFlag == -1;

    // The kicker's values for the marking contest. Both sides draw the
    // quality from 1 to 10, from a kick-in too.
    const int q = ctx.random.random(10, 1);
    double length = 0;
    if (isLong) {
        // Wind changes only the upper bound of a long kick. With kickMax 55, wind 3 and rain 5,
        // the draw runs from 40 to 58 and the length from 35 to 53.
        const double reach = roundHalfEven(p.kickMax + s.windStrength);
        s.handover.longKickQuality = p.longKick * defence * p.fitness * p.confidence * q;
        s.handover.longKickDistance = kickDistance(p.longKickFactor, s.rainAmount);
        length = ctx.random.random(reach, 40) - s.rainAmount;
    } else {
        s.handover.shortKickQuality = p.shortKick * defence * p.fitness * p.confidence * q;
        s.handover.shortKickDistance = kickDistance(p.shortKickFactor, s.rainAmount);
        // Rain takes three quarters of its amount off a short kick: with rain 4, the length runs
        // from 12 to 27.
        length = ctx.random.random(30, 15) - 0.75 * s.rainAmount;
    }
    s.ballX += forward(side) * length;

    // Direction and spread follow the lane kicked from and the zone,
    // counted from the side's own forward fifty.
    const int lane = laneOf(s.ballY, s.groundWidth);
    // Team2's zones are mirrored so both sides can share the direction and spread tables: its zone
    // 1 becomes 5, and 3 stays 3. ballZone is read before getNewArea runs, so it is still the zone
    // from before this kick.
    const int z = side == Side::Team1 ? s.ballZone : 6 - s.ballZone;
    const int p1 = kickDirection(1, lane, z);
    const int p2 = kickDirection(2, lane, z);
    const int pick = ctx.random.random(100, 1);
    // The third target takes whatever the first two leave: with p1 30 and p2 50, picks of 1 to 30
    // give target 1, 31 to 80 give 2, and 81 to 100 give 3.
    const int target = pick <= p1 ? 1 : (pick <= p1 + p2 ? 2 : 3);
    const SpreadRange spread = isLong ? longKickSpread(target, z) : shortKickSpread(target, z);
    const int sideways = ctx.random.random(spread.high, spread.low);
    s.ballY += sideways;
    // A wide kick gains less ground: a length of 40 with a sideways draw of -12 nets 28 forward.
    s.ballX -= forward(side) * std::abs(sideways);

    // The chance of being held inside the boundary depends on the kick: long ones 29 in 30 from a
    // kick-in and 3 in 4 otherwise; short ones 99 in 100 from a kick-in, 9 in 10 when
    // disposalFromMark is -1, and 7 in 10 otherwise.
    bool holdIn = false;
    if (isLong) {
        holdIn = ctx.random.random(kickIn ? 30 : 4, 1) > 1;
    } else if (kickIn) {
        holdIn = ctx.random.random(100, 1) >= 2;
    } else {
        holdIn = ctx.random.random(10, 1) >= (s.handover.disposalFromMark == -1 ? 2 : 4);
    }
    if (holdIn) keepBallIn(s, ctx.outline);

    // A short kick from a mark lets the side's leads mark more easily.
    team.markBonus = !isLong && s.handover.disposalFromMark != 0 ? 4 : 0;
    // Cleared so that a bonus from the other side's earlier short kick does not linger. For the
    // kicking side, a bonus of 4 moves markContest's short-kick draw from 5..15 to 9..19.
    s.team(otherSide(side)).markBonus = 0;

    getNewArea(ctx, 1);
    s.handover.outOfBoundsCode = isOOB(s, ctx.outline);
    const std::string_view name = nameOf(s, side, kicker);
    // Each branch resets kickInFlag before returning, so the next kick is not taken for a kick-in.
    // A new exit must do the same.
    switch (s.handover.outOfBoundsCode) {
    case kThroughTeam1End: s.handover.kickInFlag = 0; return NextContest::of(ContestId::RushedBehind, Side::Team1);
    case kThroughTeam2End: s.handover.kickInFlag = 0; return NextContest::of(ContestId::RushedBehind, Side::Team2);
    case kOutOfBounds: {
        getNewArea(ctx, 1);
        const double reachValue = isLong ? s.handover.longKickDistance : s.handover.shortKickDistance;
        const int o = ctx.random.random(100, 0);
        // The stored distance serves here as a score against a draw of 0 to 100. A factor of 0.7
        // without rain gives 70, so draws of 71 to 100 pass, and then 1 in 5 long kicks or 1 in 9
        // short ones is out on the full. The second draw is taken only when the first test passes.
        if (reachValue < o && ctx.random.random(isLong ? 5 : 9, 1) == 1) {
            if (ctx.shown()) sayOutOnTheFull(ctx, side, isLong, kickIn, name);
            s.handover.freeKickReason = 1;
            reposBall(ctx);
            s.handover.kickInFlag = 0;
            return NextContest::of(ContestId::FreeKick, otherSide(side));
        }
        if (ctx.shown()) sayOutOfBounds(ctx, side, isLong, kickIn, name);
        s.handover.kickInFlag = 0;
        return NextContest::of(ContestId::BoundaryThrow);
    }
    default:
        // markContest treats 2 as a long kick and anything else as short, which selects the
        // quality, distance and threshold it uses.
        s.handover.lastKickType = isLong ? 2 : 1;
        if (ctx.shown()) sayInPlay(ctx, side, isLong, kickIn, name);
        s.handover.kickInFlag = 0;
        return NextContest::of(ContestId::Mark, side);
    }
}

}  // namespace

NextContest shortKick(MatchContext& ctx, Side side) { return kick(ctx, side, false); }
NextContest longKick(MatchContext& ctx, Side side) { return kick(ctx, side, true); }

}  // namespace quendara
