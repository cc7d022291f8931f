/*
 * Quarter-start upkeep of the match state: one function drifts the weather by random draws, the
 * other resets confidence and restores fitness for the players of both teams.
 */
#include "match/engine/Conditions.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "match/engine/MatchContext.h"

namespace quendara {

void conditionsRe(MatchContext& ctx) {
    MatchState& s = ctx.state;
    s.windStrength += ctx.random.random(5, -5);
    s.windText = std::string(windLabel(s.windStrength));
    s.temperature += ctx.random.random(2, -2);
    const int d = ctx.random.random(1, -1);
    static constexpr std::string_view kSkies[] = {"Raining", "Overcast", "Cloudy", "Patchy", "Clear"};
    for (int i = 0; i < 5; ++i) {
        if (s.sky != kSkies[i]) continue;
        // The clamp keeps Raining at Raining on a draw of -1. The break below matters because the
        // sky has just changed: without it, Raining moved to Overcast would match the next entry
        // and move again.
        s.sky = std::string(kSkies[std::clamp(i + d, 0, 4)]);
        break;
    }
}

std::string_view windLabel(int windStrength) {
    const int size = std::abs(windStrength);
    if (size > 14) return "Windy";
    if (size > 4) return "Breezy";
    if (size > 0) return "Light";
    return "None";
}

void confidenceRe(MatchContext& ctx) {
    MatchState& s = ctx.state;
    for (TeamState& t : s.teams) {
        for (PlayerRecord& p : t.players) {
            p.confidence = 1;
            if (p.fitness < 1) {
                p.fitness = s.currentQuarter == 3 ? 1.0f : std::min(1.0f, static_cast<float>(p.fitness + 0.1));
            }
        }
    }
}

}  // namespace quendara
