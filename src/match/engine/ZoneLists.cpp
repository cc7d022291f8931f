#include "match/engine/ZoneLists.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "match/engine/MatchContext.h"
#include "match/engine/Movement.h"

namespace quendara {

namespace {
// The field slots in the list's order: forward fifty, forward, centre,
// back fifty, back, ruck.
constexpr auto kListSlots = [] {
    constexpr SlotGroup order[] = {SlotGroup::ForwardFifty, SlotGroup::Forward, SlotGroup::Center,
                                   SlotGroup::BackFifty,    SlotGroup::Back,    SlotGroup::Ruck};
    std::array<std::int8_t, kFieldSlots> slots{};
    std::size_t i = 0;
    for (SlotGroup g : order) {
        const GroupRange r = groupRange(g);
        for (int slot = r.first; slot < r.first + r.size; ++slot) slots[i++] = static_cast<std::int8_t>(slot);
    }
    return slots;
}();

// The list's order as the mask in fillZoneList puts it.
static_assert([] {
    for (std::size_t i = 0; i < kListSlots.size(); ++i) {
        const int slot = i < 11   ? static_cast<int>(i)
                         : i < 13 ? static_cast<int>(i) + 4
                         : i < 17 ? static_cast<int>(i) - 2
                                  : 17;
        if (kListSlots[i] != slot) return false;
    }
    return true;
}());

// Eight flags of 0 or 1, flag i in byte i, as bits 0..7: the multiplier
// moves byte i's bit to bit 56 + i, and no two partial products meet.
constexpr std::uint32_t packFlags(std::uint64_t flags) {
    return static_cast<std::uint32_t>((flags * 0x0102040810204080ull) >> 56);
}
static_assert(packFlags(0) == 0 && packFlags(0x0101010101010101ull) == 0xFF && packFlags(0x01) == 1 &&
              packFlags(0x0100000000000000ull) == 0x80 && packFlags(0x0001000100000001ull) == 0x51);
constexpr std::size_t kPackedSlots = 16;  // two words of flags

// Eight bytes as a word, byte i in bits 8i..8i+7 on any machine.
std::uint64_t wordOf(const std::uint8_t* bytes) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, sizeof word);
    } else {
        for (std::size_t b = 0; b < 8; ++b) word |= std::uint64_t{bytes[b]} << (8 * b);
    }
    return word;
}

// The last resort of the search: the side's centre or ruck slot nearest the
// ball (the first on equal distance) steps into the ball's zone. These slots
// face nobody who follows them, so no defender is left behind.
void placeNearest(MatchState& s, Side side) {
    TeamState& team = s.team(side);
    int best = -1;
    int bestDistance = 99;
    for (int slot = 0; slot < kFieldSlots; ++slot) {
        const SlotGroup g = slotGroup(slot);
        if ((g != SlotGroup::Center && g != SlotGroup::Ruck) || !team.slotEntry(slot)) continue;
        const int distance = std::abs(team.zone(slot) - s.ballZone);
        if (distance < bestDistance) {
            best = slot;
            bestDistance = distance;
        }
    }
    if (best >= 0) team.setZone(best, s.ballZone);
}
}  // namespace

void fillZoneList(MatchState& s, Side side) {
    TeamState& team = s.team(side);
    const LineupSlots& entries = team.slotEntries();
    const int ball = s.ballZone;
    // Who stands in the ball's zone is the draws' doing, no pattern a branch
    // predicts: a mask of them by slot, put in the list's order, then one
    // push each. The first sixteen slots are flagged in a loop the compiler
    // vectorizes (zones are bytes, so compared as bytes) and packed eight at
    // a time; the last two are added one by one.
    const auto ballZone = static_cast<std::int8_t>(ball);
    std::array<std::uint8_t, kPackedSlots> in;
    for (std::size_t slot = 0; slot < kPackedSlots; ++slot) {
        in[slot] = static_cast<std::uint8_t>(int{entries[slot] >= 0} & int{team.slotZone[slot] == ballZone});
    }
    std::uint32_t bySlot = packFlags(wordOf(in.data())) | packFlags(wordOf(in.data() + 8)) << 8;
    for (std::size_t slot = kPackedSlots; slot < kFieldSlots; ++slot) {
        bySlot |= static_cast<std::uint32_t>(int{entries[slot] >= 0} & int{team.slotZone[slot] == ball}) << slot;
    }
    // slots 0..10 keep their places, the back fifty (15, 16) comes before
    // the back (11..14), the ruck (17) last
    std::uint32_t mask =
        (bySlot & 0x7FFu) | ((bySlot >> 15 & 0x3u) << 11) | ((bySlot >> 11 & 0xFu) << 13) | (bySlot & (1u << 17));
    team.zonePlayers.clear();
    for (; mask != 0; mask &= mask - 1) {
        const auto place = static_cast<std::size_t>(std::countr_zero(mask));
        team.zonePlayers.push(entries[static_cast<std::size_t>(kListSlots[place])]);
    }
}

void buildZoneList(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return;
    fillZoneList(s, side);
    int tries = 0;
    while (s.team(side).zonePlayers.empty()) {
        ++tries;
        if (tries > kZoneSearchLimit) {
            placeNearest(s, side);
        } else if (tries <= kZoneSearchMidTries) {
            playerMoveMid(ctx);
        } else {
            playerMove(ctx);
        }
        fillZoneList(s, side);
        if (tries > kZoneSearchLimit) break;
    }
}

std::optional<SlotGroup> findPos(const MatchState& s, Side side, int entry) {
    const int slot = s.team(side).slotOf(entry);
    if (slot < 0) return std::nullopt;
    return slotGroup(slot);
}

}  // namespace quendara
