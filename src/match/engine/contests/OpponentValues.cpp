/*
 * Supplies player-against-opponent defence factors and the numbers behind a shot at goal. The
 * defence functions look up the man facing a player and fall back to a fixed factor when there is
 * none. The shot functions turn position and skill into chances, and shotResult turns a chance and
 * a draw into an outcome. Chances are not clamped to 0..100, so callers must cope with values
 * outside it.
 */
#include "match/engine/contests/OpponentValues.h"

#include <cmath>

#include "match/engine/ZoneLists.h"

namespace quendara::play {

namespace {
// The index found belongs to the other side's players, so it must be looked up in that team. Null
// means nobody is facing him.
const PlayerRecord* facing(MatchContext& ctx, Side side, int entry) {
    const std::optional<int> opp = findOppIndex(ctx.state, side, entry);
    if (!opp) return nullptr;
    return &ctx.state.team(otherSide(side)).player(*opp);
}
}  // namespace

double airDefence(MatchContext& ctx, Side side, int entry) {
    const PlayerRecord* d = facing(ctx, side, entry);
    return d != nullptr ? d->aggDefAir : 1.0;
}
double oneOnOneDefence(MatchContext& ctx, Side side, int entry) {
    const PlayerRecord* d = facing(ctx, side, entry);
    return d != nullptr ? d->aggDefOne : 1.03;
}
double groundDefence(MatchContext& ctx, Side side, int entry) {
    const PlayerRecord* d = facing(ctx, side, entry);
    return d != nullptr ? d->aggDefGrnd : 1.05;
}

int goalAttemptChance(MatchContext& ctx, Side side, double x, double y, const PlayerRecord& p) {
    const MatchState& s = ctx.state;
    const bool nearTeam1Goal = x < s.groundLength / 2.0;
    double d = getActualDis(nearTeam1Goal ? 0 : s.groundLength, s.groundWidth / 2.0, x, y);
    // When the nearer goal is not the one this side attacks, 200 stands in for the distance, so
    // any kickMax below 200 ends in 0.
    if (nearTeam1Goal != (side == Side::Team1)) d = 200;
    const bool corridor = s.groundWidth / 3.0 < y && y <= s.groundWidth * 2.0 / 3.0;
    const int far = corridor ? 40 : 20;
    const int nearV = corridor ? 70 : 45;
    const float km = p.kickMax;
    const float df = static_cast<float>(d);
    int chance = 0;
    // With kickMax 60, a carrier 30 out in the corridor is past a third (20) but within two thirds
    // (40), giving 70. A goalSense of 62 adds 6, making 76 before the config bonus.
    if (km / 3 >= df) chance = nearV + 15;
    else if (km * 2 / 3 >= df) chance = nearV;
    else if (km >= df) chance = far;
    else return 0;
    const float g = p.goalSense;
    int bonus = g <= 20 ? -25 : g <= 30 ? -22 : g <= 35 ? -18 : g <= 40 ? -15 : g <= 45 ? -10 : g <= 50 ? -5
              : g <= 55 ? 0 : g <= 60 ? 3 : g <= 65 ? 6 : g <= 70 ? 9 : g <= 75 ? 12 : g <= 80 ? 14
              : g <= 85 ? 16 : g <= 90 ? 18 : g <= 95 ? 20 : g < 100 ? 22 : 25;
    return chance + bonus + ctx.config.shotChanceBonus;
}

double setShotGoalChance(MatchContext& ctx, const PlayerRecord& p, double distance, double angle) {
    const MatchState& s = ctx.state;
    const float k = p.goalAccMark;
    double factor = 0;
    if (k > 10) {
        factor = k <= 30 ? 0.65 : k <= 35 ? 0.7 : k <= 40 ? 0.72 : k <= 45 ? 0.75 : k <= 50 ? 0.77 : k <= 55 ? 0.8
               : k <= 60 ? 0.82 : k <= 65 ? 0.85 : k <= 70 ? 0.9 : k <= 75 ? 0.95 : k <= 80 ? 1.0 : k <= 85 ? 1.1
               : k <= 90 ? 1.15 : 1.2;
        factor += ctx.config.goalAccSetShot;
    } else {
        // The float suffixes matter: a stored 3.2f is slightly above the double 3.2 and would slip
        // to the next rung without them.
        factor = k <= 3.0f ? 0.5 : k <= 3.1f ? 0.55 : k <= 3.2f ? 0.6 : k <= 3.3f ? 0.62 : k <= 3.4f ? 0.65
               : k <= 3.5f ? 0.7 : k <= 3.6f ? 0.72 : k <= 3.7f ? 0.75 : k <= 3.8f ? 0.8 : k <= 3.9f ? 0.85
               : k <= 4.0f ? 0.88 : k <= 4.2f ? 0.9 : k <= 4.35f ? 0.95 : 1.0;
        factor += ctx.config.goalAccGround;
    }
    const float km = p.kickMax;
    if (static_cast<float>(distance) > km - 10) {
        const int r = ctx.random.random(16, 1);
        if (r < km - distance) return -1;
    }
    const double d = distance;
    const double a = angle;
    return factor * (100 - s.goalAngleWeight * a / (s.goalAngleDamp + d) -
                     (s.goalDistWeight / (s.goalDistDamp + a)) *
                         ((s.goalDistBase * s.goalDistBase + d * d) / (s.goalKickBase * s.goalKickBase + 2 * km)) *
                         std::pow(d, s.goalDistPower));
}

ShotResult shotResult(double chance, int r) {
    if (chance == -1) return ShotResult::Short;
    if (chance > r) return ShotResult::Goal;
    if (chance == 0) return ShotResult::Behind;
    // The out-on-the-full band widens as the chance shrinks: a chance of 50 leaves only draws
    // above 96, while at 2 every draw that misses the goal qualifies. A negative chance pushes the
    // limit above 100, so those shots are behinds.
    if (r > 100 - (1 / chance) * 200) return ShotResult::OutOnTheFull;
    return ShotResult::Behind;
}

}  // namespace quendara::play
