/*
 * Compares each field zone's points at the last check with those of now and reports the thresholds
 * crossed in between. plimPoints lifts the pairs out of the player record, and checkLevelUps turns
 * them into log rows, zone multipliers and a leadership gain. The functions change no record: the
 * caller must move the previous points forward, or the same crossing is reported again.
 */
#include "development/LevelUps.h"

#include <algorithm>

#include "data/db/DevelopmentTables.h"

namespace quendara {

std::string_view fieldZoneName(FieldZone zone) { return positionName(zone); }

std::string levelText(int level, FieldZone zone) {
    // Level 9 keeps its number: the screens group level 9 apart from the masters.
    const std::string prefix = level >= 10 ? std::string("MASTER") : "Level " + std::to_string(level);
    return prefix + " " + std::string(fieldZoneName(zone));
}

// The zone's enum value is the array index, so the six field zones must be numbered within 0 to 5.
FieldZonePoints plimPoints(const PlayerRecord& p) {
    FieldZonePoints z;
    z[static_cast<std::size_t>(FieldZone::Ruck)] = {p.prevPlimR, p.plimR};
    z[static_cast<std::size_t>(FieldZone::BackFifty)] = {p.prevPlimBF, p.plimBF};
    z[static_cast<std::size_t>(FieldZone::Back)] = {p.prevPlimB, p.plimB};
    z[static_cast<std::size_t>(FieldZone::Center)] = {p.prevPlimC, p.plimC};
    z[static_cast<std::size_t>(FieldZone::Forward)] = {p.prevPlimF, p.plimF};
    z[static_cast<std::size_t>(FieldZone::ForwardFifty)] = {p.prevPlimFF, p.plimFF};
    return z;
}

bool LevelUpCheck::any() const {
    return std::any_of(multiplier.begin(), multiplier.end(), [](std::int16_t m) { return m > 1; });
}

LevelUpCheck checkLevelUps(const std::string& name, const std::string& team, const FieldZonePoints& points,
                           int levelUpBoost) {
    LevelUpCheck check;
    for (std::size_t level = 0; level < levelThresholds.size(); ++level) {
        const float threshold = levelThresholds[level];
        for (FieldZone zone : fieldZones) {
            const ZonePoints& z = points[static_cast<std::size_t>(zone)];
            if (!(z.previous < threshold && z.current > threshold)) continue;
            // Set, not multiplied: a zone that passes levels 3 and 4 in one week gets the boost
            // once, but two rows and 1.5 + 2 = 3.5 leadership.
            check.multiplier[static_cast<std::size_t>(zone)] = static_cast<std::int16_t>(levelUpBoost);
            check.rows.push_back({name, team, levelText(static_cast<int>(level), zone)});
            check.leadershipGain += static_cast<float>(level) / 2.0f;
        }
    }
    return check;
}

std::string plimLevelName(double points) {
    // Searches from the top down, so the first threshold met is the highest one; this needs the
    // thresholds in ascending order.
    for (std::size_t level = levelThresholds.size(); level-- > 0;) {
        if (points >= levelThresholds[level]) {
            return level + 1 == levelThresholds.size() ? std::string("Mast") : std::to_string(level);
        }
    }
    // Below the first threshold (negative points) no branch holds.
    return {};
}

}  // namespace quendara
