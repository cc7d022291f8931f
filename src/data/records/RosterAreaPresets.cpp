#include "data/records/RosterAreaPresets.h"

namespace quendara {

namespace {

// Types 1 and 3 take the forward-fifty values that the rookie generation
// gives them: the older values (zone 5 of 5 and 4) decoded to type 3 and to
// no type, so exporting and importing again changed the player's type.
constexpr AreaPresets kPresets[7] = {
    {{80, 60, 20, 25, 15}, {75, 80, 30, 25, 15}, {50, 55, 65, 30, 15}, {55, 60, 60, 25, 25}},
    {{40, 50, 60, 60, 45}, {25, 50, 70, 70, 65}, {20, 40, 80, 75, 70}, {15, 30, 60, 80, 75}},
    {{90, 60, 20, 15, 5}, {85, 75, 25, 15, 5}, {60, 60, 60, 30, 15}, {50, 55, 55, 20, 20}},
    {{30, 40, 50, 70, 55}, {15, 40, 60, 80, 75}, {10, 30, 70, 85, 80}, {5, 20, 50, 90, 85}},
    {{80, 70, 30, 20, 10}, {75, 80, 40, 30, 20}, {50, 70, 80, 70, 65}, {15, 30, 50, 80, 60}},
    {{85, 80, 45, 35, 25}, {80, 85, 50, 40, 30}, {60, 80, 90, 80, 75}, {20, 40, 60, 85, 75}},
    {{70, 60, 25, 15, 5}, {60, 70, 30, 20, 10}, {40, 60, 70, 60, 50}, {5, 20, 40, 70, 50}},
};

}  // namespace

AreaPresets importAreaPresets(int playerType) {
    if (playerType < 1 || playerType > 7) {
        return {};
    }
    return kPresets[playerType - 1];
}

}  // namespace quendara
