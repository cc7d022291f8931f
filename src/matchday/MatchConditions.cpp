/*
 * Draws the setting of a match into one MatchConditions value and copies it into the engine's
 * state. setUpConditions takes the ground's figures first, then calls drawSky, then draws
 * temperature and wind. Each draw comes from the Random passed in, so changing their order changes
 * which numbers each condition gets.
 */
#include "matchday/MatchConditions.h"

#include <array>
#include <string_view>

#include "data/Random.h"
#include "match/engine/Conditions.h"
#include "match/engine/EngineTables.h"
#include "match/engine/MatchState.h"

namespace quendara {

// The comparison is exact, so "eagles" in lower case counts as a local club.
bool isInterstate(const std::string& awayNickname) {
    static constexpr std::array<std::string_view, 8> kTravelling = {"Eagles", "Dockers", "Crows", "Power",
                                                                    "Swans",  "Lions",   "Suns",  "Giants"};
    for (std::string_view club : kTravelling) {
        if (awayNickname == club) return true;
    }
    return false;
}

void drawSky(Random& random, MatchConditions& c) {
    // Cleared first because only the two wet bands set it again; a dry sky must not keep an
    // earlier amount.
    c.rainAmount = 0;
    const int r = random.random(100, 1);
    if (r == 1) {
        c.weatherText = "Pouring";
        c.rainAmount = random.random(25, 15);
    } else if (r <= 6) {
        c.weatherText = "Raining";
        c.rainAmount = random.random(15, 5);
    } else if (r <= 19) {
        c.weatherText = "Overcast";
    } else if (r <= 39) {
        c.weatherText = "Cloudy";
    } else if (r <= 65) {
        // 65 fell between the bands and kept the last match's sky.
        c.weatherText = "Patchy";
    } else {
        c.weatherText = "Clear";
    }
}

MatchConditions setUpConditions(Random& random, const std::string& venue, const std::string& awayNickname) {
    MatchConditions c;
    c.venueCaption = venue;
    c.groundWidth = getGroundWidth(venue);
    c.groundLength = getGroundLength(venue);
    c.homeGroundAdvantage = getHomeGroundAdvantage(venue, isInterstate(awayNickname));
    drawSky(random, c);
    c.temperature = random.random(27, 9);
    const int w = random.random(10, 1);
    int size = 0;
    // Draws of 8 to 10 leave the wind at 0 and take no sign or size draw, so the number of draws
    // varies.
    if (w <= 7) {
        const int sign = random.random(2, 1) == 1 ? 1 : -1;
        if (w == 1) {
            size = random.random(25, 15);
        } else if (w <= 3) {
            size = random.random(15, 5);
        } else {
            size = random.random(5, 0);
        }
        // The sign was drawn before the size: a sign draw of 2 and a size of 18 give -18.
        size *= sign;
    }
    c.windStrength = size;
    c.windText = std::string(windLabel(size));
    return c;
}

void applyConditions(const MatchConditions& c, MatchState& state) {
    state.groundWidth = c.groundWidth;
    state.groundLength = c.groundLength;
    state.homeGroundAdvantage = c.homeGroundAdvantage;
    state.sky = c.weatherText;
    state.rainAmount = c.rainAmount;
    state.temperature = c.temperature;
    state.windStrength = c.windStrength;
    state.windText = c.windText;
}

}  // namespace quendara
