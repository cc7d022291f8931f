#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameError.h"

namespace quendara {

// The roster list database could not be read; the message says why.
class BirthdayError : public GameError {
public:
    using GameError::GameError;
};

// The birthday lines for `today` from the Ratings table of a roster list's
// database: "Name(age)" per player born on this day and month, in table
// order, or the single line "No birthdays today". Throws BirthdayError when
// the database is missing or cannot be read; a missing file is never made.
std::vector<std::string> checkBirthDays(const std::filesystem::path& rosterDb, std::chrono::year_month_day today);

// Whole years between the birth date and today, by month boundaries.
int birthdayAge(std::chrono::year_month_day born, std::chrono::year_month_day today);

}  // namespace quendara
