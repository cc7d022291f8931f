/*
 * Turns the roster's stored birth dates into the lines for today's birthdays. The query picks
 * players by month and day, then each date is parsed again here for the age. Failures while the
 * database is opened or read come out as BirthdayError, and a normal return holds at least one
 * line.
 */
#include "app/Birthdays.h"

#include <cmath>
#include <cstdio>
#include <system_error>

#include "app/AppRatings.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"

namespace quendara {

// The day of the month plays no part. For March 2024, a birth in March 1990 gives 408 months and
// 34, while September 1990 gives 402 months, and 33.5 rounds to 34.
int birthdayAge(std::chrono::year_month_day born, std::chrono::year_month_day today) {
    const int months = (static_cast<int>(today.year()) - static_cast<int>(born.year())) * 12 +
                       static_cast<int>(static_cast<unsigned>(today.month())) -
                       static_cast<int>(static_cast<unsigned>(born.month()));
    // "###0": halves away from zero.
    return static_cast<int>(std::round(months / 12.0));
}

namespace {

// "YYYY-MM-DD" with or without a time after it.
bool parseIsoDate(const std::string& text, std::chrono::year_month_day& out) {
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    // The scan ends at the third number, so a time after the date is ignored.
    if (std::sscanf(text.c_str(), "%d-%u-%u", &y, &m, &d) != 3) {
        return false;
    }
    out = std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    // Refuses dates that scan but do not exist, such as 1990-02-30.
    return out.ok();
}

}  // namespace

std::vector<std::string> checkBirthDays(const std::filesystem::path& rosterDb, std::chrono::year_month_day today) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(rosterDb, ec)) {
        throw BirthdayError("The roster list database " + utf8ToCp1252(rosterDb.string()) + " was not found.");
    }
    std::vector<std::string> lines;
    try {
        Database db(rosterDb, OpenMode::ReadOnly);
        for (const appratings::BornPlayer& p : appratings::bornOn(
                 db, static_cast<int>(static_cast<unsigned>(today.month())),
                 static_cast<int>(static_cast<unsigned>(today.day())))) {
            std::chrono::year_month_day born{};
            if (!parseIsoDate(p.dob, born)) {
                continue;
            }
            lines.push_back(p.name + "(" + std::to_string(birthdayAge(born, today)) + ")");
        }
    } catch (const std::exception& e) {
        throw BirthdayError("The roster list database " + utf8ToCp1252(rosterDb.string()) +
                            " could not be read: " + e.what());
    }
    // Also reached when every match was skipped for an unreadable date.
    if (lines.empty()) {
        lines.emplace_back("No birthdays today");
    }
    return lines;
}

}  // namespace quendara
