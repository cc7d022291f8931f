/*
 * Makes the menu's date and notice texts; the date is passed in, so only localToday reads the
 * clock.
 */
#include "app/MenuTexts.h"

#include <ctime>

namespace quendara {

std::string formatDateLabel(std::chrono::year_month_day date) {
    return std::to_string(static_cast<unsigned>(date.day())) + "/" +
           std::to_string(static_cast<unsigned>(date.month())) + "/" + std::to_string(static_cast<int>(date.year()));
}

std::string noticeText(std::chrono::year year) {
    return "Quendara is free software made for the love of the game. (c) " + std::to_string(static_cast<int>(year));
}

std::chrono::year_month_day localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct instead of the shared buffer that localtime uses.
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: March 2021 arrives as 121 and 2.
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace quendara
