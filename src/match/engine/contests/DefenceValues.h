#pragma once

// The direct opponent's defence that a contest weighs an attacker against:
// the player of the other side in the slot facing the attacker's. Smaller
// values defend better; an unopposed attacker gets a small bonus.
//
// Inline: the contests ask for one of these for nearly every player they
// rate.

#include <optional>

#include "match/engine/MatchState.h"
#include "match/engine/Side.h"

namespace quendara {

inline constexpr double kNoAirDefender = 1.0;
inline constexpr double kNoOneOnOneDefender = 1.03;
inline constexpr double kNoGroundDefender = 1.05;

// The other side's slot facing the contestant's field slot: nothing when
// the contestant stands in no field slot. The slot itself may be empty.
inline std::optional<int> facingSlotOf(const MatchState& s, PlayerRef contestant) {
    const int slot = s.team(contestant.side).fieldSlotOf(contestant.index);
    if (slot < 0) return std::nullopt;
    return facingSlot(slot);
}

namespace detail {
// The player facing the contestant; none when he stands in no field slot
// or the facing slot is empty.
inline const PlayerRecord* defender(const MatchState& s, PlayerRef contestant, std::optional<int> slot) {
    if (!slot) return nullptr;
    const TeamState& other = s.team(otherSide(contestant.side));
    const std::optional<int> entry = other.slotEntry(*slot);
    return entry ? &other.player(*entry) : nullptr;
}
}  // namespace detail

// Air defence (marking contests after long kicks).
inline double airDefenceValue(const MatchState& s, PlayerRef contestant) {
    const PlayerRecord* d = detail::defender(s, contestant, facingSlotOf(s, contestant));
    return d != nullptr ? d->aggDefAir : kNoAirDefender;
}

// One-on-one defence (kicks, marking contests after short kicks).
inline double oneOnOneValue(const MatchState& s, PlayerRef contestant) {
    const PlayerRecord* d = detail::defender(s, contestant, facingSlotOf(s, contestant));
    return d != nullptr ? d->aggDefOne : kNoOneOnOneDefender;
}

// Ground defence (runs, loose balls). Nothing when the contestant stands in
// no field slot (just benched): the caller keeps the value it had.
inline std::optional<double> groundDefenceValue(const MatchState& s, PlayerRef contestant) {
    const std::optional<int> slot = facingSlotOf(s, contestant);
    if (!slot) return std::nullopt;
    const PlayerRecord* d = detail::defender(s, contestant, slot);
    return d != nullptr ? static_cast<double>(d->aggDefGrnd) : kNoGroundDefender;
}

}  // namespace quendara
