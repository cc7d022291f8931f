#pragma once

// Where a career stands on the disk, and a kill test's aim at a step of it:
// shared by the kill tests and the program they kill.

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "career/records/SeasonRecord.h"

namespace quendara::test {

// Moves forward whenever anything was kept.
using CareerPlace = std::tuple<int, int, int, int, int>;  // year, week, step, matches, jobs or year-end parts

inline CareerPlace placeOf(const std::filesystem::path& root) {
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(root));
    return {r.year, r.weekIndex, r.taskStep, r.matchesPlayed, r.reservedInteger};
}

// The career has reached week `week` of `year` with at least `step` of its
// tasks, `matches` of its round, `jobs` of its jobs or `yearEndParts` of
// the year end kept.
struct StepAim {
    int year = 0;
    int week = 0;
    int step = 0;
    int matches = 0;
    int jobs = 0;
    int yearEndParts = 0;

    bool reachedBy(const CareerPlace& p) const {
        const auto [y, w, done, kept, counter] = p;
        if (y != year || w != week) return std::make_pair(y, w) > std::make_pair(year, week);
        // The counter holds the week's jobs, or in the grand final's week
        // the year end's parts as negatives.
        const int parts = w == kCalendarWeeks && counter < 0 ? -counter : 0;
        return done >= step && kept >= matches && std::max(counter, 0) >= jobs && parts >= yearEndParts;
    }

    std::vector<std::string> args() const {
        return {std::to_string(year),    std::to_string(week), std::to_string(step),
                std::to_string(matches), std::to_string(jobs), std::to_string(yearEndParts)};
    }
};

}  // namespace quendara::test
