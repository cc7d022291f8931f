/*
 * Chooses who lays a tackle by rating the players in a side's zone list, then credits the best
 * one.
 */
#include "match/engine/contests/Tackle.h"

#include "match/engine/MatchContext.h"
#include "match/engine/ZoneLists.h"

namespace quendara {

PlayerRef getTackle(MatchContext& ctx, std::optional<Side> tacklingSide) {
    MatchState& s = ctx.state;
    const Side side = tacklingSide ? *tacklingSide : (ctx.random.random(2, 1) == 1 ? Side::Team1 : Side::Team2);
    buildZoneList(ctx, side);
    TeamState& team = s.team(side);
    const std::optional<int> ruckman = team.slotEntry(kRuckSlot);
    double best = 0;
    std::optional<int> tackler;
    for (const int entry : team.zonePlayers) {
        const int t = ctx.random.random(3, 1);
        // The draw is made for everyone but matters only for the ruckman, who is passed over on a
        // 1.
        if (t == 1 && entry == ruckman) continue;
        const PlayerRecord& p = team.player(entry);
        // The random factor of 1 to 10 lets a weaker tackler win: 5 times 8 beats 9 times 4.
        const double value = static_cast<double>(p.tack * p.fitness * p.confidence) * ctx.random.random(10, 1);
        // On equal ratings the later player in the list wins.
        if (value >= best) {
            best = value;
            tackler = entry;
        }
    }
    // The list's closing empty entry takes its draw too and wins when no
    // candidate rated above 0.
    ctx.random.random(3, 1);
    if (best <= 0) tackler.reset();
    team.eventPlayer = tackler;
    if (!tackler) return {};
    PlayerRecord& p = team.player(*tackler);
    p.tackles += 1;
    p.confidence = static_cast<float>(p.confidence + s.confidenceRate * 0.003);
    ctx.record(side, tackler, AnalysisEvent::Tack, 1, 1);
    return {side, tackler};
}

}  // namespace quendara
