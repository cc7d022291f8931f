/*
 * Finds the direct opponent step by step: from the contestant's entry to his field slot, to the
 * facing slot, to the other side's entry there and that player's record. The value functions then
 * read one defence figure, or use their own constant when nobody faces him.
 */
#include "match/engine/contests/DefenceValues.h"

#include "match/engine/MatchState.h"

namespace quendara {

std::optional<int> facingSlotOf(const MatchState& s, PlayerRef contestant) {
    const int slot = s.team(contestant.side).fieldSlotOf(contestant.index);
    if (slot < 0) return std::nullopt;
    return facingSlot(slot);
}

namespace {
// The player facing the contestant; none when he stands in no field slot
// or the facing slot is empty.
const PlayerRecord* defender(const MatchState& s, PlayerRef contestant, std::optional<int> slot) {
    // Null covers both a contestant off the field and an empty facing slot. The air and one-on-one
    // values treat the two alike.
    if (!slot) return nullptr;
    const TeamState& other = s.team(otherSide(contestant.side));
    const std::optional<int> entry = other.slotEntry(*slot);
    return entry ? &other.player(*entry) : nullptr;
}
}  // namespace

double airDefenceValue(const MatchState& s, PlayerRef contestant) {
    const PlayerRecord* d = defender(s, contestant, facingSlotOf(s, contestant));
    return d != nullptr ? d->aggDefAir : kNoAirDefender;
}

double oneOnOneValue(const MatchState& s, PlayerRef contestant) {
    const PlayerRecord* d = defender(s, contestant, facingSlotOf(s, contestant));
    return d != nullptr ? d->aggDefOne : kNoOneOnOneDefender;
}

std::optional<double> groundDefenceValue(const MatchState& s, PlayerRef contestant) {
    const std::optional<int> slot = facingSlotOf(s, contestant);
    // Kept apart from an empty facing slot, which yields kNoGroundDefender.
    if (!slot) return std::nullopt;
    const PlayerRecord* d = defender(s, contestant, slot);
    return d != nullptr ? static_cast<double>(d->aggDefGrnd) : kNoGroundDefender;
}

}  // namespace quendara
