#include "match/engine/MatchState.h"

#include <utility>

namespace quendara {

int TeamState::findEntry(std::string_view name) const {
    for (int i = 0; i < kTeamEntries; ++i) {
        if (players[static_cast<std::size_t>(i)].name == name) return i;
    }
    return -1;
}

void TeamState::remap() {
    // From the last slot down, so that an entry standing twice (only a broken
    // line-up does) maps to its first slot.
    entrySlot_.fill(-1);
    for (int slot = kLineupSlots - 1; slot >= 0; --slot) {
        const int e = slotPlayer_[static_cast<std::size_t>(slot)];
        if (e >= 0 && e < kMappedEntries) entrySlot_[static_cast<std::size_t>(e)] = static_cast<std::int8_t>(slot);
    }
}

void TeamState::swapSlots(int a, int b) {
    std::swap(slotPlayer_[static_cast<std::size_t>(a)], slotPlayer_[static_cast<std::size_t>(b)]);
    remap();
}

void TeamState::setSlot(int slot, int entry) {
    slotPlayer_[static_cast<std::size_t>(slot)] = static_cast<std::int8_t>(entry);
    remap();
}

void TeamState::setSlotEntries(const LineupSlots& slots) {
    slotPlayer_ = slots;
    remap();
}

}  // namespace quendara
