#pragma once

// Development levels: the Plim points of a field zone measured against the
// level thresholds. A zone that passes a threshold between two weekly
// development steps has reached that level.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Position.h"
#include "data/records/PlayerRecord.h"

namespace quendara {

// The field zones that have levels; key and non-key points have none.
using FieldZone = Position;
inline constexpr int kLevelZones = 6;
inline constexpr std::array<FieldZone, kLevelZones> fieldZones = {FieldZone::Ruck,    FieldZone::BackFifty,
                                                                  FieldZone::Back,    FieldZone::Center,
                                                                  FieldZone::Forward, FieldZone::ForwardFifty};

// "Ruck", "Back Fifty", "Back", "Center", "Forward", "Forward Fifty".
std::string_view fieldZoneName(FieldZone zone);

// "Level 3 Ruck" for levels 0..9, "MASTER Ruck" for level 10.
std::string levelText(int level, FieldZone zone);

// One row of a week's level-up log.
struct LevelUp {
    std::string name;
    std::string team;
    std::string level;
    bool operator==(const LevelUp&) const = default;
};

struct ZonePoints {
    float previous = 0;  // at the last weekly check
    float current = 0;
};
// Indexed by FieldZone, so no caller can mix the zones' order up.
using FieldZonePoints = std::array<ZonePoints, kLevelZones>;

FieldZonePoints plimPoints(const PlayerRecord& player);

struct LevelUpCheck {
    // 1, or the boost for a zone that reached a level this week.
    std::array<std::int16_t, kLevelZones> multiplier{1, 1, 1, 1, 1, 1};
    float leadershipGain = 0;
    std::vector<LevelUp> rows;  // by level, then zone

    bool any() const;
};

// Every level a zone passed (previous points below the threshold, current
// points above it) gives a row, the zone's boost and half the level in
// leadership.
LevelUpCheck checkLevelUps(const std::string& name, const std::string& team, const FieldZonePoints& points,
                           int levelUpBoost);

// The level a zone's points stand at, as the development screen shows it:
// "0".."9", or "Mast" from the last threshold on.
std::string plimLevelName(double points);

}  // namespace quendara
