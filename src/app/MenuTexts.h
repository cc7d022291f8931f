#pragma once

#include <chrono>
#include <string>

namespace quendara {

// Day/month/year without leading zeros: 5 March 2021 is "5/3/2021".
std::string formatDateLabel(std::chrono::year_month_day date);

// The notice under the menu, ending with the current year.
std::string noticeText(std::chrono::year year);

// Today in the local time zone.
std::chrono::year_month_day localToday();

}  // namespace quendara
