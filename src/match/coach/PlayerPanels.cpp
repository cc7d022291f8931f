/*
 * Turns what the user types or picks on the player card into values the match can use. Text goes
 * through parseLeading: numericValue demands that the whole text is a number, while
 * aggressionToAccept is content with a number at its start. Zone sets are read from five boxes,
 * compared with the preset table and stored on the player record. Nothing is kept here between
 * calls; acceptAggression and acceptArea are the only functions that change a player.
 */
#include "match/coach/PlayerPanels.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "data/NumberRules.h"
#include "match/coach/Aggression.h"
#include "match/coach/ZonePresence.h"
#include "match/engine/MatchState.h"

namespace quendara {

namespace {

std::string_view trim(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}

// The number at the start of the text and how many characters it took;
// plain decimals only (no hex, no infinity).
std::optional<double> parseLeading(std::string_view t, std::size_t& used) {
    // Scans for a sign, digits, a point and more digits, so "12." and ".5" count as numbers. An
    // exponent is not taken: "1e3" gives 1 with one character used.
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    used = i;
    // strtod needs a terminated string, which a view into a longer text does not give.
    const std::string s(t.substr(0, i));
    return std::strtod(s.c_str(), nullptr);
}

// The place in the list is the preset's number in the area table, so the order must stay.
const std::array<std::string_view, kAreaPresets + 1> kPresetNames = {
    "None", "Goal Attacking", "Defensive", "Full Forward", "Full Back", "Normal", "Work Hard", "Rest"};

}  // namespace

std::optional<double> numericValue(std::string_view text) {
    const std::string_view t = trim(text);
    std::size_t used = 0;
    const auto v = parseLeading(t, used);
    if (!v || used != t.size()) return std::nullopt;
    return v;
}

std::string aggressionText(double value) { return fmt::format("{}", value); }

// Sets at most one of the two fields: "150" gives only the replacement "100", "62.5" only the
// slider at 62.
AggressionEdit aggressionTextChanged(std::string_view text) {
    AggressionEdit e;
    const auto v = numericValue(text);
    if (!v) return e;
    if (*v > 100)
        e.replaceText = "100";
    else if (*v < 0)
        e.replaceText = "1";
    else
        e.slider = cint(*v);
    return e;
}

// Text after the number is dropped, so "70abc" gives 70 here although numericValue rejects it.
std::optional<double> aggressionToAccept(std::string_view text) {
    std::size_t used = 0;
    const auto v = parseLeading(trim(text), used);
    if (!v) return std::nullopt;
    if (*v > 100) return 100.0;
    if (*v < 0) return 1.0;
    return v;
}

bool acceptAggression(TeamState& team, std::string_view name, std::string_view cardPosition, double value) {
    const int e = team.findEntry(name);
    if (e < 0) return false;
    // The typed value goes in first, because calcAgression then adjusts the record itself for the
    // card's position.
    team.player(e).aggression = value;
    calcAgression(team.player(e), cardPosition);
    return true;
}

std::string_view areaPresetName(int preset) {
    return preset >= 0 && preset <= kAreaPresets ? kPresetNames[static_cast<std::size_t>(preset)] : "None";
}

int areaPresetIndex(std::string_view name) {
    for (int i = 0; i <= kAreaPresets; ++i)
        if (kPresetNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

int areaPanelGroup(const PlayerRecord& p, std::string_view cardPosition) {
    int g = presetGroup(cardPosition);
    // Only a bench card looks at the preferred position; a back's card goes straight to the
    // fallback group 3.
    if (g == 0 && cardPosition == "Inter") g = presetGroup(p.preferredPos.position());
    return g == 0 ? 3 : g;
}

int matchingPreset(const AreaTable& table, int group, const AreaSet& set) {
    for (int p = 1; p <= kAreaPresets; ++p)
        if (presetSet(table, group, p) == set) return p;
    return 0;
}

AreaCheck checkAreaBoxes(const std::array<std::string, 5>& texts) {
    AreaCheck c;
    for (int z = 0; z < 5; ++z) {
        const auto v = numericValue(texts[static_cast<std::size_t>(z)]);
        // The range is tested before rounding, so 100.4 fails although it would round to 100.
        if (!v || *v < 0 || *v > 100) {
            c.badBox = z;
            return c;
        }
        c.values[static_cast<std::size_t>(z)] = static_cast<std::int16_t>(cint(*v));
    }
    // Tested on the rounded values: five boxes of 0.4 all become 0 and are refused, with the first
    // box reported.
    if (std::all_of(c.values.begin(), c.values.end(), [](std::int16_t v) { return v == 0; })) c.badBox = 0;
    return c;
}

// Every group without a case reads the centre set, in step with areaPanelGroup's fallback to 3.
const AreaSet& defaultAreaOf(const PlayerRecord& p, int group) {
    switch (group) {
    case 1: return p.defaultAreaFF;
    case 2: return p.defaultAreaF;
    case 4: return p.defaultAreaR;
    default: return p.defaultAreaC;
    }
}

const AreaSet& userAreaOf(const PlayerRecord& p, int group) {
    switch (group) {
    case 1: return p.storedAreaFF;
    case 2: return p.storedAreaF;
    case 4: return p.storedAreaR;
    default: return p.storedAreaC;
    }
}

void acceptArea(PlayerRecord& p, std::string_view cardPosition, const AreaSet& set, bool asUserSet) {
    p.area = set;
    if (!asUserSet) return;
    // This takes the card's own group, not areaPanelGroup, so a back's card gives 0 and changes
    // only the current set.
    switch (presetGroup(cardPosition)) {
    case 1: p.storedAreaFF = set; break;
    case 2: p.storedAreaF = set; break;
    case 3: p.storedAreaC = set; break;
    case 4: p.storedAreaR = set; break;
    default: break;
    }
}

}  // namespace quendara
