#pragma once

// Rotation through the bench and the ruckman's place: tired players go off
// by a chance that grows as they tire, injured ones always, and the
// best-suited fresh bench player comes on in the same slot.

#include "match/coach/CoachSwaps.h"

namespace quendara {

class Random;
struct TeamState;

// Chance in percent that a field player of this band and lock is benched.
int benchChance(int band, int lock);

// How well bench player b replaces x: b's band, +1 for each of the three
// positions they share in the same place, +2 for the same key flag.
int replacementScore(const PlayerRecord& b, const PlayerRecord& x);

// One draw for every entry 0..21, whether or not it is used.
void z_Inter(TeamState& team, Random& random, const MoveLocks& locks);

// A player with "Ruck" among his positions into the ruck slot, when the
// one there has none; the freshest wins, lower entry on equal bands, and
// only from band 1.
void z_Ruck(TeamState& team);

}  // namespace quendara
