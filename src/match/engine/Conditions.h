#pragma once

// The weather of a match changes a little at every quarter start.

namespace quendara {

struct MatchContext;

// Wind by a draw of -5..5, temperature by -2..2, and the sky one step
// better (+1), worse (-1) or the same (0) along Raining, Overcast, Cloudy,
// Patchy, Clear. "Pouring" and any other sky never change.
void conditionsRe(MatchContext& ctx);

// Quarter start: confidence back to 1; a tired player recovers 0.1 (fully
// at half time, when quarter 3 is about to start).
void confidenceRe(MatchContext& ctx);

}  // namespace quendara
