/*
 * Lays out a career year as 52 consecutive weeks and finds weeks by their event text. The builder
 * appends weeks in phase order, each seven days after the last, and lets the break and off-season
 * stretch to fit the months. The result is copied into the calendar's arrays only if the count is
 * exactly 52. The start-date functions depend on the event texts written by the builder, so those
 * must stay equal to the constants they search for.
 */
#include "career/SeasonCalendar.h"

#include <stdexcept>
#include <vector>

#include "data/OleDate.h"

namespace quendara {

namespace {

struct Week {
    double date;
    SeasonPhase phase;
    int round;
    const char* event;
};

int monthOf(double date) { return civilFromOle(date).m; }

}  // namespace

SeasonCalendar buildCalendar(int seasonYear) {
    std::vector<Week> weeks;
    // Week 1: the Monday after the last Saturday on or before 30 September.
    double saturday = oleFromYmd(seasonYear - 1, 9, 30);
    while (weekday(saturday) != 7) saturday -= 1;
    // Saturday is weekday 7, so two days on is a Monday. For 2020 the last such Saturday is 28
    // September 2019 and week 1 starts on 30 September.
    double date = saturday + 2;
    // Each call uses the current date and then advances it, so the loops below test the date of
    // the week about to be added.
    auto add = [&](SeasonPhase phase, int round, const char* event) {
        weeks.push_back({date, phase, round, event});
        date += 7;
    };

    add(SeasonPhase::Break, 1, "Start of Break");
    while (monthOf(date) != 11) add(SeasonPhase::Break, static_cast<int>(weeks.size()) + 1, "");

    int off = 0;
    add(SeasonPhase::Off, ++off, "Start of Off-Season/Trade Week");
    add(SeasonPhase::Off, ++off, "Last Week to Sign Players Coming Out of Contract");
    add(SeasonPhase::Off, ++off, "National Draft");
    // Up to and including the first week dated in December.
    for (;;) {
        // Read before add moves the date on; read afterwards, it would describe the following week
        // and end the loop one week early.
        const bool december = monthOf(date) == 12;
        add(SeasonPhase::Off, ++off, "");
        if (december) break;
    }
    add(SeasonPhase::Off, ++off, "");
    add(SeasonPhase::Off, ++off, "Preseason and Rookie Drafts");
    add(SeasonPhase::Off, ++off, "Christmas Break Week 1");
    add(SeasonPhase::Off, ++off, "Christmas Break Week 2");
    while (monthOf(date) != 2) add(SeasonPhase::Off, ++off, "");
    const int feb1 = weekday(oleFromYmd(seasonYear, 2, 1));
    // For 2020, 1 February is a Saturday, so the week of 3 February is added and the off-season
    // has 14 weeks. With 5 break weeks and the fixed 33 from pre-season to finals, that makes 52.
    if (feb1 != 3 && feb1 != 4) add(SeasonPhase::Off, ++off, "");  // neither Tuesday nor Wednesday

    const char* preEvents[] = {"Start of Preseason", "", "", "Preseason Final", "Break before Season Starts"};
    for (int r = 1; r <= 5; ++r) add(SeasonPhase::Pre, r, preEvents[r - 1]);
    for (int r = 1; r <= 23; ++r) {
        const char* event = r == 1    ? "Start of Season"
                            : r == 12 ? "Bye Week 1"
                            : r == 13 ? "Bye Week 2"
                            : r == 14 ? "Bye Week 3"
                                      : "";
        add(SeasonPhase::Season, r, event);
    }
    const char* finalsEvents[] = {"Week off/Season Awards", "Start of Finals", "", "",
                                  "Vorlane Medal Count & Grand Final"};
    for (int r = 1; r <= 5; ++r) add(SeasonPhase::Finals, r, finalsEvents[r - 1]);

    // Guards the copy below: a longer list would write past the arrays, a shorter one would leave
    // blank weeks at the end.
    if (weeks.size() != SeasonCalendar::kWeeks) {
        throw std::logic_error("calendar of " + std::to_string(seasonYear) + " has " +
                               std::to_string(weeks.size()) + " weeks");
    }
    SeasonCalendar cal;
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        // Shifted by one, so the first week built lands at index 1 and index 0 keeps its defaults.
        cal.weekDates[i + 1] = weeks[i].date;
        cal.weekPhases[i + 1] = weeks[i].phase;
        cal.weekRounds[i + 1] = static_cast<std::int16_t>(weeks[i].round);
        cal.weekEvents[i + 1] = weeks[i].event;
    }
    return cal;
}

// The match is exact, case included, and the lowest week wins when a text occurs more than once.
int findEventWeek(const SeasonCalendar& calendar, std::string_view event) {
    for (int w = 1; w <= SeasonCalendar::kWeeks; ++w) {
        if (calendar.weekEvents[w] == event) return w;
    }
    return 0;
}

double preseasonStartDate(const SeasonCalendar& calendar) {
    const int w = findEventWeek(calendar, kStartOfPreseason);
    return w == 0 ? kEmptyDate : calendar.weekDates[w];
}

double seasonStartDate(const SeasonCalendar& calendar) {
    const int w = findEventWeek(calendar, kStartOfSeason);
    return w == 0 ? kEmptyDate : calendar.weekDates[w];
}

}  // namespace quendara
