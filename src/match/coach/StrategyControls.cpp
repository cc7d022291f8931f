/*
 * Carries out the user's coaching clicks directly on the match state. LineupPicks remembers one
 * waiting slot per side, and a second click on another slot releases, moves or completes the
 * exchange through swapSlots. The other functions set a role, a kick-out taker or the coaching
 * switch at once.
 */
#include "match/coach/StrategyControls.h"

#include <utility>

#include "match/engine/MatchState.h"
#include "match/engine/ZoneLists.h"

namespace quendara {

void swapSlots(TeamState& team, int slotA, int slotB) {
    team.swapSlots(slotA, slotB);
    const std::optional<int> a = team.slotEntry(slotA);
    const std::optional<int> b = team.slotEntry(slotB);
    // Slot A already holds B's former player here, so exchanging the flags gives each slot back
    // the one it had.
    if (a && b) std::swap(team.player(*a).matchKeyPos, team.player(*b).matchKeyPos);
}

PickResult LineupPicks::click(MatchState& s, Side side, int slot) {
    if (!s.userCoaches(side) || slot < 0 || slot >= kLineupSlots) return PickResult::Ignored;
    TeamState& team = s.team(side);
    const bool bench = !isFieldSlot(slot);
    // An ignored click leaves a waiting pick as it was.
    if (bench && team.benchInjuryMarked[static_cast<std::size_t>(slot - kFirstInterSlot)]) return PickResult::Ignored;

    int& picked = picked_[static_cast<std::size_t>(sideIndex(side))];
    if (picked < 0) {
        picked = slot;
        return PickResult::Picked;
    }
    if (picked == slot) {
        picked = -1;
        return PickResult::Released;
    }
    // Two bench players are never exchanged: the pick moves instead.
    if (bench && !isFieldSlot(picked)) {
        picked = slot;
        return PickResult::Picked;
    }
    swapSlots(team, picked, slot);
    picked = -1;
    return PickResult::Swapped;
}

void setMatchKey(MatchState& s, Side side, int entry, bool key) {
    if (entry < 0 || entry >= kTeamEntries) return;
    s.team(side).player(entry).matchKeyPos = key;
    if (const auto opp = findOppIndex(s, side, entry)) s.team(otherSide(side)).player(*opp).matchKeyPos = key;
}

// The entry must be valid, as it is used unchecked; any `which` other than 1 sets the second
// taker.
std::string chooseKickOut(TeamState& team, int which, int entry) {
    (which == 1 ? team.kickOutPlayer1 : team.kickOutPlayer2) = entry;
    const std::string& name = team.player(entry).name;
    return name + (which == 1 ? " set to first option Kickout player" : " set to second option Kickout player");
}

bool toggleAutoCoach(TeamState& team) {
    team.autoCoach = !team.autoCoach;
    return team.autoCoach;
}

}  // namespace quendara
