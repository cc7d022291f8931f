/*
 * Pins the date label, day before month without padding, and a notice text whose last four
 * characters are the given year.
 */
#include <gtest/gtest.h>

#include "app/MenuTexts.h"

using namespace std::chrono;

TEST(DateLabel, DayMonthYearWithoutLeadingZeros) {
    EXPECT_EQ(quendara::formatDateLabel(year{2021} / March / day{5}), "5/3/2021");
    EXPECT_EQ(quendara::formatDateLabel(year{2026} / December / day{14}), "14/12/2026");
}

TEST(NoticeText, EndsWithTheYear) {
    const std::string t = quendara::noticeText(year{2031});
    EXPECT_EQ(t.substr(t.size() - 4), "2031");
}
