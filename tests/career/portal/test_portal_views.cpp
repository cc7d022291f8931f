// The portal's calendar and fixture views and its grid panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/portal/PortalViews.h"
#include "data/Lookups.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

// A lookup that finds nothing gives 0 for a name and an empty string for a number. 0 and 13 are
// tried because they lie just outside the range 1 to 12.
TEST(PortalViews, MonthNamesAndTheYearEachMonthBelongsTo) {
    EXPECT_EQ(getMonth("January"), 1);
    EXPECT_EQ(getMonth("December"), 12);
    EXPECT_EQ(getMonth("Smarch"), 0);
    EXPECT_EQ(getMonthStr(9), "September");
    EXPECT_EQ(getMonthStr(0), "");
    EXPECT_EQ(getMonthStr(13), "");
    // The career year runs October to September; the Break shows the year
    // just finished.
    EXPECT_EQ(monthYear(10, 2021, SeasonPhase::Off), 2020);
    // September closes the career year, so it keeps the year's own number, while October of career
    // year 2021 fell in 2020.
    EXPECT_EQ(monthYear(9, 2021, SeasonPhase::Finals), 2021);
    EXPECT_EQ(monthYear(3, 2021, SeasonPhase::Season), 2021);
    // In the Break one year comes off for March, which gives 2021 in the Season. December is
    // already in 2020 and must not lose a second year.
    EXPECT_EQ(monthYear(3, 2021, SeasonPhase::Break), 2020);
    EXPECT_EQ(monthYear(12, 2021, SeasonPhase::Break), 2020);
}

TEST(PortalViews, ADayTellsItsWeekOrNextSeason) {
    const SeasonCalendar c = buildCalendar(2021);
    const double week1 = c.weekDates[1];
    // The week of the season's start is round 1, so six weeks later is round 7.
    const int seven = findEventWeek(c, kStartOfSeason) + 6;
    // Later steps lean on this: week1 + 3 is then a Thursday, a week's date + 6 its Sunday, and
    // week 1 must fall in the first column of the month grid.
    EXPECT_EQ(weekday(week1), 2);  // a Monday

    const DateInfo first = selectedDateInfo(c, week1);
    EXPECT_EQ(first.description, c.weekEvents[1]);
    EXPECT_EQ(first.weekText, "Week number: 1");
    EXPECT_EQ(first.statusText, "Status: \r\nBreak (wk.1)");

    // The event belongs to the first day of its week. A later day keeps the week number but has no
    // event of its own.
    const DateInfo midWeek = selectedDateInfo(c, week1 + 3);
    EXPECT_EQ(midWeek.description, "No events on this day");
    EXPECT_EQ(midWeek.weekText, "Week number: 1");

    // Six days on is the last day of the week, so this holds the upper edge: the Sunday still
    // counts to round 7 and not to round 8.
    const DateInfo round7 = selectedDateInfo(c, c.weekDates[static_cast<std::size_t>(seven)] + 6);
    EXPECT_EQ(round7.statusText, "Status: \r\nSeason (rnd.7)");

    // Finals weeks as the heading and the match screen count them: the
    // week off, then weeks 1 to 4 (the grand final).
    std::vector<std::string> finals;
    // Weeks count from 1 and index the calendar's arrays directly, so slot 0 is passed over.
    for (int w = 1; w <= SeasonCalendar::kWeeks; ++w) {
        if (c.weekPhases[static_cast<std::size_t>(w)] != SeasonPhase::Finals) continue;
        finals.push_back(selectedDateInfo(c, c.weekDates[static_cast<std::size_t>(w)]).statusText);
    }
    // Comparing the whole list fixes the number of finals weeks and their order as well as the
    // texts.
    EXPECT_EQ(finals, (std::vector<std::string>{"Status: \r\nFinals (week off)", "Status: \r\nFinals (wk.1)",
                                                "Status: \r\nFinals (wk.2)", "Status: \r\nFinals (wk.3)",
                                                "Status: \r\nFinals (wk.4)"}));

    // The Break's September is that of the year before: its days before
    // week 1 are not in this career year.
    const int y = monthYear(9, 2021, SeasonPhase::Break);
    const DateInfo before = selectedDateInfo(c, week1 - 1);
    EXPECT_EQ(civilFromOle(week1).y, y);
    EXPECT_EQ(before.description, "Next season");
    EXPECT_EQ(before.weekText, "Week number: -");
    // Outside the career year the status stands on one line, without the line break that follows
    // "Status: " for days inside it.
    EXPECT_EQ(before.statusText, "Status: Break");
    // Week 52 ends six days after its date, so + 7 is the first day past the calendar.
    EXPECT_EQ(selectedDateInfo(c, c.weekDates[52] + 7).description, "Next season");

    // The calendar file's names, said in the game's one spelling.
    const auto described = [&c](std::string_view event) {
        // The event is found by its name as the calendar stores it, then read back through the
        // first day of its week, the day that carries the description.
        return selectedDateInfo(c, c.weekDates[static_cast<std::size_t>(findEventWeek(c, event))]).description;
    };
    EXPECT_EQ(described(kStartOfPreseason), "Start of Pre-season");
    EXPECT_EQ(described("Preseason and Rookie Drafts"), "Pre-season and Rookie Drafts");
    EXPECT_EQ(described("Start of Off-Season/Trade Week"), "Start of Off-season/Trade Week");
    // A name that already has the right spelling must come through unchanged.
    EXPECT_EQ(described("Christmas Break Week 1"), "Christmas Break Week 1");

    // The month grid starts on Monday and marks the event weeks.
    const CivilDate d = civilFromOle(week1);
    // The last argument is the day to mark as today; passing week1 lets one cell serve all the
    // checks below.
    const auto cells = monthCells(c, d.m, d.y, week1);
    const auto at = std::find_if(cells.begin(), cells.end(), [&](const DayCell& cell) { return cell.date == week1; });
    // This must stop the test, since the lines below read through the iterator.
    ASSERT_NE(at, cells.end());
    // Cells run in rows of seven, so an index divisible by 7 is in the Monday column.
    EXPECT_EQ((at - cells.begin()) % 7, 0);
    EXPECT_TRUE(at->today);
    EXPECT_EQ(at->eventWeek, !c.weekEvents[1].empty());
}

TEST(PortalViews, FixtureRoundsGroupTheirMatchesUnderEachDate) {
    FixtureFile f = emptyFixture(2, 3);
    // The round found is part of f, so what is written through r is what fixtureLines reads later.
    FixtureRound* r = findRound(f.seasonRounds, 1);
    const double saturday = oleFromYmd(2020, 3, 21);
    // The third match has no clubs but is still given a date below, to show that an empty slot
    // yields no line.
    const char* clubs[3][3] = {{"Blues", "Cats", "MCG"}, {"Swans", "Crows", "SCG"}, {"", "", ""}};
    // Match slots count from 1 and the clubs table from 0, hence i - 1.
    for (std::size_t i = 1; i <= 3; ++i) {
        (*r->homeTeams)[i] = clubs[i - 1][0];
        (*r->awayTeams)[i] = clubs[i - 1][1];
        (*r->venues)[i] = clubs[i - 1][2];
        (*r->matchDates)[i] = saturday;
    }
    const std::vector<FixtureLine> lines = fixtureLines(f, 1);
    // One date row and two matches: the shared date is written once, and the empty third slot adds
    // nothing.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].dateRow);
    EXPECT_EQ(lines[0].text, "SATURDAY, MARCH 21");
    EXPECT_EQ(lines[1].text, "Blues v Cats (MCG)");
    EXPECT_EQ(lines[2].text, "Swans v Crows (SCG)");
    EXPECT_TRUE(fixtureLines(f, 0).empty());
}

// The fixture panel opens on the week's own matches: in the finals the
// week's finals (in the week off the first week's, drawn by then), never
// the last home-and-away round.
TEST(PortalViews, TheFixturePanelOpensOnTheWeeksMatches) {
    struct Case {
        SeasonPhase phase;
        int round;
        bool finals;
        int shown;
        const char* heading;
    };
    // Finals round 1 is the week off and moves on to round 2, headed week 1; round 5 stays 5 and
    // is headed week 4, one less than its round. Season round 30 is held to the last round, 23.
    // Pre-season and Break open on round 1 whatever their own count.
    const Case cases[] = {
        {SeasonPhase::Finals, 1, true, 2, "Finals week 1"}, {SeasonPhase::Finals, 2, true, 2, "Finals week 1"},
        {SeasonPhase::Finals, 5, true, 5, "Finals week 4"}, {SeasonPhase::Season, 7, false, 7, "Round 7"},
        {SeasonPhase::Season, 30, false, 23, "Round 23"},   {SeasonPhase::Pre, 3, false, 1, "Round 1"},
        {SeasonPhase::Break, 4, false, 1, "Round 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(getPhaseName(c.phase) + " " + std::to_string(c.round));
        const FixtureShown shown = fixtureShown(c.phase, c.round, 23);
        EXPECT_EQ(shown.finals, c.finals);
        EXPECT_EQ(shown.round, c.shown);
        EXPECT_EQ(fixtureHeading(shown), c.heading);
    }

    FixtureFile f = emptyFixture(23, 9);
    // The first week of finals is kept as finals round 2, the same number fixtureShown gives for
    // it.
    FixtureRound* week1 = findRound(f.finalsRounds, 2);
    ASSERT_NE(week1, nullptr);
    (*week1->homeTeams)[1] = "Blues";
    (*week1->awayTeams)[1] = "Cats";
    (*week1->venues)[1] = "MCG";
    (*week1->matchDates)[1] = oleFromYmd(2020, 9, 5);
    // Asked for the week off, round 1, this must reach the match stored under finals round 2. A
    // look into the season's rounds would find no clubs there.
    const std::vector<FixtureLine> lines = fixtureLines(f, fixtureShown(SeasonPhase::Finals, 1, 23));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "SATURDAY, SEPTEMBER 5");
    EXPECT_EQ(lines[1].text, "Blues v Cats (MCG)");
}

// Every week's heading is dated, its event after the date; the grand
// final's week too.
TEST(PortalViews, TheWeeksHeadingCarriesItsDateAndItsEvent) {
    const SeasonCalendar c = buildCalendar(2021);
    const auto heading = [&c](int w) {
        const auto i = static_cast<std::size_t>(w);
        return weekHeading(w, 2021, c.weekDates[i], c.weekPhases[i], c.weekRounds[i], c.weekEvents[i]);
    };
    // The expected date comes from shortDateText, so the test fixes where the date stands in the
    // heading and not how it is written.
    const auto date = [&c](int w) { return shortDateText(c.weekDates[static_cast<std::size_t>(w)]); };
    EXPECT_EQ(heading(52),
              "Week 52 of the 2021 season - Finals week 4 - " + date(52) + " - Vorlane Medal Count & Grand Final");
    // Week 1 belongs to the 2021 season but falls in 2020, so the heading also names the month and
    // year it starts from.
    EXPECT_EQ(heading(1),
              "Week 1 of the 2021 season (from September 2020) - Break week 1 - " + date(1) + " - Start of Break");
    // A week without an event: the heading must end at its date, with no dash left hanging.
    const int round2 = findEventWeek(c, kStartOfSeason) + 1;
    EXPECT_EQ(heading(round2),
              "Week " + std::to_string(round2) + " of the 2021 season - Season round 2 - " + date(round2));
}

// In the Break, and the Off-season until the lists roll over, the league
// database still holds the season just finished: the ladder says so.
TEST(PortalViews, TheLadderNamesTheSeasonItIsOf) {
    struct Case {
        SeasonPhase phase;
        bool played;
        int year;
        const char* title;
    };
    // The two Off-season rows differ in played alone, and that moves the ladder from 2020 to 2021.
    // In Season and Finals a played ladder stays with 2021.
    const Case cases[] = {
        {SeasonPhase::Break, true, 2020, "Ladder - final 2020"}, {SeasonPhase::Off, true, 2020, "Ladder - final 2020"},
        {SeasonPhase::Off, false, 2021, "Ladder - 2021"},        {SeasonPhase::Pre, false, 2021, "Ladder - 2021"},
        {SeasonPhase::Season, true, 2021, "Ladder - 2021"},      {SeasonPhase::Finals, true, 2021, "Ladder - 2021"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(getPhaseName(c.phase) + (c.played ? " played" : " empty"));
        EXPECT_EQ(ladderYear(c.phase, 2021, c.played), c.year);
        // The title gets the ladder's year and the career year; where they differ, as 2020 and
        // 2021 do, it says "final".
        EXPECT_EQ(ladderTitle(ladderYear(c.phase, 2021, c.played), 2021), c.title);
    }
}

TEST(PortalViews, PanelsListTheRoundsRowsOrSayThereAreNone) {
    // Declared before the database, so the database is destroyed first and is closed by the time
    // the folder's own destructor runs.
    test::TempDir dir;
    Database db(dir.path() / "seasonData.mdb", OpenMode::Create);
    schema::createSeasonDataDb(db);
    // The player's name is bound as a parameter because its apostrophe would end a quoted SQL
    // text.
    db.exec(
        "INSERT INTO Injury (Type, Rnd, PlayerName, TeamName, InjuryType, InjuryLength) VALUES "
        "('Season', 3, ?, 'Bulldogs', 'Knee', 21)",
        {"Sam O'Brien"});
    const Grid injuries = injuryPanel(db, SeasonPhase::Season, 3);
    EXPECT_EQ(injuries.headings, (std::vector<std::string>{"Player", "Club", "Injury", "Days"}));
    // The club is shown by its short code and the length as text. Type and round pick the row but
    // are not shown.
    EXPECT_EQ(injuries.rows, (std::vector<GridRow>{{"Sam O'Brien", "BUL", "Knee", "21"}}));
    // No report was inserted, so this takes the empty path: one blank heading over a single row
    // with the message, which leaves the grid a row to show.
    const Grid none = reportPanel(db, SeasonPhase::Season, 3);
    EXPECT_EQ(none.headings, (std::vector<std::string>{""}));
    EXPECT_EQ(none.rows, (std::vector<GridRow>{{"No data for this round"}}));
    // The round number matches but the injury is stored under Season, so the phase must be part of
    // the filter too.
    EXPECT_EQ(injuryPanel(db, SeasonPhase::Finals, 3).rows[0][0], "No data for this round");
}

}  // namespace
