#pragma once

// What must hold of a career at every step of its weeks, however many
// seasons were played: legal lists and line-ups (as the week's phase allows
// them), each player on one list, line-up files a load would not make
// again, payrolls in reach of the cap, whole numbers in Ratings' whole-number
// columns, archived ladders that add up, archives that open, and season
// statistics that match the stored results. Each fault is one line.

#include <filesystem>
#include <string>
#include <vector>

namespace quendara::test {

// `careerRoot` is season/<career>. Empty when everything holds.
std::vector<std::string> checkCareerInvariants(const std::filesystem::path& careerRoot);

}  // namespace quendara::test
