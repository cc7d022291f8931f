#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/GameError.h"

namespace quendara {

// Dates as the record files and the game keep them: days since 1899-12-30
// as a double, the time of day as the fraction. Before 1899-12-30 the whole
// part counts days back while the fraction still runs forward through the
// day, so -1.25 is 1899-12-29 06:00. 0 is also the empty date.

inline constexpr double kEmptyDate = 0.0;

// A number that is no date the game can hold.
class DateError : public GameError {
public:
    using GameError::GameError;
};

// The dates a date can hold: 0100-01-01 .. 9999-12-31.
inline constexpr double kMinOleDate = -657434.0;
inline constexpr double kMaxOleDate = 2958465.99998843;  // 9999-12-31 23:59:59

struct CivilDate {
    int y = 1899;
    int m = 12;
    int d = 30;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct CivilDateTime {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const CivilDateTime&, const CivilDateTime&) = default;
};

// Month and day outside their range carry over as in a date serial
// (month 13 is January of the next year, day 0 the last day of the month
// before).
double oleFromYmd(int y, int m, int d);
double oleFromYmdHms(int y, int m, int d, int hour, int minute, int second);

// True for a finite value inside kMinOleDate..kMaxOleDate.
bool isValidOle(double ole);

// Throw DateError for a value that is not a valid date.
CivilDate civilFromOle(double ole);
CivilDateTime civilDateTimeFromOle(double ole);  // time rounded to the second

// "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS" as the databases store them.
std::string isoFromOle(double ole);
std::string isoDateTimeFromOle(double ole);
// Reads either form; nullopt for anything else or an impossible date.
std::optional<double> oleFromIso(std::string_view text);

// The short date form shown to the player, day first: "dd/mm/yyyy".
std::string shortDateText(double ole);
// Reads day/month/year ("7/3/2020", "07/03/2020"); nullopt when it is no date.
std::optional<double> oleFromDmyText(std::string_view text);

// Today's local date (no time) and the local date and time now.
double todayOle();
double nowOle();

// 1 = Sunday .. 7 = Saturday.
int weekday(double ole);

// Moves the date by whole days, keeping the time of day.
double addDays(double ole, int days);

// Whole calendar days and calendar months from `from` to `to`, times and
// (for months) days ignored: 31 Jan to 1 Feb is one month.
int dateDiffDays(double from, double to);
int dateDiffMonths(double from, double to);

}  // namespace quendara
