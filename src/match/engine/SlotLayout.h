#pragma once

// The fixed layout of a line-up: 22 slots in groups, their home zones and
// which slot of the other side each one faces.

#include <array>
#include <cstdint>
#include <string_view>

#include "match/engine/Side.h"

namespace quendara {

inline constexpr int kTeamEntries = 23;  // entries 0..21 the line-up, 22 blank
inline constexpr int kLineupSlots = 22;
inline constexpr int kFieldSlots = 18;  // slots 0..17; 18..21 the bench
inline constexpr int kRuckSlot = 17;
inline constexpr int kFirstInterSlot = 18;

// For each slot of a line-up the entry of the player standing there, -1 for
// an empty slot.
using LineupSlots = std::array<std::int8_t, kLineupSlots>;

enum class SlotGroup : std::uint8_t { ForwardFifty, Forward, Center, Back, BackFifty, Ruck, Inter };

struct GroupRange {
    int first;  // first slot
    int size;   // number of slots (the label count)
};

constexpr GroupRange groupRange(SlotGroup g) {
    switch (g) {
    case SlotGroup::ForwardFifty: return {0, 2};
    case SlotGroup::Forward: return {2, 4};
    case SlotGroup::Center: return {6, 5};
    case SlotGroup::Back: return {11, 4};
    case SlotGroup::BackFifty: return {15, 2};
    case SlotGroup::Ruck: return {17, 1};
    case SlotGroup::Inter: return {18, 4};
    }
    return {0, 0};
}

// Slot of element k (1-based, as the label arrays count) of a group.
constexpr int groupSlot(SlotGroup g, int k) { return groupRange(g).first + k - 1; }

namespace detail {
constexpr SlotGroup slotGroupByRange(int slot) {
    if (slot < 2) return SlotGroup::ForwardFifty;
    if (slot < 6) return SlotGroup::Forward;
    if (slot < 11) return SlotGroup::Center;
    if (slot < 15) return SlotGroup::Back;
    if (slot < 17) return SlotGroup::BackFifty;
    if (slot == kRuckSlot) return SlotGroup::Ruck;
    return SlotGroup::Inter;
}
// The look-ups below read these tables: the engine asks for every player
// it rates, and a chain of compares on the slot is a branch the predictor
// keeps missing.
template <typename T, typename F>
constexpr std::array<T, kLineupSlots> bySlot(F f) {
    std::array<T, kLineupSlots> a{};
    for (int slot = 0; slot < kLineupSlots; ++slot) a[static_cast<std::size_t>(slot)] = f(slot);
    return a;
}
inline constexpr auto kSlotGroups = bySlot<SlotGroup>(slotGroupByRange);
constexpr bool inLineup(int slot) { return static_cast<unsigned>(slot) < static_cast<unsigned>(kLineupSlots); }
}  // namespace detail

constexpr SlotGroup slotGroup(int slot) {
    return detail::inLineup(slot) ? detail::kSlotGroups[static_cast<std::size_t>(slot)]
                                  : detail::slotGroupByRange(slot);
}

constexpr bool isFieldSlot(int slot) { return slot >= 0 && slot < kFieldSlots; }

// The other side's slot this field slot faces: forward fifty k against back
// fifty k, forward k against back k, centre k against centre k, ruck against
// ruck. -1 for the bench.
namespace detail {
constexpr int facingSlotByGroup(int slot) {
    switch (slotGroupByRange(slot)) {
    case SlotGroup::ForwardFifty: return slot + 15;
    case SlotGroup::Forward: return slot + 9;
    case SlotGroup::Center: return slot;
    case SlotGroup::Back: return slot - 9;
    case SlotGroup::BackFifty: return slot - 15;
    case SlotGroup::Ruck: return kRuckSlot;
    case SlotGroup::Inter: return -1;
    }
    return -1;
}
inline constexpr auto kFacingSlots = bySlot<std::int8_t>([](int slot) { return std::int8_t(facingSlotByGroup(slot)); });
}  // namespace detail

constexpr int facingSlot(int slot) {
    return detail::inLineup(slot) ? detail::kFacingSlots[static_cast<std::size_t>(slot)]
                                  : detail::facingSlotByGroup(slot);
}

// Home zone of a field slot: team 1 forward fifty 1 .. back fifty 5, ruck 3;
// team 2 mirrored. 0 for the bench.
namespace detail {
constexpr int homeZoneByGroup(Side side, int slot) {
    int z = 0;
    switch (slotGroupByRange(slot)) {
    case SlotGroup::ForwardFifty: z = 1; break;
    case SlotGroup::Forward: z = 2; break;
    case SlotGroup::Center: z = 3; break;
    case SlotGroup::Back: z = 4; break;
    case SlotGroup::BackFifty: z = 5; break;
    case SlotGroup::Ruck: z = 3; break;
    case SlotGroup::Inter: return 0;
    }
    return side == Side::Team1 ? z : 6 - z;
}
inline constexpr std::array<std::array<std::int8_t, kLineupSlots>, 2> kHomeZones = {
    bySlot<std::int8_t>([](int slot) { return std::int8_t(homeZoneByGroup(Side::Team1, slot)); }),
    bySlot<std::int8_t>([](int slot) { return std::int8_t(homeZoneByGroup(Side::Team2, slot)); })};
}  // namespace detail

constexpr int homeZone(Side side, int slot) {
    return detail::inLineup(slot) ? detail::kHomeZones[side == Side::Team1 ? 0 : 1][static_cast<std::size_t>(slot)]
                                  : detail::homeZoneByGroup(side, slot);
}

// The position names the engine and the coach pass around.
constexpr std::string_view positionName(SlotGroup g) {
    switch (g) {
    case SlotGroup::ForwardFifty: return "Forward Fifty";
    case SlotGroup::Forward: return "Forward";
    case SlotGroup::Center: return "Center";
    case SlotGroup::Back: return "Back";
    case SlotGroup::BackFifty: return "Back Fifty";
    case SlotGroup::Ruck: return "Ruck";
    case SlotGroup::Inter: return "Inter";
    }
    return "";
}

}  // namespace quendara
