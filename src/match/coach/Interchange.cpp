#include "match/coach/Interchange.h"

#include <array>

#include "data/Random.h"
#include "match/engine/MatchState.h"

namespace quendara {

int benchChance(int band, int lock) {
    // by band -1..3, looked up: every review asks it of every field player
    static constexpr int kByBand[] = {100, 50, 20, 5, 0};
    if (band < -1 || band > 3) return band < 0 ? 100 : 0;
    const int chance = kByBand[band + 1];
    return band >= 0 && lock > 0 ? 0 : chance;
}

int replacementScore(const PlayerRecord& b, const PlayerRecord& x) {
    int score = fitnessBand(b);
    if (b.preferredPos == x.preferredPos) ++score;
    if (b.secondaryPos == x.secondaryPos) ++score;
    if (b.thirdPos == x.thirdPos) ++score;
    if (b.keyPos == x.keyPos) score += 2;
    return score;
}

void z_Inter(TeamState& team, Random& random, const MoveLocks& locks) {
    // Each entry's chance as the review starts: a swap below moves players
    // but changes no band, and an entry off the field or on the bench keeps
    // his place (its draw is made and thrown away).
    std::array<int, kLineupSlots> chance{};
    for (int slot = 0; slot < kFirstInterSlot; ++slot) {
        const std::optional<int> e = team.slotEntry(slot);
        if (!e || *e >= kLineupSlots) continue;
        const std::size_t x = static_cast<std::size_t>(*e);
        chance[x] = benchChance(fitnessBand(team.player(*e)), locks[x]) + 1;
    }
    // A player standing in two slots keeps the place of his last one, as a
    // review filled in slot order did.
    for (int slot = kFirstInterSlot; slot < kLineupSlots; ++slot) {
        const std::optional<int> e = team.slotEntry(slot);
        if (e && *e < kLineupSlots) chance[static_cast<std::size_t>(*e)] = 0;
    }
    const GroupRange bench = groupRange(SlotGroup::Inter);
    for (int x = 0; x < kLineupSlots; ++x) {
        // chance + 1 above: 0 leaves the entry out, 1 a chance of 0 %
        const int draw = random.random(100, 1);
        if (draw >= chance[static_cast<std::size_t>(x)]) continue;

        std::optional<int> best;
        int bestScore = -1;
        for (int slot = bench.first; slot < bench.first + bench.size; ++slot) {
            const std::optional<int> b = team.slotEntry(slot);
            if (!b) continue;
            const PlayerRecord& B = team.player(*b);
            const int score = fitnessBand(B) < 0 ? -1 : replacementScore(B, team.player(x));
            if (score > bestScore) {
                best = b;
                bestScore = score;
            }
        }
        if (best) playerSwap(team, x, *best);
    }
}

void z_Ruck(TeamState& team) {
    const std::optional<int> r = team.slotEntry(kRuckSlot);
    if (!r || playsPosition(team.player(*r), Position::Ruck)) return;
    int best = -1;
    int bestBand = 0;
    for (int e = 0; e < kTeamEntries; ++e) {
        const PlayerRecord& p = team.player(e);
        if (p.name.empty() || !playsPosition(p, Position::Ruck)) continue;
        const int band = fitnessBand(p);
        if (band > bestBand) {
            best = e;
            bestBand = band;
        }
    }
    if (best >= 0) playerSwap(team, *r, best);
}

}  // namespace quendara
