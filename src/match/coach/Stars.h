#pragma once

// The first step of a full review: the side's stars, drawn afresh at every
// review by overall rating, are moved into their positions, and a fresh
// star on the bench comes on for a lesser player.

#include "match/engine/Side.h"

namespace quendara {

class Random;
struct TeamState;

// One star draw: overall 9 or more is a star 9 times in 10, from 8.5 8 in
// 10, from 8 7 in 10; below 8 never, and no draw is made.
bool z_StarVal(Random& random, float overall);

void z_Star(TeamState& team, Random& random);

}  // namespace quendara
