#pragma once

// What the portal's calendar, fixture, injuries and reports panels show,
// worked out with no window.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "career/fixture/FixtureFile.h"
#include "career/fixture/SeasonCalendar.h"
#include "data/Grid.h"
#include "data/SeasonPhase.h"

namespace quendara {

class Database;

// The months in the order of a career year, October first.
inline constexpr std::array<std::string_view, 12> kSeasonMonths = {"October",  "November", "December", "January",
                                                                   "February", "March",    "April",    "May",
                                                                   "June",     "July",     "August",   "September"};

// "January" 1 .. "December" 12; 0 for anything else.
int getMonth(std::string_view name);
// 1..12 to the English name; "" otherwise.
std::string getMonthStr(int month);

// The calendar year a month of the career year falls in: October to
// December belong to the year before; in the Break every month does.
int monthYear(int month, int seasonYear, SeasonPhase phase);

struct DayCell {
    int day = 0;  // 0: blank cell
    double date = 0;
    bool today = false;      // the week's date
    bool eventWeek = false;  // a Monday starting a week with an event
};

// Six rows of seven cells, Monday first.
std::array<DayCell, 42> monthCells(const SeasonCalendar& calendar, int month, int year, double weekDate);

struct DateInfo {
    std::string description;
    std::string weekText;
    std::string statusText;
};

// The week holding `date`: its event, number and phase with round; a date
// outside the year's 52 weeks is "Next season".
DateInfo selectedDateInfo(const SeasonCalendar& calendar, double date);

// A week's event as the portal says it: the names the calendar file keeps
// spell the pre-season and off-season the older way.
std::string shownEventName(std::string_view stored);

struct FixtureLine {
    bool dateRow = false;  // a heading for the matches of one day
    std::string text;
};

// One home-and-away round, its matches grouped under their dates.
std::vector<FixtureLine> fixtureLines(const FixtureFile& fixture, int round);

// The round the fixture panel opens on in a week: the week's own matches.
// In the finals it is the week's finals (in the week off, the first week's,
// drawn by then); in the other phases a home-and-away round.
struct FixtureShown {
    bool finals = false;
    int round = 1;  // stored round of its list
};
FixtureShown fixtureShown(SeasonPhase phase, int currentRound, int seasonLength);
// "Round 7", or "Finals week 2".
std::string fixtureHeading(const FixtureShown& shown);
// The lines of what fixtureShown picked.
std::vector<FixtureLine> fixtureLines(const FixtureFile& fixture, const FixtureShown& shown);

// The week's heading: its number, the season, the phase and round, the
// week's date, and its event when it has one.
std::string weekHeading(int weekIndex, int seasonYear, double weekDate, SeasonPhase phase, int round,
                        std::string_view event);
// The line a running simulation shows under the tasks.
std::string simProgressText(int seasonYear, int weekIndex, SeasonPhase phase, int round);

// The season whose ladder the league database holds: the one just finished
// in the Break and the Off-season until the lists roll over and empty it.
int ladderYear(SeasonPhase phase, int seasonYear, bool gamesPlayed);
// The ladder panel's title for that season.
std::string ladderTitle(int ladderSeason, int seasonYear);

Grid injuryPanel(Database& seasonData, SeasonPhase phase, int round);
Grid reportPanel(Database& seasonData, SeasonPhase phase, int round);
// `type` as the Report table stores it ("Pre", "Season", "Finals").
Grid reportPanel(Database& seasonData, const std::string& type, int round);

}  // namespace quendara
