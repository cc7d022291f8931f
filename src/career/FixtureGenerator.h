#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "career/FixtureFile.h"
#include "career/SeasonCalendar.h"

namespace quendara {

class Random;

// The generator's working tables: home[slot][round] and away[slot][round],
// slots 1..matchCount and rounds 1..rounds, index 0 unused.
struct FixtureTables {
    int matchCount = 0;
    int rounds = 0;
    std::vector<std::vector<std::string>> home;
    std::vector<std::vector<std::string>> away;

    FixtureTables(int matchCount, int rounds);
};

// The league the generator is built for.
inline constexpr int kFixtureClubs = 18;
inline constexpr int kFixtureMatches = 9;
inline constexpr int kFixtureMinRounds = 22;

// Builds a whole fixture for `clubs` (nicknames, exactly 18) with
// rounds + 1 season rounds: each club plays 22 matches in 23 rounds (three
// bye rounds of six), every later round empty. Only pre-season round 1 and
// the season are filled; the cup rounds 2..4 and the finals weeks are sized
// and left empty. Dates come from `calendar`. Throws ScheduleError for a
// league of another size, a matchesPerRound other than 9 or fewer than 22
// rounds.
FixtureFile generateSchedule(bool blockbusterMode, int matchesPerRound, const std::vector<std::string>& clubs,
                             int rounds, const SeasonCalendar& calendar, Random& random);

// The same, written whole to `scheduleFile`; nothing is written on an error.
void generateSchedule(bool blockbusterMode, const std::filesystem::path& scheduleFile, int matchesPerRound,
                      const std::vector<std::string>& clubs, int rounds, const SeasonCalendar& calendar,
                      Random& random);

// True when home v away is one of the marquee pairings, in either order.
bool isMarqueePairing(const std::string& home, const std::string& away);

// Exchanges round `round` with a drawn round 1..matchCount-1 holding no
// marquee pairing; after 99 draws without one, with the last drawn round.
void swapRnd(FixtureTables& tables, int round, Random& random);

}  // namespace quendara
