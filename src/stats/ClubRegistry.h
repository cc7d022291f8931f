#pragma once

// The clubs the game knows, with the seasons each took part in. The club
// lists of past seasons and the club names of the player screen come from
// here.

#include <string>
#include <string_view>
#include <vector>

namespace quendara::stats {

struct Club {
    std::string_view nickname;  // as the tables store it
    std::string_view fullName;  // "Carlton"
    int firstSeason;            // 0: from the start of the records
    int lastSeason;             // 0: still playing
};

// Every club in the order the season lists show them.
const std::vector<Club>& clubRegistry();

// The clubs of a season, in list order; any year past the records (the
// browser uses 3000 for "Current") gives today's league.
std::vector<std::string> clubsOfSeason(int season);

// The club's full name and the code screens show for it; empty for a text that is no club.
std::string convertName(std::string_view nickname);
std::string convertNameOpp(std::string_view nickname);

}  // namespace quendara::stats
