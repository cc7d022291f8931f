#pragma once

// The conditions drawn before a match: venue, ground size, home-ground
// advantage, sky and rain, temperature and wind.

#include <string>

namespace quendara {

class Random;
struct MatchState;

struct MatchConditions {
    std::string venueCaption;
    int groundWidth = 0;
    int groundLength = 0;
    float homeGroundAdvantage = 0;
    std::string weatherText;
    int rainAmount = 0;
    int temperature = 0;
    int windStrength = 0;
    std::string windText;
};

// True when the away club travels from another state (its nickname, exactly).
bool isInterstate(const std::string& awayNickname);

// Sky from a draw of 1..100, with its rain drawn when it rains. Every draw
// gives a sky: 65 counts as "Patchy".
void drawSky(Random& random, MatchConditions& c);

// Every draw in order: sky, temperature, wind (band, sign, size).
MatchConditions setUpConditions(Random& random, const std::string& venue, const std::string& awayNickname);

// Hands the conditions to the engine's state before the first quarter.
void applyConditions(const MatchConditions& c, MatchState& state);

}  // namespace quendara
