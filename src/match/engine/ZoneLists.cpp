#include "match/engine/ZoneLists.h"

#include <algorithm>
#include <array>
#include <cstdlib>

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
    team.zonePlayers.clear();
    const int ball = s.ballZone;
    for (const std::int8_t slot : kListSlots) {
        const std::optional<int> entry = team.slotEntry(slot);
        if (entry && team.zone(slot) == ball) team.zonePlayers.push(*entry);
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

int fieldSlotOf(const TeamState& team, int entry) { return team.fieldSlotOf(entry); }

std::optional<int> findOppIndex(const MatchState& s, Side side, int entry) {
    const int slot = fieldSlotOf(s.team(side), entry);
    if (slot < 0) return std::nullopt;
    return s.team(otherSide(side)).slotEntry(facingSlot(slot));
}

std::optional<SlotGroup> findPos(const MatchState& s, Side side, int entry) {
    const int slot = s.team(side).slotOf(entry);
    if (slot < 0) return std::nullopt;
    return slotGroup(slot);
}

bool onGround(const MatchState& s, Side side, int entry) { return fieldSlotOf(s.team(side), entry) >= 0; }

}  // namespace quendara
