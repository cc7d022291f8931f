/*
 * Converts between the day-count dates of the records, calendar fields and text. Both directions
 * meet in a count of days since 1970: daysFromCivil makes it from year, month and day,
 * civilFromDays undoes it, and kOleEpochDays shifts between the two epochs. split and join hold
 * the rule for times before the epoch, so code that needs day and time apart goes through them.
 * Functions that read a date out of a double check it first and throw DateError, while oleFromYmd,
 * oleFromYmdHms and addDays do not check their result. The text readers return nullopt instead of
 * throwing.
 */
#include "data/OleDate.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace quendara {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's method).
long long daysFromCivil(long long y, long long m, long long d) {
    // Years are counted from March, so a leap day falls at the very end of one; January and
    // February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted first to land in the right
    // 400-year era.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // The day of the year with 1 March as 0. The 153/5 factor yields the days before each month:
    // April is month 1, and (153 + 2) / 5 = 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on an era's final day,
    // such as 2000-02-29: doe 146096 gives 145999 / 365 = 399, where without it the year would
    // come out as 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp + (mp < 10 ? 3 : -9);
    return CivilDate{static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

// Works out to -25569, the epoch's distance from 1970-01-01.
const long long kOleEpochDays = daysFromCivil(1899, 12, 30);

// The whole day count and the time of day (0 <= time < 1) of a date.
void split(double ole, long long& day, double& time) {
    // Truncation rather than floor: -1.25 gives day -1 and time 0.25, which join turns back into
    // -1.25. Both -0.5 and 0.5 give day 0 at noon, and join returns 0.5 for them.
    const double whole = std::trunc(ole);
    day = static_cast<long long>(whole);
    time = std::fabs(ole - whole);
}

double join(long long day, double time) {
    return day < 0 ? static_cast<double>(day) - time : static_cast<double>(day) + time;
}

void requireValid(double ole) {
    if (!isValidOle(ole)) {
        throw DateError(fmt::format("not a valid date: {}", ole));
    }
}

// The text readers need this check because oleFromYmd would carry 31 April over to 1 May. The
// month is tested before it indexes the table.
bool validYmd(int y, int m, int d) {
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int maxDay = m == 2 && leap ? 29 : kDays[m - 1];
    return d <= maxDay;
}

// Takes at most maxLen digits and no sign. Surplus digits stay in the text, so the caller's next
// expect or end check refuses them; pos moves only on success.
bool readInt(std::string_view text, std::size_t& pos, std::size_t minLen, std::size_t maxLen, int& out) {
    std::size_t end = pos;
    while (end < text.size() && end - pos < maxLen && text[end] >= '0' && text[end] <= '9') ++end;
    if (end - pos < minLen) return false;
    const auto res = std::from_chars(text.data() + pos, text.data() + end, out);
    if (res.ec != std::errc()) return false;
    pos = end;
    return true;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

double localNow(bool withTime) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    const double day = oleFromYmd(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    if (!withTime) return day;
    // A leap second can report 60; capped at 59, 23:59:60 does not become midnight of the next
    // day.
    return day + (tm.tm_hour * 3600 + tm.tm_min * 60 + std::min(tm.tm_sec, 59)) / 86400.0;
}

}  // namespace

// Month 13 of 2020 makes 24252 months, which is 2021 and month 1; day 0 of March adds -1 to 1
// March and lands on the last of February.
double oleFromYmd(int y, int m, int d) {
    // Carry months over into years first, then let the day count absorb the day.
    long long months = static_cast<long long>(y) * 12 + (m - 1);
    const long long yy = months >= 0 ? months / 12 : (months - 11) / 12;
    const long long mm = months - yy * 12 + 1;
    return static_cast<double>(daysFromCivil(yy, mm, 1) + (d - 1) - kOleEpochDays);
}

// The time should stay below one day, as join subtracts it before the epoch: 1899-12-29 06:00 is
// day -1 and time 0.25, giving -1.25.
double oleFromYmdHms(int y, int m, int d, int hour, int minute, int second) {
    const double day = oleFromYmd(y, m, d);
    const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    return join(static_cast<long long>(day), time);
}

// The lower bound reaches almost a day below kMinOleDate because times on that first day count
// downwards: its 23:59:59 is -657434.99998843.
bool isValidOle(double ole) { return std::isfinite(ole) && ole >= kMinOleDate - 0.99998843 && ole <= kMaxOleDate; }

CivilDate civilFromOle(double ole) {
    requireValid(ole);
    long long day;
    double time;
    split(ole, day, time);
    return civilFromDays(day + kOleEpochDays);
}

CivilDateTime civilDateTimeFromOle(double ole) {
    requireValid(ole);
    long long day;
    double time;
    split(ole, day, time);
    // 0.999999 of a day is 86399.91 seconds and rounds to 86400, so it reads as 00:00:00 of the
    // next day, while civilFromOle drops the time and stays on the same day. kMaxOleDate ends at
    // 23:59:59, so this cannot run past year 9999.
    long long secs = std::llround(time * 86400.0);
    if (secs >= 86400) {  // rounds up to midnight: the next calendar day
        secs -= 86400;
        day += 1;
    }
    CivilDateTime out;
    out.date = civilFromDays(day + kOleEpochDays);
    out.hour = static_cast<int>(secs / 3600);
    out.minute = static_cast<int>(secs / 60 % 60);
    out.second = static_cast<int>(secs % 60);
    return out;
}

std::string isoFromOle(double ole) {
    const CivilDate c = civilFromOle(ole);
    return fmt::format("{:04}-{:02}-{:02}", c.y, c.m, c.d);
}

std::string isoDateTimeFromOle(double ole) {
    const CivilDateTime c = civilDateTimeFromOle(ole);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.date.y, c.date.m, c.date.d, c.hour, c.minute, c.second);
}

std::optional<double> oleFromIso(std::string_view text) {
    std::size_t pos = 0;
    int y, m, d;
    // The order matters: validYmd comes last, when all three numbers have been read.
    if (!readInt(text, pos, 4, 4, y) || !expect(text, pos, '-') || !readInt(text, pos, 2, 2, m) ||
        !expect(text, pos, '-') || !readInt(text, pos, 2, 2, d) || !validYmd(y, m, d)) {
        return std::nullopt;
    }
    if (pos == text.size()) return oleFromYmd(y, m, d);
    int hh, mi, ss;
    if (!expect(text, pos, ' ') || !readInt(text, pos, 2, 2, hh) || !expect(text, pos, ':') ||
        !readInt(text, pos, 2, 2, mi) || !expect(text, pos, ':') || !readInt(text, pos, 2, 2, ss) ||
        pos != text.size() || hh > 23 || mi > 59 || ss > 59) {
        return std::nullopt;
    }
    return oleFromYmdHms(y, m, d, hh, mi, ss);
}

std::string shortDateText(double ole) {
    const CivilDate c = civilFromOle(ole);
    return fmt::format("{:02}/{:02}/{:04}", c.d, c.m, c.y);
}

std::optional<double> oleFromDmyText(std::string_view text) {
    std::size_t pos = 0;
    int d, m, y;
    if (!readInt(text, pos, 1, 2, d) || !expect(text, pos, '/') || !readInt(text, pos, 1, 2, m) ||
        !expect(text, pos, '/') || !readInt(text, pos, 4, 4, y) || pos != text.size() || !validYmd(y, m, d)) {
        return std::nullopt;
    }
    return oleFromYmd(y, m, d);
}

double todayOle() { return localNow(false); }

double nowOle() { return localNow(true); }

// Day 0 gives 6 and so 7, Saturday; day 1 gives Sunday. Adding 7 again mends the negative
// remainder of earlier days: -7 leaves -1, which becomes 6.
int weekday(double ole) {
    requireValid(ole);
    long long day;
    double time;
    split(ole, day, time);
    // Day 0 (1899-12-30) was a Saturday.
    const long long w = ((day + 6) % 7 + 7) % 7;
    return static_cast<int>(w) + 1;
}

// Adding to the double directly would go wrong across the epoch: two days after -1.25 (06:00) is
// 1.25, not 0.75, which is 18:00 on day 0.
double addDays(double ole, int days) {
    long long day;
    double time;
    split(ole, day, time);
    return join(day + days, time);
}

int dateDiffDays(double from, double to) {
    requireValid(from);
    requireValid(to);
    // Each side is cut to its day before subtracting, so 10.75 to 11.25 counts as one day although
    // only half a day passes.
    return static_cast<int>(std::trunc(to)) - static_cast<int>(std::trunc(from));
}

int dateDiffMonths(double from, double to) {
    const CivilDate a = civilFromOle(from);
    const CivilDate b = civilFromOle(to);
    // Negative when `to` lies in an earlier month. December 2019 to February 2020 is 12 + (2 - 12)
    // = 2.
    return (b.y - a.y) * 12 + (b.m - a.m);
}

}  // namespace quendara
