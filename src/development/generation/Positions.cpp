#include "development/generation/Positions.h"

#include <array>
#include <utility>

namespace quendara {

namespace {

// In the order of the zones.
constexpr std::array<std::string_view, 6> kZoneNames = {kRuck, kBackFifty, kBack, kCenter, kForward, kForwardFifty};

}  // namespace

int zoneOfPosition(std::string_view position) {
    for (std::size_t i = 0; i < kZoneNames.size(); ++i) {
        if (kZoneNames[i] == position) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace quendara
