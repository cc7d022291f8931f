#pragma once

// What must hold of a career between seasons, however many were played:
// legal lists and line-ups, each player on one list, payrolls in reach of
// the cap, whole numbers in Ratings' whole-number columns, archived ladders
// that add up, archives that open, and season statistics that match the
// stored results. Each fault is one line.

#include <filesystem>
#include <string>
#include <vector>

namespace quendara::test {

// `careerRoot` is season/<career>. Empty when everything holds.
std::vector<std::string> checkCareerInvariants(const std::filesystem::path& careerRoot);

}  // namespace quendara::test
