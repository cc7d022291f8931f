/*
 * Chooses which five-zone set each player moves by and copies it into his current set.
 * fillEmptyDefaultSets first gives default sets to players who have none, taken from the table
 * effectivePresets selects. The "set all" functions and setDefaultArea then copy default or user
 * sets into the current set, by the group of the slot a player stands in or, on the bench, by his
 * preferred position. Back and back-fifty players have no set of their own kind, so these copies
 * pass them by.
 */
#include "match/coach/ZonePresence.h"

#include <algorithm>

#include "match/engine/MatchState.h"

namespace quendara {

// Back and back fifty fall to 0 with the unknown names, as the table has no presets for them.
int presetGroup(std::optional<Position> position) {
    if (!position) return 0;
    switch (*position) {
    case Position::ForwardFifty: return 1;
    case Position::Forward: return 2;
    case Position::Center: return 3;
    case Position::Ruck: return 4;
    default: return 0;
    }
}

int presetGroup(std::string_view position) { return presetGroup(parsePosition(position)); }

// The table is indexed zone, group, preset, each counted from 1, while the set counts from 0: zone
// 1 lands in cell 0.
AreaSet presetSet(const AreaTable& table, int group, int preset) {
    AreaSet set{};
    for (int z = 1; z <= 5; ++z) {
        set[static_cast<std::size_t>(z - 1)] =
            table[static_cast<std::size_t>(z)][static_cast<std::size_t>(group)][static_cast<std::size_t>(preset)];
    }
    return set;
}

namespace {

bool allZero(const AreaSet& a) {
    return std::all_of(a.begin(), a.end(), [](std::int16_t v) { return v == 0; });
}

// Cells at index 0 are not looked at, since presets are read from 1 up; a value there does not
// make the table count as filled.
bool tableEmpty(const AreaTable& t) {
    for (int z = 1; z <= 5; ++z)
        for (int g = 1; g <= 4; ++g)
            for (int p = 1; p <= 7; ++p)
                if (t[static_cast<std::size_t>(z)][static_cast<std::size_t>(g)][static_cast<std::size_t>(p)] != 0)
                    return false;
    return true;
}

// The place of "Normal" in the preset names of PlayerPanels.cpp; the two must agree.
constexpr int kNormalPreset = 5;

// setsOf fills these by position, so the order of the fields must match its lists.
struct Sets {
    AreaSet ff, f, c, r;
};

enum class Kind { Default, User };

Sets setsOf(const PlayerRecord& p, Kind kind) {
    if (kind == Kind::Default) return {p.defaultAreaFF, p.defaultAreaF, p.defaultAreaC, p.defaultAreaR};
    return {p.storedAreaFF, p.storedAreaF, p.storedAreaC, p.storedAreaR};
}

// Goes by the slot, not by the player's preferred position: a forward standing in a centre slot
// gets his centre set. Empty slots are skipped.
void setGroups(TeamState& team, Kind kind, bool withRuck) {
    for (SlotGroup g : {SlotGroup::ForwardFifty, SlotGroup::Forward, SlotGroup::Center, SlotGroup::Ruck}) {
        if (g == SlotGroup::Ruck && !withRuck) continue;
        const GroupRange r = groupRange(g);
        for (int slot = r.first; slot < r.first + r.size; ++slot) {
            const std::optional<int> e = team.slotEntry(slot);
            if (!e) continue;
            PlayerRecord& p = team.player(*e);
            const Sets s = setsOf(p, kind);
            switch (g) {
            case SlotGroup::ForwardFifty: p.area = s.ff; break;
            case SlotGroup::Forward: p.area = s.f; break;
            case SlotGroup::Center: p.area = s.c; break;
            default: p.area = s.r; break;
            }
        }
    }
}

void setAll(TeamState& team, Kind kind, bool matchStarted) {
    // The ruck is left out here because his set depends on whether play has started, which is
    // decided at the end.
    setGroups(team, kind, false);
    const GroupRange bench = groupRange(SlotGroup::Inter);
    for (int slot = bench.first; slot < bench.first + bench.size; ++slot) {
        const std::optional<int> e = team.slotEntry(slot);
        if (!e) continue;
        PlayerRecord& p = team.player(*e);
        const Sets s = setsOf(p, kind);
        // A back or back-fifty player keeps his set.
        if (p.preferredPos == Position::ForwardFifty)
            p.area = s.ff;
        else if (p.preferredPos == Position::Forward)
            p.area = s.f;
        else if (p.preferredPos == Position::Center)
            p.area = s.c;
        else if (p.preferredPos == Position::Ruck)
            p.area = s.r;
    }
    if (matchStarted) {
        if (const std::optional<int> e = team.slotEntry(kRuckSlot)) {
            team.player(*e).area = setsOf(team.player(*e), kind).r;
        }
    }
}

}  // namespace

// Returns a reference to the table passed in unless that is empty, so the caller must keep it
// alive while using the result. The shipped table is built once and stays.
const AreaTable& effectivePresets(const AreaTable& settingsTable) {
    static const AreaTable shipped = factorySettings().areaTable;
    return tableEmpty(settingsTable) ? shipped : settingsTable;
}

bool fillEmptyDefaultSets(MatchState& s, const AreaTable& settingsTable) {
    const AreaTable& table = effectivePresets(settingsTable);
    bool changed = false;
    for (TeamState& team : s.teams) {
        for (int e = 0; e < kLineupSlots; ++e) {
            PlayerRecord& p = team.player(e);
            if (p.name.empty()) continue;
            // One non-zero cell in any of the four sets is enough to leave the player wholly
            // untouched.
            if (!(allZero(p.defaultAreaFF) && allZero(p.defaultAreaF) && allZero(p.defaultAreaC) &&
                  allZero(p.defaultAreaR))) {
                continue;
            }
            // Type 0 names no preset; such a player plays "Normal".
            const int type = p.playerType >= 1 && p.playerType <= 7 ? p.playerType : kNormalPreset;
            p.defaultAreaFF = presetSet(table, 1, type);
            p.defaultAreaF = presetSet(table, 2, type);
            p.defaultAreaC = presetSet(table, 3, type);
            p.defaultAreaR = presetSet(table, 4, type);
            // A current set that holds anything is kept. A player in a back or bench slot, or in
            // no slot, keeps his zeros here although his default sets are now filled.
            if (allZero(p.area)) {
                const int slot = team.slotOf(e);
                if (slot >= 0) {
                    switch (slotGroup(slot)) {
                    case SlotGroup::ForwardFifty: p.area = p.defaultAreaFF; break;
                    case SlotGroup::Forward: p.area = p.defaultAreaF; break;
                    case SlotGroup::Center: p.area = p.defaultAreaC; break;
                    case SlotGroup::Ruck: p.area = p.defaultAreaR; break;
                    default: break;
                    }
                }
            }
            changed = true;
        }
    }
    return changed;
}

// Includes the ruckman whether or not play has started, and leaves the bench alone, unlike
// setAllDefaultAreas.
void setDefaultArea(TeamState& team) { setGroups(team, Kind::Default, true); }

void setAllDefaultAreas(TeamState& team, bool matchStarted) { setAll(team, Kind::Default, matchStarted); }

void setAllUserAreas(TeamState& team, bool matchStarted) { setAll(team, Kind::User, matchStarted); }

}  // namespace quendara
