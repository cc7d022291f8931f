#pragma once

// Who of a side stands in the ball's zone, who faces whom, and where a
// player is playing.

#include <optional>

#include "match/engine/MatchState.h"
#include "match/engine/Side.h"
#include "match/engine/SlotLayout.h"

namespace quendara {

struct MatchContext;

// Tries of the zone search: the first ten move only the centre players;
// after kZoneSearchLimit tries the side's nearest centre or ruck slot is
// put into the ball's zone, so that the search ends on any field.
inline constexpr int kZoneSearchMidTries = 10;
inline constexpr int kZoneSearchLimit = 100;

// The side's field players in the ball's zone, into the side's zonePlayers.
void fillZoneList(MatchState& s, Side side);
// Rebuilds the side's list and, while it is empty, moves players until one
// stands in the ball's zone. Leaves the list as it was when the quarter has
// ended. On return the list holds at least one player unless it has ended.
void buildZoneList(MatchContext& ctx, Side side);

// The entry in the other side's array of the player facing this one;
// nothing when he stands in no field slot. Inline, with the two below: the
// analysis asks on nearly every event.
inline std::optional<int> findOppIndex(const MatchState& s, Side side, int entry) {
    const int slot = s.team(side).fieldSlotOf(entry);
    if (slot < 0) return std::nullopt;
    return s.team(otherSide(side)).slotEntry(facingSlot(slot));
}
// The group of the slot the player stands in; nothing when he stands in none.
std::optional<SlotGroup> findPos(const MatchState& s, Side side, int entry);
// The field slot (0..17) the player stands in; -1 when on the bench or none.
inline int fieldSlotOf(const TeamState& team, int entry) { return team.fieldSlotOf(entry); }
inline bool onGround(const MatchState& s, Side side, int entry) { return s.team(side).fieldSlotOf(entry) >= 0; }

}  // namespace quendara
