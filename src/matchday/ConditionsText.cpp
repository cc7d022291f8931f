/*
 * Turns the crowd and wind figures into captions; only the sign of the wind counts, so -3 and -30
 * name the same club.
 */
#include "matchday/ConditionsText.h"

#include "data/NumberRules.h"

namespace quendara {

std::string crowdCaption(int crowd) { return crowd == 0 ? "TBA" : countText(crowd); }

std::string windCaption(int windStrength, const std::string& windText, const std::string& homeTeam,
                        const std::string& awayTeam) {
    if (windStrength == 0) return windText;
    return windText + " (favouring " + (windStrength < 0 ? homeTeam : awayTeam) + ")";
}

}  // namespace quendara
