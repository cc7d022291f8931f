#pragma once

// What every coach move shares: a player's fitness band, the exchange of
// two players' slots with the zone-presence set of the new group, and the
// exchange of two players' key-position flags.

#include <array>
#include <cstdint>
#include <string_view>

#include "data/Position.h"
#include "data/records/PlayerRecord.h"
#include "match/engine/Side.h"
#include "match/engine/SlotLayout.h"

namespace quendara {

struct TeamState;

// -1 unavailable; 0..3 from most tired (at or below 92 % of the health
// limit) to freshest (above 115 %). Inline: every review asks it of every
// player.
inline int z_getSwapVal(int available, double healthLimit, float fitness) {
    // Single precision, as the fitness is held: 0.92 of a limit of 1 is 92.
    const float p = fitness / static_cast<float>(healthLimit) * 100.0f;
    // The bounds passed, counted without a branch (a fitness that is no
    // number passes them all): the bands follow no order a predictor learns.
    const int band = static_cast<int>(!(p <= 92)) + static_cast<int>(!(p <= 100)) + static_cast<int>(!(p <= 115));
    return available == 0 ? -1 : band;
}
inline int fitnessBand(const PlayerRecord& p) { return z_getSwapVal(p.available, p.healthLimit, p.fitness); }

// Match-up runs left before a player (by entry 0..21) may be exchanged by
// the match-up step or benched for fatigue again.
using MoveLocks = std::array<int, kLineupSlots>;

// The slot (0..21) the entry stands in; -1 when in none.
int slotOf(const TeamState& team, int entry);

// The player takes his stored set of the group (forward fifty, forward,
// centre, ruck); backs, back-fifty and bench keep theirs. A stored set that
// was never filled (all zero) gives way to the default set of the group, so
// that a coach move never leaves a player unable to reach the ball.
void changeAreaPos(PlayerRecord& p, SlotGroup group);

// Exchanges the slots of two entries of the side; each takes the area set of
// his new group. Nothing happens when either is -1 or stands in no slot.
void playerSwap(TeamState& team, int currId, int swapId);

// Exchanges the match key-position flags of the two named players; nothing
// when either name is on no entry.
void swapPlayer(TeamState& team, std::string_view interName, std::string_view replaceName);

// The position is one of the player's three.
bool playsPosition(const PlayerRecord& p, Position position);

}  // namespace quendara
