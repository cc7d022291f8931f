/*
 * Checks conversions between calendar dates, their texts and a day number held in a double, where
 * day 0 is 1899-12-30 and the fraction is the time of day. Below zero the whole part counts back
 * while the fraction still runs forward, so plain arithmetic on the doubles goes wrong there.
 * Building a date from numbers carries excess months and days, whereas reading one from text
 * refuses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "data/OleDate.h"

using namespace quendara;

namespace {

// Runs both directions over the same rows, including the first and last days accepted. Days 60 and
// 61 are 28 February and 1 March, as 1900 was no leap year.
TEST(OleDate, DayNumbersAndCalendarDates) {
    const struct {
        double ole;
        CivilDate date;
    } cases[] = {
        {0, {1899, 12, 30}},  {1, {1899, 12, 31}},    {2, {1900, 1, 1}},         {59, {1900, 2, 27}},
        {60, {1900, 2, 28}},  {61, {1900, 3, 1}},     {43890, {2020, 2, 29}},    {43891, {2020, 3, 1}},
        {-1, {1899, 12, 29}}, {-365, {1898, 12, 30}}, {2958465, {9999, 12, 31}}, {-657434, {100, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(civilFromOle(c.ole), c.date) << c.ole;
        EXPECT_EQ(oleFromYmd(c.date.y, c.date.m, c.date.d), c.ole) << c.ole;
    }
}

// -1.25 is day -1 plus a quarter day, hence 06:00 on the 29th, and -0.5 is noon of day 0 just as
// 0.5 would be.
TEST(OleDate, FractionIsTheTimeOfDayOnBothSidesOfDayZero) {
    const struct {
        double ole;
        const char* iso;
    } cases[] = {
        {2.75, "1900-01-01 18:00:00"},       {-1.25, "1899-12-29 06:00:00"},  // whole part back, fraction forward
        {-0.5, "1899-12-30 12:00:00"},       {-2.75, "1899-12-28 18:00:00"},
        {0.9999999, "1899-12-31 00:00:00"},  // rounds up into the next day
        {-1.9999999, "1899-12-30 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isoDateTimeFromOle(c.ole), c.iso) << c.ole;
    }
    EXPECT_EQ(oleFromYmdHms(1899, 12, 29, 6, 0, 0), -1.25);
    EXPECT_EQ(oleFromYmdHms(1900, 1, 1, 18, 0, 0), 2.75);
    EXPECT_EQ(civilFromOle(-1.25), (CivilDate{1899, 12, 29}));
    EXPECT_EQ(weekday(-1.25), 6);  // Friday, like the whole day -1
}

TEST(OleDate, IsoTextRoundTrip) {
    EXPECT_EQ(isoFromOle(43890), "2020-02-29");
    EXPECT_EQ(isoFromOle(43890.5), "2020-02-29");
    EXPECT_EQ(oleFromIso("2020-02-29"), 43890.0);
    EXPECT_EQ(oleFromIso("1899-12-29 06:00:00"), -1.25);
    // This time has no exact binary fraction, so the round trip is compared as text, to the
    // second.
    const double t = oleFromYmdHms(2021, 7, 4, 13, 45, 59);
    EXPECT_EQ(isoDateTimeFromOle(*oleFromIso(isoDateTimeFromOle(t))), "2021-07-04 13:45:59");
}

TEST(OleDate, IsoTextRejectsWhatIsNoDate) {
    for (const char* bad :
         {"", "2021-02-29", "2021-13-01", "2021-00-10", "2021-1-01", "21-01-01", "2021-01-01 24:00:00",
          "2021-01-01T10:00:00", "2021-01-01 10:00", "2021-01-01 ", "2021-01-01x", "0099-01-01"}) {
        EXPECT_FALSE(oleFromIso(bad).has_value()) << bad;
    }
}

// Month 0 is December of the year before, so month -11 is its January; day 0 is the last day of
// the month before.
TEST(OleDate, SerialCarriesMonthsAndDays) {
    EXPECT_EQ(oleFromYmd(2020, 13, 1), oleFromYmd(2021, 1, 1));
    EXPECT_EQ(oleFromYmd(2020, 0, 1), oleFromYmd(2019, 12, 1));
    EXPECT_EQ(oleFromYmd(2020, 3, 0), 43890.0);
    EXPECT_EQ(oleFromYmd(2020, 2, 30), 43891.0);
    EXPECT_EQ(oleFromYmd(2020, -11, 1), oleFromYmd(2019, 1, 1));
}

TEST(OleDate, ShortDateText) {
    EXPECT_EQ(shortDateText(43890), "29/02/2020");
    EXPECT_EQ(oleFromDmyText("29/2/2020"), 43890.0);
    EXPECT_EQ(oleFromDmyText("07/03/2020"), oleFromYmd(2020, 3, 7));
    for (const char* bad : {"31/2/2020", "1/13/2020", "", "1/1/20", "1-1-2020", "1/1/2020 "}) {
        EXPECT_FALSE(oleFromDmyText(bad).has_value()) << bad;
    }
}

TEST(OleDate, WeekdayAddDaysAndDifferences) {
    EXPECT_EQ(weekday(0), 7);  // Saturday
    EXPECT_EQ(weekday(1), 1);  // Sunday
    EXPECT_EQ(weekday(43890), 7);
    EXPECT_EQ(weekday(oleFromYmd(2026, 12, 14)), 2);  // a Monday
    EXPECT_EQ(weekday(-7), 7);

    // Days are added to the whole part and the fraction is put back: 1.75 less 3 is day -2 at
    // 18:00, written -2.75, where plain subtraction would give -1.25.
    EXPECT_EQ(addDays(43890, 1), 43891.0);
    EXPECT_EQ(addDays(43890.25, -43890), 0.25);
    EXPECT_EQ(addDays(-1.25, 2), 1.25);  // time kept across day zero
    EXPECT_EQ(addDays(1.75, -3), -2.75);

    EXPECT_EQ(dateDiffDays(oleFromYmd(2020, 2, 28), oleFromYmd(2020, 3, 1)), 2);
    // Midnights crossed are counted, not elapsed time: 0.2 of a day still gives 1.
    EXPECT_EQ(dateDiffDays(43890.9, 43891.1), 1);
    EXPECT_EQ(dateDiffMonths(oleFromYmd(2020, 1, 31), oleFromYmd(2020, 2, 1)), 1);
    // The day of the month plays no part: 10 years of 12 months, less 1 for June to May, is 119.
    EXPECT_EQ(dateDiffMonths(oleFromYmd(2010, 6, 15), oleFromYmd(2020, 5, 20)), 119);
    EXPECT_EQ(dateDiffMonths(oleFromYmd(2020, 5, 20), oleFromYmd(2010, 6, 15)), -119);
}

// 2958466 and -657435 lie one day past either end of the range.
TEST(OleDate, ValuesOutsideTheDateRangeAreRefused) {
    for (double bad : {1e300, -1e300, 2958466.0, -657435.0, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(isValidOle(bad)) << bad;
        EXPECT_THROW(civilFromOle(bad), DateError) << bad;
    }
    EXPECT_TRUE(isValidOle(kEmptyDate));
}

// Reading today first keeps now >= today true even when midnight falls between the two calls.
TEST(OleDate, TodayIsAWholeDayAndNowFallsInIt) {
    const double today = todayOle();
    const double now = nowOle();
    EXPECT_EQ(today, std::trunc(today));
    EXPECT_GT(today, oleFromYmd(2020, 1, 1));
    EXPECT_GE(now, today);
    EXPECT_LT(now, today + 2);  // allows the day to turn between the calls
}

}  // namespace
