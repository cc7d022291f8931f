#pragma once

#include <filesystem>

#include "career/FixtureFile.h"
#include "career/SeasonCalendar.h"

namespace quendara {

class Database;
class Random;

// Draws that fill the fixture week by week from the career's results
// database (seasonData.mdb: TeamResults, LadderNormal). Results are read in
// the order they were stored; a drawn match sends the away club through.
// Slots whose results are not there yet keep what they had. A fixture
// without the round's slots throws ScheduleError.

// Pre-season cup round `round` (2, 3 or 4) from the round before: the
// quarter-finals pair round 1's eight largest winning margins (1 v 8, 2 v 7,
// 3 v 6, 4 v 5; equal margins keep the earlier-stored match first); the
// semi-finals and the final pair the winners in stored order. Slot 1 plays
// on the Friday, the rest on the Saturday of the round's week. Any other
// round changes nothing.
void setNextPreseasonRound(FixtureFile& fixture, Database& results, const SeasonCalendar& calendar, int round,
                           Random& random);

// Finals week `round` (1..5) of the week starting on Monday `weekDate`.
// In week 1 (the week off) the first finals week is drawn from the ladder
// (6th v 7th, 5th v 8th, 2nd v 3rd, 1st v 4th) and dated in the week it is
// played, the next one. Weeks 3, 4 and 5 fill the semi-finals, preliminary
// finals and the grand final ("MCG") from earlier results; week 2 changes
// nothing.
void setNextFinalsWeek(FixtureFile& fixture, Database& results, double weekDate, int round, Random& random);

// The same on the fixture file, rewritten whole and atomically (weeks that
// change nothing leave it untouched).
void setNextPreseasonRound(const std::filesystem::path& fixtureFile, Database& results,
                           const SeasonCalendar& calendar, int round, Random& random);
void setNextFinalsWeek(const std::filesystem::path& fixtureFile, Database& results, double weekDate, int round,
                       Random& random);

}  // namespace quendara
