#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "career/FixtureFile.h"
#include "career/SeasonCalendar.h"
#include "data/SeasonPhase.h"

namespace quendara {

class Random;

// The venue of a home match of `club` (a nickname, compared exactly). Clubs
// that share grounds draw one; any other name, the empty one included, draws
// a venue from the table (never "ADELAIDE OVAL").
std::string pickHomeGround(std::string_view club, Random& random);

// The day of match slot `matchNo` of round `round` of `phase` (Pre or
// Season; any other phase counts from the zero date), in a round of
// `matchCount` matches: slot 1 on the Friday, the last third or so on the
// Sunday, the rest on the Saturday of the round's week.
double getRoundDate(const SeasonCalendar& calendar, SeasonPhase phase, int round, int matchNo,
                    int matchCount);

// The day of `club`'s match in round `round` of `phase` (Pre, Season or
// Finals); 0 in any other phase, on a bye and for a round the fixture
// lacks.
double getMatchDate(const FixtureFile& fixture, SeasonPhase phase, int round, std::string_view club);
// The same from the fixture file; in a phase without matches the file is
// not read.
double getMatchDate(const std::filesystem::path& fixtureFile, SeasonPhase phase, int round,
                    std::string_view club);

}  // namespace quendara
