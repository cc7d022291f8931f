#pragma once

// The user's own coaching during a match: picking and swapping his players
// on the ground and the bench, the key-position role, the kick-out takers
// and handing his side to the computer coach.

#include <array>
#include <string>

#include "match/engine/Side.h"

namespace quendara {

struct MatchState;
struct TeamState;

// What a left click on a slot label did.
enum class PickResult { Ignored, Picked, Released, Swapped };

// The pick of each side: at most one slot (field or bench) waits for the
// second click. The two sides' picks never meet.
class LineupPicks {
public:
    // A left click on a slot (0..21) of the side. Clicks on a side the user
    // does not coach and on an injured bench player are ignored.
    PickResult click(MatchState& s, Side side, int slot);
    // The picked slot of the side, -1 when none.
    int picked(Side side) const { return picked_[static_cast<std::size_t>(sideIndex(side))]; }
    void clear() { picked_ = {-1, -1}; }

private:
    std::array<int, 2> picked_{-1, -1};
};

// Exchanges the players of two slots of the side. Only their key-position
// flags go the other way, so the key role stays with the slot; areas,
// aggression and fitness go with the player.
void swapSlots(TeamState& team, int slotA, int slotB);

// The key-position role of a player (entry 0..22) and of his direct
// opponent; with no opponent (he stands in no field slot) only he changes.
void setMatchKey(MatchState& s, Side side, int entry, bool key);

// Names the player (entry) the side's first (1) or second (2) kick-out
// taker and returns the message that tells the user.
std::string chooseKickOut(TeamState& team, int which, int entry);

// Hands the side to the computer coach or takes it back; returns the new
// state.
bool toggleAutoCoach(TeamState& team);

}  // namespace quendara
