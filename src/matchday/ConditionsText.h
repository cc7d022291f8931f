#pragma once

// What the conditions forms show of the match's crowd and wind.

#include <string>

namespace quendara {

// The crowd as a number, or "TBA" while no crowd has been drawn (0).
std::string crowdCaption(int crowd);

// The wind's label, with the club it favours when there is wind: a wind
// below 0 blows for the home club, above 0 for the away club.
std::string windCaption(int windStrength, const std::string& windText, const std::string& homeTeam,
                        const std::string& awayTeam);

}  // namespace quendara
