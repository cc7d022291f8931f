#include "match/engine/Movement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "match/engine/MatchContext.h"

namespace quendara {

namespace {
// The fitness after a run or a rest: both are worked out and one kept, since
// whether a player runs is a coin toss no branch predicts. Both limits (0.52
// to tire, 1 to recover) are met by most players but not all, so each step
// is worked out and kept or dropped by a mask as well: one of two floats by
// a mask on their bits, which the compiler keeps free of a branch.
float pick(bool first, float a, float b) {
    const std::uint32_t mask = 0u - static_cast<std::uint32_t>(first);
    return std::bit_cast<float>((std::bit_cast<std::uint32_t>(a) & mask) | (std::bit_cast<std::uint32_t>(b) & ~mask));
}

float stepped(const PlayerRecord& p, double factor, bool runs) {
    const float f = p.fitness;
    const float tired = pick(f >= 0.52, static_cast<float>(f - (0.02 - p.health) * factor), f);
    const float rested = pick(f < 1, std::min(1.0f, f + p.health), f);
    return pick(runs, tired, rested);
}
}  // namespace

void fatigueStep(PlayerRecord& p, double factor) { p.fitness = stepped(p, factor, true); }

void restStep(PlayerRecord& p) { p.fitness = stepped(p, 0, false); }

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
    // Where the next run goes: a group's loop keeps it in a register, where
    // the count would be read again after every byte stored.
    RunRecord* tail() { return items.data() + count; }
    void setTail(const RunRecord* end) { count = static_cast<std::size_t>(end - items.data()); }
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

// The step of a player of zone z with the ball in zone b, should he run:
// back into the field from either end; in the ball's zone the rule's step,
// turned round by a high draw; elsewhere toward the ball.
constexpr int driftStep(int z, int b, bool high, int ruleStep) {
    if (z == 1 || z == 5) return z == 1 ? 1 : -1;
    if (z == b) return high ? ruleStep : -ruleStep;
    return z < b ? 1 : -1;
}

// The same looked up for zones 0..7, by (z * 8 + b) * 2 + high: every
// field player of both sides asks it at every move.
constexpr int kStepZones = 8;
template <int ruleStep>
constexpr std::array<std::int8_t, kStepZones * kStepZones * 2> kDriftSteps = [] {
    std::array<std::int8_t, kStepZones * kStepZones * 2> t{};
    for (int z = 0; z < kStepZones; ++z) {
        for (int b = 0; b < kStepZones; ++b) {
            for (int high = 0; high < 2; ++high) {
                t[static_cast<std::size_t>((z * kStepZones + b) * 2 + high)] =
                    static_cast<std::int8_t>(driftStep(z, b, high != 0, ruleStep));
            }
        }
    }
    return t;
}();

// Each slot of the group draws once, in slot order; a paired slot's
// opponent runs or rests with him.
template <SlotGroup group, SlotGroup opponentGroup, bool paired>
void decideGroup(MatchContext& ctx, RunBatch& batch, Side side, DriftRule rule, double factor) {
    MatchState& s = ctx.state;
    TeamState& team = s.team(side);
    const Side oppSide = otherSide(side);
    TeamState& opps = s.team(oppSide);
    Random& random = ctx.random;
    const int b = s.ballZone;
    const std::size_t areaIndex = static_cast<std::size_t>((side == Side::Team1 ? b : 6 - b) - 1);
    constexpr GroupRange g = groupRange(group);
    constexpr GroupRange o = groupRange(opponentGroup);
    const std::int8_t* steps = rule.step == 1    ? kDriftSteps<1>.data()
                               : rule.step == -1 ? kDriftSteps<-1>.data()
                                                 : nullptr;
    if (static_cast<unsigned>(b) >= static_cast<unsigned>(kStepZones)) steps = nullptr;
    RunRecord* runsOut = batch.tail();
    for (int k = 0; k < g.size; ++k) {
        const int slot = g.first + k;
        const std::optional<int> entry = team.slotEntry(slot);
        if (!entry) continue;
        PlayerRecord& p = team.player(*entry);
        std::optional<int> oppEntry;
        if constexpr (paired) oppEntry = opps.slotEntry(o.first + k);

        const int z = team.zone(slot);
        const int r = random.random(100, 1);
        const bool inZone = z == b;
        // In the ball's zone a high draw drifts him off it, up or down by the
        // rule and back into the field at either end; elsewhere his zone
        // percentage draws him one zone toward the ball. Worked out without
        // branches: the draw decides, and no predictor guesses it.
        const bool runs = (inZone & (r >= rule.threshold)) | (!inZone & (r <= p.area[areaIndex]));
        const bool high = r <= rule.splitHigh;
        const int step = steps != nullptr && static_cast<unsigned>(z) < static_cast<unsigned>(kStepZones)
                             ? steps[(z * kStepZones + b) * 2 + high]
                             : driftStep(z, b, high, rule.step);
        team.setZone(slot, z + step * runs);
        p.fitness = stepped(p, factor, runs);
        *runsOut++ = {side, static_cast<std::int8_t>(*entry), runs};
        if (oppEntry) {
            PlayerRecord& q = opps.player(*oppEntry);
            q.fitness = stepped(q, factor, runs);
            *runsOut++ = {oppSide, static_cast<std::int8_t>(*oppEntry), runs};
        }
    }
    batch.setTail(runsOut);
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
    decideGroup<G::ForwardFifty, G::BackFifty, true>(ctx, batch, Side::Team1, {95, 97, 1}, fiftyF);
    decideGroup<G::ForwardFifty, G::BackFifty, true>(ctx, batch, Side::Team2, {95, 97, -1}, fiftyF);
    decideGroup<G::Forward, G::Back, true>(ctx, batch, Side::Team1, {91, 95, 1}, forwardF);
    decideGroup<G::Forward, G::Back, true>(ctx, batch, Side::Team2, {91, 95, -1}, forwardF);
    decideGroup<G::Center, G::Center, false>(ctx, batch, Side::Team2, {93, 96, 1}, centreF);
    decideGroup<G::Center, G::Center, false>(ctx, batch, Side::Team1, {93, 96, 1}, centreF);
    follow(s, Side::Team1, G::BackFifty, G::ForwardFifty);
    follow(s, Side::Team2, G::BackFifty, G::ForwardFifty);
    follow(s, Side::Team1, G::Back, G::Forward);
    follow(s, Side::Team2, G::Back, G::Forward);
    decideGroup<G::Ruck, G::Ruck, false>(ctx, batch, Side::Team1, {75, 87, 1}, ruckF);
    decideGroup<G::Ruck, G::Ruck, false>(ctx, batch, Side::Team2, {75, 87, 1}, ruckF);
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
