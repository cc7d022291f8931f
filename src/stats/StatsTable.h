#pragma once

// The heading a database field shows under in the browser's grids.

#include <string>

#include "data/Grid.h"

namespace quendara::stats {

// The browser's short name for a statistic ("hballs" is "HBalls", "Free F"
// "FreeF"), else the field's words spaced and capitalised ("HomeTeam" is
// "Home Team", "retire" "Retire").
std::string fieldHeading(const std::string& field);

// Behinds (the column "Pts") head their column as the game's other
// statistics tables do: "Pts", points being the game's word for behinds.
inline constexpr const char* kBehindsHeading = "Pts";

}  // namespace quendara::stats
