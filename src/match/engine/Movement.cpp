#include "match/engine/Movement.h"

#include <algorithm>
#include <array>
#include <span>

#include "match/engine/MatchContext.h"

namespace quendara {

void fatigueStep(PlayerRecord& p, double factor) {
    if (p.fitness >= 0.52) {
        p.fitness = static_cast<float>(p.fitness - (0.02 - p.health) * factor);
    }
}

void restStep(PlayerRecord& p) {
    if (p.fitness < 1) {
        p.fitness = std::min(1.0f, p.fitness + p.health);
    }
}

int areaFor(const PlayerRecord& p, Side side, int groundZone) {
    const int element = side == Side::Team1 ? groundZone : 6 - groundZone;
    return p.area[static_cast<std::size_t>(element - 1)];
}

namespace {

// The runs of one move, handed to the analysis together when it ends.
struct RunBatch {
    std::array<RunRecord, 2 * kLineupSlots * 2> items;
    std::size_t count = 0;
    void add(Side side, int entry, bool ran) { items[count++] = {side, static_cast<std::int8_t>(entry), ran}; }
    void flush(MatchContext& ctx) {
        if (count > 0 && ctx.hooks.recorder != nullptr) {
            ctx.hooks.recorder->recordRuns(ctx, std::span<const RunRecord>(items.data(), count));
        }
        count = 0;
    }
};

// How a player in the ball's zone drifts: he runs when the draw is at least
// the threshold, and steps by `step` for draws up to splitHigh, the other
// way above it.
struct DriftRule {
    int threshold;
    int splitHigh;
    int step;
};

void decide(MatchContext& ctx, RunBatch& batch, Side side, int slot, DriftRule rule, double factor,
            int opponentSlot) {
    MatchState& s = ctx.state;
    TeamState& team = s.team(side);
    const std::optional<int> entry = team.slotEntry(slot);
    if (!entry) return;
    PlayerRecord& p = team.player(*entry);
    const Side oppSide = otherSide(side);
    const std::optional<int> oppEntry = opponentSlot >= 0 ? s.team(oppSide).slotEntry(opponentSlot) : std::nullopt;
    PlayerRecord* opp = oppEntry ? &s.team(oppSide).player(*oppEntry) : nullptr;

    int z = team.zone(slot);
    const int b = s.ballZone;
    const int r = ctx.random.random(100, 1);
    bool runs = false;
    if (z == b) {
        runs = r >= rule.threshold;
        if (runs) {
            int step = r <= rule.splitHigh ? rule.step : -rule.step;
            if (z == 1) step = 1;
            if (z == 5) step = -1;
            z += step;
        }
    } else {
        runs = r <= areaFor(p, side, b);
        if (runs) z += z < b ? 1 : -1;
    }
    if (runs) {
        fatigueStep(p, factor);
        if (opp != nullptr) fatigueStep(*opp, factor);
    } else {
        restStep(p);
        if (opp != nullptr) restStep(*opp);
    }
    team.setZone(slot, z);
    batch.add(side, *entry, runs);
    if (opp != nullptr) batch.add(oppSide, *oppEntry, runs);
}

void decideGroup(MatchContext& ctx, RunBatch& batch, Side side, SlotGroup group, DriftRule rule, double factor,
                 SlotGroup opponentGroup, bool paired) {
    const GroupRange g = groupRange(group);
    const GroupRange o = groupRange(opponentGroup);
    for (int k = 0; k < g.size; ++k) {
        decide(ctx, batch, side, g.first + k, rule, factor, paired ? o.first + k : -1);
    }
}

// A defender stands where the forward he faces stands.
void follow(MatchState& s, Side defenders, SlotGroup defence, SlotGroup attack) {
    const GroupRange d = groupRange(defence);
    const GroupRange a = groupRange(attack);
    TeamState& def = s.team(defenders);
    const TeamState& att = s.team(otherSide(defenders));
    for (int k = 0; k < d.size; ++k) {
        def.setZone(d.first + k, att.zone(a.first + k));
    }
}

void restBench(MatchState& s, Side side) {
    TeamState& team = s.team(side);
    const GroupRange bench = groupRange(SlotGroup::Inter);
    for (int k = 0; k < bench.size; ++k) {
        if (const std::optional<int> entry = team.slotEntry(bench.first + k)) restStep(team.player(*entry));
    }
}

}  // namespace

void playerMove(MatchContext& ctx) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return;
    const double rate = s.fatigueRate;
    const double on = s.fatigueOn;
    const double fiftyF = rate + on;
    const double forwardF = rate;
    const double centreF = rate - 0.8 * on;
    const double ruckF = rate + 0.6 * on;
    using G = SlotGroup;
    RunBatch batch;
    decideGroup(ctx, batch, Side::Team1, G::ForwardFifty, {95, 97, 1}, fiftyF, G::BackFifty, true);
    decideGroup(ctx, batch, Side::Team2, G::ForwardFifty, {95, 97, -1}, fiftyF, G::BackFifty, true);
    decideGroup(ctx, batch, Side::Team1, G::Forward, {91, 95, 1}, forwardF, G::Back, true);
    decideGroup(ctx, batch, Side::Team2, G::Forward, {91, 95, -1}, forwardF, G::Back, true);
    decideGroup(ctx, batch, Side::Team2, G::Center, {93, 96, 1}, centreF, G::Center, false);
    decideGroup(ctx, batch, Side::Team1, G::Center, {93, 96, 1}, centreF, G::Center, false);
    follow(s, Side::Team1, G::BackFifty, G::ForwardFifty);
    follow(s, Side::Team2, G::BackFifty, G::ForwardFifty);
    follow(s, Side::Team1, G::Back, G::Forward);
    follow(s, Side::Team2, G::Back, G::Forward);
    decideGroup(ctx, batch, Side::Team1, G::Ruck, {75, 87, 1}, ruckF, G::Ruck, false);
    decideGroup(ctx, batch, Side::Team2, G::Ruck, {75, 87, 1}, ruckF, G::Ruck, false);
    restBench(s, Side::Team1);
    restBench(s, Side::Team2);
    batch.flush(ctx);
}

void playerMoveMid(MatchContext& ctx) {
    MatchState& s = ctx.state;
    const GroupRange centre = groupRange(SlotGroup::Center);
    RunBatch batch;
    for (Side side : {Side::Team2, Side::Team1}) {
        TeamState& team = s.team(side);
        for (int k = 0; k < centre.size; ++k) {
            const int slot = centre.first + k;
            const std::optional<int> entry = team.slotEntry(slot);
            if (!entry) continue;
            const int r = ctx.random.random(100, 1);
            const int z = team.zone(slot);
            if (z != s.ballZone && r <= areaFor(team.player(*entry), side, s.ballZone)) {
                team.setZone(slot, z < s.ballZone ? z + 1 : z - 1);
                batch.add(side, *entry, true);
            }
        }
    }
    batch.flush(ctx);
}

void playerRe(MatchContext& ctx) {
    for (Side side : {Side::Team1, Side::Team2}) {
        TeamState& team = ctx.state.team(side);
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            team.setZone(slot, homeZone(side, slot));
        }
    }
}

}  // namespace quendara
