#pragma once

// The direct opponent's defence that a contest weighs an attacker against:
// the player of the other side in the slot facing the attacker's. Smaller
// values defend better; an unopposed attacker gets a small bonus.

#include <optional>

#include "match/engine/Side.h"

namespace quendara {

struct MatchState;

inline constexpr double kNoAirDefender = 1.0;
inline constexpr double kNoOneOnOneDefender = 1.03;
inline constexpr double kNoGroundDefender = 1.05;

// The other side's slot facing the contestant's field slot: nothing when
// the contestant stands in no field slot. The slot itself may be empty.
std::optional<int> facingSlotOf(const MatchState& s, PlayerRef contestant);

// Air defence (marking contests after long kicks).
double airDefenceValue(const MatchState& s, PlayerRef contestant);
// One-on-one defence (kicks, marking contests after short kicks).
double oneOnOneValue(const MatchState& s, PlayerRef contestant);
// Ground defence (runs, loose balls). Nothing when the contestant stands in
// no field slot (just benched): the caller keeps the value it had.
std::optional<double> groundDefenceValue(const MatchState& s, PlayerRef contestant);

}  // namespace quendara
