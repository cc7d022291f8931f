/*
 * Derives the Game Stats screen's view of a career from its season record, then picks the year and
 * match type to show for the current week.
 */
#include "career/round/CareerGameStats.h"

#include <algorithm>

#include "career/records/SeasonRecord.h"

namespace quendara {

// In year 2027 with season number 3, the start year is 2027 - 3 + 1 = 2025; a number below 1
// counts as 1.
GameStatsCareer gameStatsCareer(const std::filesystem::path& careerRoot) {
    const SeasonRecord s = readSeasonRecord(seasonRecordPath(careerRoot));
    GameStatsCareer c;
    c.careerRoot = careerRoot;
    c.seasonYear = s.year;
    // The season number counts from 1 in the career's first year.
    c.startYear = s.year - std::max<int>(s.seasonNumber, 1) + 1;
    // A negative week turns into a huge index, so the one comparison below rejects both ends and
    // keeps the default phase.
    const auto week = static_cast<std::size_t>(s.weekIndex);
    if (week < s.calendar.weekPhases.size()) c.seasonPhase = s.calendar.weekPhases[week];
    c.quarterLength = s.quarterLength > 0 ? s.quarterLength : 20;
    return c;
}

GameStatsWeek gameStatsWeek(const GameStatsCareer& career) {
    if (career.seasonPhase == SeasonPhase::Off || career.seasonPhase == SeasonPhase::Break) {
        return {std::to_string(career.seasonYear - 1), "Finals"};
    }
    return {std::string(kCurrentYear), std::string(seasonPhaseName(career.seasonPhase))};
}

}  // namespace quendara
