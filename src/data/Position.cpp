/*
 * Translates positions to their long and short texts and long texts back, through two tables
 * indexed by the enum's value.
 */
#include "data/Position.h"

#include <array>

namespace quendara {

namespace {
// Both tables must follow the enum's order: Center is 3, hence \"Center\" and \"C\".
constexpr std::array<std::string_view, kPositions> kNames = {"Ruck",   "Back Fifty", "Back",
                                                             "Center", "Forward",    "Forward Fifty"};
constexpr std::array<std::string_view, kPositions> kCodes = {"R", "BF", "B", "C", "F", "FF"};
}  // namespace

std::string_view positionName(Position position) { return kNames[static_cast<std::size_t>(position)]; }

std::string_view positionCode(Position position) { return kCodes[static_cast<std::size_t>(position)]; }

// Compares whole texts exactly, so \"Forward\" never matches \"Forward Fifty\".
std::optional<Position> parsePosition(std::string_view text) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == text) return static_cast<Position>(i);
    }
    return std::nullopt;
}

}  // namespace quendara
