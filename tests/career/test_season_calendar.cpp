/*
 * Checks buildCalendar, which lays a year out as 52 weeks starting on Mondays, each with a date,
 * phase, round and event. One test compares a whole year with a written table, one takes years
 * whose weekdays shift the layout, and one holds general rules against a long run of years. The
 * last passes built calendars to calendarProblem, the check used for stored ones. The calendar's
 * arrays share one week index that starts at 1.
 */
#include <gtest/gtest.h>

#include "career/fixture/SeasonCalendar.h"
#include "data/OleDate.h"

using namespace quendara;

namespace {

TEST(SeasonCalendar, Year2020MatchesItsTable) {
    const SeasonCalendar cal = buildCalendar(2020);
    // Each week: phase, round, event; dates run weekly from 30/09/2019.
    const struct {
        const char* phase;
        int round;
        const char* event;
    } weeks[52] = {
        {"Break", 1, "Start of Break"}, {"Break", 2, ""}, {"Break", 3, ""}, {"Break", 4, ""}, {"Break", 5, ""},
        {"Off", 1, "Start of Off-Season/Trade Week"},
        {"Off", 2, "Last Week to Sign Players Coming Out of Contract"},
        {"Off", 3, "National Draft"}, {"Off", 4, ""}, {"Off", 5, ""}, {"Off", 6, ""},
        {"Off", 7, "Preseason and Rookie Drafts"}, {"Off", 8, "Christmas Break Week 1"},
        {"Off", 9, "Christmas Break Week 2"}, {"Off", 10, ""}, {"Off", 11, ""}, {"Off", 12, ""}, {"Off", 13, ""},
        {"Off", 14, ""}, {"Pre", 1, "Start of Preseason"}, {"Pre", 2, ""}, {"Pre", 3, ""},
        {"Pre", 4, "Preseason Final"}, {"Pre", 5, "Break before Season Starts"}, {"Season", 1, "Start of Season"},
        {"Season", 2, ""}, {"Season", 3, ""}, {"Season", 4, ""}, {"Season", 5, ""}, {"Season", 6, ""},
        {"Season", 7, ""}, {"Season", 8, ""}, {"Season", 9, ""}, {"Season", 10, ""}, {"Season", 11, ""},
        {"Season", 12, "Bye Week 1"}, {"Season", 13, "Bye Week 2"}, {"Season", 14, "Bye Week 3"},
        {"Season", 15, ""}, {"Season", 16, ""}, {"Season", 17, ""}, {"Season", 18, ""}, {"Season", 19, ""},
        {"Season", 20, ""}, {"Season", 21, ""}, {"Season", 22, ""}, {"Season", 23, ""},
        {"Finals", 1, "Week off/Season Awards"}, {"Finals", 2, "Start of Finals"}, {"Finals", 3, ""},
        {"Finals", 4, ""}, {"Finals", 5, "Vorlane Medal Count & Grand Final"}};
    for (int w = 1; w <= 52; ++w) {
        // Week 20 lies 19 * 7 = 133 days after 30/09/2019, which is 10/02/2020, the start of
        // preseason checked below.
        EXPECT_EQ(cal.weekDates[w], oleFromYmd(2019, 9, 30) + 7.0 * (w - 1)) << w;
        EXPECT_EQ(seasonPhaseName(cal.weekPhases[w]), weeks[w - 1].phase) << w;
        EXPECT_EQ(cal.weekRounds[w], weeks[w - 1].round) << w;
        EXPECT_EQ(cal.weekEvents[w], weeks[w - 1].event) << w;
    }
    EXPECT_EQ(shortDateText(cal.weekDates[19]), "03/02/2020");
    EXPECT_EQ(shortDateText(cal.weekDates[52]), "21/09/2020");
    EXPECT_EQ(cal.weekDates[0], 0.0);
    EXPECT_EQ(cal.weekPhases[0], SeasonPhase::None);
    EXPECT_EQ(findEventWeek(cal, kStartOfPreseason), 20);
    EXPECT_EQ(preseasonStartDate(cal), oleFromYmd(2020, 2, 10));
    EXPECT_EQ(seasonStartDate(cal), oleFromYmd(2020, 3, 16));
}

TEST(SeasonCalendar, FebruaryWeekBreakWeeksAndJoinsBetweenYears) {
    // The sixth Break week in 2023 takes the place of an Off week, so preseason still starts in
    // week 20. Only its date moves, between 6 and 12 February.
    const struct {
        int year;
        CivilDate week1;
        CivilDate preseason;
        int breakWeeks;
        CivilDate week52;
    } cases[] = {
        {2020, {2019, 9, 30}, {2020, 2, 10}, 5, {2020, 9, 21}},
        {2021, {2020, 9, 28}, {2021, 2, 8}, 5, {2021, 9, 20}},   // 1 Feb a Monday: that week is "Off"
        {2022, {2021, 9, 27}, {2022, 2, 7}, 5, {2022, 9, 19}},   // a Tuesday: no extra week
        {2023, {2022, 9, 26}, {2023, 2, 6}, 6, {2023, 9, 18}},   // a Wednesday, and six Break weeks
        {2024, {2023, 10, 2}, {2024, 2, 12}, 5, {2024, 9, 23}},
    };
    for (const auto& c : cases) {
        const SeasonCalendar cal = buildCalendar(c.year);
        EXPECT_EQ(civilFromOle(cal.weekDates[1]), c.week1) << c.year;
        EXPECT_EQ(civilFromOle(preseasonStartDate(cal)), c.preseason) << c.year;
        int breaks = 0;
        for (int w = 1; w <= 52; ++w) breaks += cal.weekPhases[w] == SeasonPhase::Break;
        EXPECT_EQ(breaks, c.breakWeeks) << c.year;
        EXPECT_EQ(civilFromOle(cal.weekDates[52]), c.week52) << c.year;
    }
    EXPECT_EQ(buildCalendar(2021).weekDates[1] - buildCalendar(2020).weekDates[52], 7.0) << "weeks follow on";
    // 52 weeks are 364 days, a day or two short of a year, so the calendars drift and now and then
    // a whole week has to be left out between two of them.
    EXPECT_EQ(buildCalendar(2024).weekDates[1] - buildCalendar(2023).weekDates[52], 14.0)
        << "the week of 25 September 2023 belongs to neither year";
    EXPECT_EQ(civilFromOle(buildCalendar(2021).weekDates[15]), (CivilDate{2021, 1, 4}));
    // In 2020 this event is in week 14 and here it is in week 15, because it follows the date and
    // not the week number.
    EXPECT_EQ(buildCalendar(2021).weekEvents[15], "Christmas Break Week 2");
}

TEST(SeasonCalendar, InvariantsHoldForEveryYear) {
    for (int year = 1990; year <= 2060; ++year) {
        SCOPED_TRACE(year);
        const SeasonCalendar cal = buildCalendar(year);
        int breaks = 0, offs = 0;
        for (int w = 1; w <= 52; ++w) {
            // Weekdays count from Sunday as 1, which makes Monday 2.
            EXPECT_EQ(weekday(cal.weekDates[w]), 2) << "a Monday, week " << w;
            if (w > 1) EXPECT_EQ(cal.weekDates[w] - cal.weekDates[w - 1], 7.0);
            const std::string_view phase = seasonPhaseName(cal.weekPhases[w]);
            // The phases fill fixed blocks of 19, 5, 23 and 5 weeks, 52 in all. Only the split
            // between Break and Off inside the first 19 depends on the year.
            if (w <= 19) {
                // This has to be fatal, because the count below takes every phase other than Break
                // for Off.
                ASSERT_TRUE(phase == "Break" || phase == "Off") << w;
                (phase == "Break" ? breaks : offs)++;
                if (phase == "Break") EXPECT_EQ(cal.weekRounds[w], w);
            } else if (w <= 24) {
                EXPECT_EQ(phase, "Pre");
                EXPECT_EQ(cal.weekRounds[w], w - 19);
            } else if (w <= 47) {
                EXPECT_EQ(phase, "Season");
                EXPECT_EQ(cal.weekRounds[w], w - 24);
            } else {
                EXPECT_EQ(phase, "Finals");
                EXPECT_EQ(cal.weekRounds[w], w - 47);
            }
        }
        EXPECT_TRUE((breaks == 5 && offs == 14) || (breaks == 6 && offs == 13)) << breaks << " " << offs;
        const CivilDate w1 = civilFromOle(cal.weekDates[1]);
        // The window from 26 September to 2 October is seven days long, so it holds exactly one
        // Monday in any year.
        EXPECT_TRUE((w1.y == year - 1) && ((w1.m == 9 && w1.d >= 26) || (w1.m == 10 && w1.d <= 2)));
        const double pre = preseasonStartDate(cal);
        EXPECT_EQ(pre, cal.weekDates[20]);
        // Adding the 133 days of 19 weeks to 26 September and 2 October gives 6 and 12 February,
        // so this window follows from the one for week 1.
        EXPECT_GE(pre, oleFromYmd(year, 2, 6));
        EXPECT_LT(pre, oleFromYmd(year, 2, 13));
        const CivilDate gf = civilFromOle(cal.weekDates[52]);
        // Week 52 starts 357 days after week 1. From 26 September that is 18 September, or 17 when
        // a 29 February lies between; from 2 October it is 24 September at the latest.
        EXPECT_TRUE(gf.y == year && gf.m == 9 && gf.d >= 17 && gf.d <= 24);
        const CivilDate draft = civilFromOle(cal.weekDates[findEventWeek(cal, "National Draft")]);
        // The 15th to the 21st is where the third Monday of a month falls.
        EXPECT_TRUE(draft.m == 11 && draft.d >= 15 && draft.d <= 21);
        const double xmas2 = cal.weekDates[findEventWeek(cal, "Christmas Break Week 2")];
        // Another seven-day window, across the new year: the week's Monday is the last one on or
        // before 4 January.
        EXPECT_GE(xmas2, oleFromYmd(year - 1, 12, 29));
        EXPECT_LE(xmas2, oleFromYmd(year, 1, 4));
    }
}

// Every calendar the game builds passes the check made of stored ones, and
// only for its own year.
TEST(SeasonCalendar, EveryBuiltCalendarPassesTheLoadCheck) {
    for (int year = 1990; year <= 2100; ++year) {
        const SeasonCalendar c = buildCalendar(year);
        // An empty result means that no problem was found. The last argument is the number of
        // season rounds; a built calendar has 23 Season weeks and passes for fewer rounds as well.
        EXPECT_EQ(calendarProblem(c, year, 23), std::nullopt) << year;
        EXPECT_EQ(calendarProblem(c, year, 12), std::nullopt) << year << ", a shorter season";
        EXPECT_TRUE(calendarProblem(c, year + 1, 23).has_value()) << year;
    }
}

}  // namespace
