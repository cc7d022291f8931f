#pragma once

// The settings a match reads. The settings file fills them; until it does
// they hold the built-in defaults, and the zone-presets table is all zero.

#include <array>
#include <cstdint>

namespace quendara {

struct EngineConfig {
    int reportTendency = 300;
    int injuryChance = 160;
    int coachReviewInterval = 46;
    int throwInMin = 20;
    int throwInMax = 28;
    int crumbTackleChance = 3;
    int crumbContestLimit = 34;
    int ruckHitOutBase = 70;
    int injuryReturnChance = 24;
    int markFreeKickChance = 3;
    int markLongKick = 1200;
    int markShortKick = 490;
    int ballUpScatter = 8;
    double fatigueRateDefault = 2.75;
    double confidenceRateDefault = 1;
    int handballThreshold = 11;
    int handballMarkMin = 7;
    int runThreshold = 13;
    double goalAccGround = 0;
    double goalAccSetShot = 0;
    int shotChanceBonus = 6;
    int holdBallMax = 12;
    int holdBallMin = 7;

    // Zone presets: cell (zone 0..5, group 0..4, preset 0..7) in percent.
    // Groups 1 forward fifty, 2 forward, 3 centre, 4 ruck; presets 1..7.
    std::array<std::int16_t, 6 * 5 * 8> areaTable{};

    std::int16_t area(int zone, int group, int preset) const {
        return areaTable[static_cast<std::size_t>((zone * 5 + group) * 8 + preset)];
    }
    std::int16_t& area(int zone, int group, int preset) {
        return areaTable[static_cast<std::size_t>((zone * 5 + group) * 8 + preset)];
    }
};

}  // namespace quendara
