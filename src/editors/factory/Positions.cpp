/*
 * Translates between position names, their short codes and zone numbers through one table, and
 * turns a yes/no text into a stored flag.
 */
#include "editors/factory/Positions.h"

#include <array>
#include <utility>

#include "data/Random.h"

namespace quendara {

namespace {

// The order is the zone number: kRuck is 0, kForwardFifty is 5. Reordering would change what
// zoneOfPosition returns.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kCodes = {{
    {kRuck, "R"},
    {kBackFifty, "BF"},
    {kBack, "B"},
    {kCenter, "C"},
    {kForward, "F"},
    {kForwardFifty, "FF"},
}};

}  // namespace

int zoneOfPosition(std::string_view position) {
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (kCodes[i].first == position) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string positionCode(std::string_view position) {
    for (const auto& [name, code] : kCodes) {
        if (name == position) {
            return std::string(code);
        }
    }
    return std::string(kUnset);
}

// An unknown code gives an empty string, whereas positionCode answers kUnset.
std::string positionName(std::string_view code) {
    for (const auto& [name, c] : kCodes) {
        if (c == code) {
            return std::string(name);
        }
    }
    return {};
}

int yesNoFlag(std::string_view text, Random& random) {
    if (text == "Yes") {
        return -1;
    }
    if (text == "No") {
        return 0;
    }
    // Any other text, "yes" in small letters included, is decided by a draw.
    return random.random(2, 1) == 1 ? -1 : 0;
}

}  // namespace quendara
