#pragma once

// The contract mood reset after the grand final: every listed player in the
// last year of his contract with no new one waiting becomes desperate to
// sign.

namespace quendara {

struct CareerState;

// For every Ratings row whose club has a roster file: the player of that
// name in it with one contract year left and no pending contract gets mood
// 0 ("Desperate to Sign"). Every changed roster file is written in one
// batch after one commit. Returns how many players changed.
int processAllPlayers(const CareerState& state);

}  // namespace quendara
