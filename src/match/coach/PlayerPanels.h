#pragma once

// What the player card's defending and area panels decide: the rules of
// their text boxes, the presets they recognise and what Accept stores.
// The panels call these only on the user's own actions.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/PlayerRecord.h"
#include "data/records/SettingsRecord.h"

namespace quendara {

struct TeamState;

// The value of a text that is a number as a whole (spaces around it
// allowed); nothing for empty text, letters, a lone sign.
std::optional<double> numericValue(std::string_view text);

// --- Defensive aggression ---

// A number as the panel writes it: 50 as "50", 62.5 as "62.5".
std::string aggressionText(double value);

// What a change of the aggression box leads to: a text out of range is
// replaced (above 100 by "100", below 0 by "1"); a number in range moves
// the slider to it rounded; empty or non-numeric text moves nothing.
struct AggressionEdit {
    std::optional<std::string> replaceText;
    std::optional<int> slider;
};
AggressionEdit aggressionTextChanged(std::string_view text);

// The value Accept stores: the number the text starts with, kept in range
// as the box keeps it. Nothing when the text starts with no number.
std::optional<double> aggressionToAccept(std::string_view text);

// The player's aggression, adjusted for the group of his card. False when
// the name is on no entry of the side.
bool acceptAggression(TeamState& team, std::string_view name, std::string_view cardPosition, double value);

// --- Zone presence ---

inline constexpr int kAreaPresets = 7;
// "None" for 0, then the seven presets' names.
std::string_view areaPresetName(int preset);
// 0..7; -1 for a name that is none of them.
int areaPresetIndex(std::string_view name);

// The presets' group the panel works with: the card's group, or for a
// bench card the group of the player's preferred position (a back's or
// back fifty's compares with the centre presets).
int areaPanelGroup(const PlayerRecord& p, std::string_view cardPosition);

// The first preset (1..7) of the group whose five cells equal the set; 0
// when none does.
int matchingPreset(const AreaTable& table, int group, const AreaSet& set);

// The boxes as Accept reads them: each a number from 0 to 100, rounded
// halves to even, and not all of them zero (such a player would never go
// to the ball). `badBox` is the first box (0..4) that fails.
struct AreaCheck {
    int badBox = -1;
    AreaSet values{};
    bool ok() const { return badBox < 0; }
};
AreaCheck checkAreaBoxes(const std::array<std::string, 5>& texts);

// The player's default or user set for the panel's group.
const AreaSet& defaultAreaOf(const PlayerRecord& p, int group);
const AreaSet& userAreaOf(const PlayerRecord& p, int group);

// Stores the set as the player's current set and, when `asUserSet`, as his
// user set of the card's group too (a bench card stores no user set).
void acceptArea(PlayerRecord& p, std::string_view cardPosition, const AreaSet& set, bool asUserSet);

}  // namespace quendara
