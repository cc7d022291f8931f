#pragma once

// Zone presence: the five percentages a player steps toward the ball with,
// taken from the default sets (the zone presets by player type) or the
// player's own user sets.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/records/PlayerRecord.h"
#include "data/records/SettingsRecord.h"
#include "match/engine/Side.h"

namespace quendara {

struct MatchState;
struct TeamState;

// The presets' table group of a position name: "Forward Fifty" 1,
// "Forward" 2, "Center" 3, "Ruck" 4; 0 for any other.
int presetGroup(std::string_view position);
int presetGroup(std::optional<Position> position);
// Cells (zones 1..5) of one preset (1..7) of one group.
AreaSet presetSet(const AreaTable& table, int group, int preset);

// The table the match's players take their default sets from: the
// settings' table, or the shipped presets when the settings hold nothing
// but zeros (no settings file read), since a field that never moves
// toward the ball cannot play.
const AreaTable& effectivePresets(const AreaTable& settingsTable);

// Gives every player whose four default sets are all zero the default sets
// of his player type from the effective table, and the current set of his
// slot's group where loading left him the zeros. Returns whether it changed
// anything.
bool fillEmptyDefaultSets(MatchState& s, const AreaTable& settingsTable);

// After an injury replacement: forward-fifty, forward, centre and ruck
// players back to their default sets.
void setDefaultArea(TeamState& team);
// "Set All Default": forward fifty, forward and centre from the default
// sets; bench players by their preferred position; the ruckman only once
// play has started.
void setAllDefaultAreas(TeamState& team, bool matchStarted);
// "Set All User": the same from the user sets.
void setAllUserAreas(TeamState& team, bool matchStarted);

}  // namespace quendara
