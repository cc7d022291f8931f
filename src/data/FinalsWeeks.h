#pragma once

// How a stored round reads to the player. Finals are stored as rounds 1 to 5
// of their phase, round 1 being the week off before them; players count
// finals by their week from the first week with matches, so the grand final
// (stored round 5) is week 4.

#include <string>
#include <string_view>

#include "data/SeasonPhase.h"

namespace quendara {

// The finals week of a stored finals round: 1..4, 0 for the week off.
int finalsWeek(int storedRound);

// The number shown for a stored round: finals by their week, every other
// phase as stored. `type` is a stored match type ("Pre", "Season",
// "Finals"; the votes' "GF" is the grand final).
int shownRound(SeasonPhase phase, int storedRound);
int shownRound(std::string_view type, int storedRound);

// A match's place in the whole season, as a player's games are listed:
// finals follow the last home-and-away round, so in a 23-round season the
// first final is round 24 and the grand final round 27.
int roundOfSeason(std::string_view type, int storedRound, int seasonLength);

// "round 7" in the season, "week off" or "week 2" in the finals, "week 3"
// in the other phases.
std::string roundCaption(SeasonPhase phase, int storedRound);

}  // namespace quendara
