#pragma once

// The weather of a match changes a little at every quarter start.

#include <string_view>

namespace quendara {

struct MatchContext;

// Wind by a draw of -5..5, temperature by -2..2, and the sky one step
// better (+1), worse (-1) or the same (0) along Raining, Overcast, Cloudy,
// Patchy, Clear. "Pouring" and any other sky never change. The wind's text
// is worked out again from its new size, so the two never disagree.
void conditionsRe(MatchContext& ctx);

// The wind's label for a size (either sign): above 14 "Windy", above 4
// "Breezy", above 0 "Light", else "None".
std::string_view windLabel(int windStrength);

// Quarter start: confidence back to 1; a tired player recovers 0.1 (fully
// at half time, when quarter 3 is about to start).
void confidenceRe(MatchContext& ctx);

}  // namespace quendara
