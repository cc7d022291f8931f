#pragma once

// What a new career takes from the calendar and fixture builders: the
// calendar of its first year and its first fixture file.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "career/records/SeasonRecord.h"

namespace quendara {

class Random;

struct CareerCalendar {
    SeasonCalendar calendar;
    int preseasonStartWeek = 0;  // the "Start of Preseason" week
};

struct FixtureRequest {
    std::filesystem::path file;  // the fixture file to write
    bool blockbusters = false;   // marquee pairings early in the season
    int matchesPerRound = 9;
    std::vector<std::string> clubs;  // the league's clubs in their order
    int rounds = 23;
    const SeasonCalendar* calendar = nullptr;  // of the season the fixture is for
    int year = 0;
};

struct CareerSeasonMakers {
    std::function<CareerCalendar(int year)> calendar;
    std::function<void(const FixtureRequest&, Random&)> fixture;
    // Copies a real-life fixture file; refuses (throws) a damaged one.
    std::function<void(const std::filesystem::path& source, const std::filesystem::path& target)> copyFixture;
};

// The game's own calendar builder and fixture generator.
CareerSeasonMakers standardSeasonMakers();

}  // namespace quendara
