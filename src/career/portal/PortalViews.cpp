/*
 * Turns career data into the texts, grids and calendar cells the portal shows. The panel functions
 * query the database they are given and share panelOf, which makes either a headed grid or a
 * one-cell note. The fixture functions pick a round and pass it to roundLines, and the remaining
 * functions work from their arguments alone. Dates are OLE day numbers held in doubles, so a day
 * later is plus 1 and a week is 7.
 */
#include "career/portal/PortalViews.h"

#include <algorithm>
#include <cctype>

#include "data/FinalsWeeks.h"
#include "data/Lookups.h"
#include "data/OleDate.h"
#include "data/SeasonPhase.h"
#include "data/db/Database.h"

namespace quendara {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Sunday comes first to match weekday(), which counts from 1; the index is weekday() - 1.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

std::string upper(std::string s) {
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char above 127 may have.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// `columns` are the query's names, `headings` what the player reads over them.
Grid panelOf(RecordSet rs, const std::vector<std::string>& columns, std::vector<std::string> headings) {
    Grid t;
    for (; !rs.eof(); rs.moveNext()) {
        GridRow row;
        for (const std::string& h : columns) {
            // A null field becomes an empty cell, so every row keeps as many cells as there are
            // headings.
            std::string v = rs.isNull(h) ? std::string() : rs.getText(h);
            // Clubs by their code, to keep the panel narrow.
            if (h == "Team") v = clubCode(v);
            row.push_back(std::move(v));
        }
        t.rows.push_back(std::move(row));
    }
    // The single empty heading is more than looks: PortalData::reports tests it to tell that there
    // were no rows.
    if (t.rows.empty()) {
        t.headings = {""};
        t.rows = {{"No data for this round"}};
    } else {
        t.headings = std::move(headings);
    }
    return t;
}

}  // namespace

// Matches the full English name with its exact capitals; any other text gives 0.
int getMonth(std::string_view name) {
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (kMonths[i] == name) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string getMonthStr(int month) {
    if (month < 1 || month > 12) return "";
    return std::string(kMonths[static_cast<std::size_t>(month - 1)]);
}

// A season's calendar begins in the year before it. For season 2024, October gives 2023 and March
// 2024; in the Break every month gives 2023, so September does too.
int monthYear(int month, int seasonYear, SeasonPhase phase) {
    if (phase == SeasonPhase::Break || month >= 10) return seasonYear - 1;
    return seasonYear;
}

std::array<DayCell, 42> monthCells(const SeasonCalendar& calendar, int month, int year, double weekDate) {
    std::array<DayCell, 42> cells{};
    const double first = oleFromYmd(year, month, 1);
    // weekday(): 1 = Sunday; the grid starts on Monday.
    const int offset = (weekday(first) + 5) % 7;
    double d = first;
    for (int e = offset; e < 42; ++e) {
        const CivilDate c = civilFromOle(d);
        // The cells after the month's last day, like those before its first, keep their default
        // values.
        if (c.m != month) break;
        DayCell& cell = cells[static_cast<std::size_t>(e)];
        cell.day = c.d;
        cell.date = d;
        cell.today = d == weekDate;
        // Only Mondays are compared with the week dates, which are used from index 1 to kWeeks.
        if (weekday(d) == 2) {
            for (int w = 1; w <= SeasonCalendar::kWeeks; ++w) {
                const auto i = static_cast<std::size_t>(w);
                if (calendar.weekDates[i] == d && !calendar.weekEvents[i].empty()) cell.eventWeek = true;
            }
        }
        d += 1;
    }
    return cells;
}

std::string shownEventName(std::string_view stored) {
    static constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {{"Preseason", "Pre-season"},
                                                                                   {"Off-Season", "Off-season"}};
    std::string shown(stored);
    for (const auto& [old, now] : kSpellings) {
        // The search goes on behind the replaced text, so each place is changed once: "Preseason
        // Cup" becomes "Pre-season Cup".
        for (std::size_t at = shown.find(old); at != std::string::npos; at = shown.find(old, at + now.size())) {
            shown.replace(at, old.size(), now);
        }
    }
    return shown;
}

// Finds the first week that covers the date and describes it; a date no week covers is reported as
// next season.
DateInfo selectedDateInfo(const SeasonCalendar& calendar, double date) {
    for (int w = 1; w <= SeasonCalendar::kWeeks; ++w) {
        const auto i = static_cast<std::size_t>(w);
        const double start = calendar.weekDates[i];
        // A week covers its start and the six days after it: with a start of 100, days 100 to 106
        // match and 107 does not.
        if (start != date && !(start > date - 7 && start < date)) continue;
        DateInfo info;
        // The event belongs to the week's first day alone; the other six days say there is none.
        info.description = start == date && !calendar.weekEvents[i].empty() ? shownEventName(calendar.weekEvents[i])
                                                                            : "No events on this day";
        info.weekText = "Week number: " + std::to_string(w);
        const SeasonPhase phase = calendar.weekPhases[i];
        const int round = calendar.weekRounds[i];
        std::string when =
            (phase == SeasonPhase::Season ? " (rnd." : " (wk.") + std::to_string(shownRound(phase, round)) + ")";
        // A finals round that finalsWeek() does not number is a week off, and this replaces the
        // week text made above.
        if (phase == SeasonPhase::Finals && finalsWeek(round) <= 0) when = " (week off)";
        info.statusText = "Status: \r\n" + getPhaseName(phase) + when;
        return info;
    }
    return DateInfo{"Next season", "Week number: -", "Status: Break"};
}

namespace {

std::vector<FixtureLine> roundLines(const FixtureRound* r) {
    std::vector<FixtureLine> lines;
    // A round that was not found gives no lines, so callers may pass findRound's result straight
    // in.
    if (r == nullptr) return lines;
    bool first = true;
    double last = 0;
    for (int i = 1; i <= r->slotCount(); ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Empty slots are skipped before the date is looked at, so they never cause a heading.
        if ((*r->homeTeams)[s].empty()) continue;
        const double date = (*r->matchDates)[s];
        // A heading is added whenever the date differs from the match before. Slots are not sorted
        // here, so a date that returns later gets a second heading.
        if (first || date != last) {
            std::string text;
            // A date that is not valid still gets its heading line, with empty text.
            if (isValidOle(date)) {
                const CivilDate c = civilFromOle(date);
                text = upper(std::string(kWeekdays[static_cast<std::size_t>(weekday(date) - 1)]) + ", " +
                             getMonthStr(c.m) + " " + std::to_string(c.d));
            }
            lines.push_back({true, text});
        }
        first = false;
        last = date;
        lines.push_back({false, versus((*r->homeTeams)[s], (*r->awayTeams)[s]) + " (" + (*r->venues)[s] + ")"});
    }
    return lines;
}

}  // namespace

// Looks in the season rounds only; a round of 0 or less gives no lines.
std::vector<FixtureLine> fixtureLines(const FixtureFile& fixture, int round) {
    return roundLines(round > 0 ? findRound(fixture.seasonRounds, round) : nullptr);
}

FixtureShown fixtureShown(SeasonPhase phase, int currentRound, int seasonLength) {
    // The finals are shown from round 2 on, even when the current round is lower.
    if (phase == SeasonPhase::Finals) return {true, std::max(currentRound, 2)};
    // The inner max keeps the upper bound at 1 or more, as clamp needs. In a season of 22 rounds,
    // 0 shows round 1 and 25 shows round 22.
    if (phase == SeasonPhase::Season) return {false, std::clamp(currentRound, 1, std::max(seasonLength, 1))};
    return {false, 1};
}

std::string fixtureHeading(const FixtureShown& shown) {
    if (shown.finals) return "Finals " + roundCaption(SeasonPhase::Finals, shown.round);
    return "Round " + std::to_string(shown.round);
}

std::vector<FixtureLine> fixtureLines(const FixtureFile& fixture, const FixtureShown& shown) {
    const auto& rounds = shown.finals ? fixture.finalsRounds : fixture.seasonRounds;
    return roundLines(shown.round > 0 ? findRound(rounds, shown.round) : nullptr);
}

std::string weekHeading(int weekIndex, int seasonYear, double weekDate, SeasonPhase phase, int round,
                        std::string_view event) {
    // The career's year runs from the Break in September: the year named is
    // the season's, which the calendar may show a year earlier.
    std::string season = "the " + std::to_string(seasonYear) + " season";
    const bool dated = isValidOle(weekDate);
    // For season 2024, a week dated in 2023 reads "the 2024 season (from September 2023)".
    if (dated && civilFromOle(weekDate).y != seasonYear) {
        season += " (from September " + std::to_string(seasonYear - 1) + ")";
    }
    std::string text = "Week " + std::to_string(weekIndex) + " of " + season + " - " + getPhaseName(phase) + " " +
                       roundCaption(phase, round);
    if (dated) text += " - " + shortDateText(weekDate);
    if (!event.empty()) text += " - " + shownEventName(event);
    return text;
}

std::string simProgressText(int seasonYear, int weekIndex, SeasonPhase phase, int round) {
    // The year too: crazy sim runs on season after season.
    return "Simulating " + std::to_string(seasonYear) + ": week " + std::to_string(weekIndex) + ", " +
           getPhaseName(phase) + ", " + roundCaption(phase, round) + " - Esc to stop";
}

// In the Break and Off phases seasonYear is already the coming season, while a ladder with games
// played is still the last one's: 2025 gives 2024. With no games played it stays 2025.
int ladderYear(SeasonPhase phase, int seasonYear, bool gamesPlayed) {
    const bool beforeRollOver = phase == SeasonPhase::Break || phase == SeasonPhase::Off;
    return beforeRollOver && gamesPlayed ? seasonYear - 1 : seasonYear;
}

std::string ladderTitle(int ladderSeason, int seasonYear) {
    const std::string year = std::to_string(ladderSeason);
    // A ladder older than the season is finished, so it is called final.
    return ladderSeason < seasonYear ? "Ladder - final " + year : "Ladder - " + year;
}

Grid injuryPanel(Database& seasonData, SeasonPhase phase, int round) {
    // The names after AS must equal those in the column list, and "Team" also makes panelOf
    // shorten the club to its code.
    return panelOf(seasonData.query("SELECT PlayerName, TeamName AS Team, InjuryType, InjuryLength AS Est FROM Injury "
                                    "WHERE Type = ? AND Rnd = ?",
                                    {std::string(seasonPhaseName(phase)), round}),
                   {"PlayerName", "Team", "InjuryType", "Est"}, {"Player", "Club", "Injury", "Days"});
}

Grid reportPanel(Database& seasonData, SeasonPhase phase, int round) {
    return reportPanel(seasonData, std::string(seasonPhaseName(phase)), round);
}

// Takes the type as text because a tribunal hearing round brings its own, which may differ from
// the current phase.
Grid reportPanel(Database& seasonData, const std::string& type, int round) {
    return panelOf(seasonData.query("SELECT PlayerName, TeamName AS Team, ReportType FROM Report "
                                    "WHERE Type = ? AND Rnd = ?",
                                    {type, round}),
                   {"PlayerName", "Team", "ReportType"}, {"Player", "Club", "Charge"});
}

}  // namespace quendara
