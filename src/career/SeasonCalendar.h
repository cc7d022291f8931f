#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/SeasonPhase.h"

namespace quendara {

// The 52 weeks of one career year, as the season record stores them: four
// lists over weeks 0..52, week 0 unused.
struct SeasonCalendar {
    static constexpr int kWeeks = 52;
    std::array<double, kWeeks + 1> weekDates{};  // the Monday starting the week
    std::array<SeasonPhase, kWeeks + 1> weekPhases{};
    std::array<std::int16_t, kWeeks + 1> weekRounds{};
    std::array<std::string, kWeeks + 1> weekEvents;

    friend bool operator==(const SeasonCalendar&, const SeasonCalendar&) = default;
};

// Event texts the fixture and the portal look for.
inline constexpr std::string_view kStartOfPreseason = "Start of Preseason";
inline constexpr std::string_view kStartOfSeason = "Start of Season";

// The calendar of season year `seasonYear`: week 1 starts at the end of
// September of the year before, week 52 holds the grand final.
SeasonCalendar buildCalendar(int seasonYear);

// The first week (1..52) whose event is `event`; 0 when none is.
int findEventWeek(const SeasonCalendar& calendar, std::string_view event);

// The Mondays of the "Start of Preseason" and "Start of Season" weeks; the
// zero date when the calendar has no such week.
double preseasonStartDate(const SeasonCalendar& calendar);
double seasonStartDate(const SeasonCalendar& calendar);

}  // namespace quendara
