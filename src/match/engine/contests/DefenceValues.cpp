#include "match/engine/contests/DefenceValues.h"

#include "match/engine/MatchState.h"
#include "match/engine/ZoneLists.h"

namespace quendara {

std::optional<int> facingDefender(const MatchState& s, PlayerRef contestant) {
    if (!contestant.valid()) return std::nullopt;
    const int slot = fieldSlotOf(s.team(contestant.side), contestant.index);
    if (slot < 0) return std::nullopt;
    return s.team(otherSide(contestant.side)).slotEntry(facingSlot(slot));
}

namespace {
const PlayerRecord* defender(const MatchState& s, PlayerRef contestant, const std::optional<int>& entry) {
    if (!entry || *entry < 0) return nullptr;
    return &s.team(otherSide(contestant.side)).player(*entry);
}
}  // namespace

double airDefenceValue(const MatchState& s, PlayerRef contestant) {
    const PlayerRecord* d = defender(s, contestant, facingDefender(s, contestant));
    return d != nullptr ? d->aggDefAir : kNoAirDefender;
}

double oneOnOneValue(const MatchState& s, PlayerRef contestant) {
    const PlayerRecord* d = defender(s, contestant, facingDefender(s, contestant));
    return d != nullptr ? d->aggDefOne : kNoOneOnOneDefender;
}

std::optional<double> groundDefenceValue(const MatchState& s, PlayerRef contestant) {
    const std::optional<int> entry = facingDefender(s, contestant);
    if (!entry) return std::nullopt;
    const PlayerRecord* d = defender(s, contestant, entry);
    return d != nullptr ? static_cast<double>(d->aggDefGrnd) : kNoGroundDefender;
}

}  // namespace quendara
