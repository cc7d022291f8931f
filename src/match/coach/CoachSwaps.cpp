/*
 * Carries out the exchanges a coach step has decided on, within one side. A slot exchange also
 * hands both players the area set of the group they arrive in, so position and reach change
 * together. The key-flag exchange looks its players up by name and moves no one between slots. An
 * entry or name that cannot be found leaves the side as it was.
 */
#include "match/coach/CoachSwaps.h"

#include <algorithm>
#include <utility>

#include "match/engine/MatchState.h"

namespace quendara {

int slotOf(const TeamState& team, int entry) { return team.slotOf(entry); }

namespace {
bool allZero(const AreaSet& a) {
    return std::all_of(a.begin(), a.end(), [](std::int16_t v) { return v == 0; });
}
const AreaSet& pick(const AreaSet& stored, const AreaSet& fallback) { return allZero(stored) ? fallback : stored; }
}  // namespace

void changeAreaPos(PlayerRecord& p, SlotGroup group) {
    switch (group) {
    case SlotGroup::ForwardFifty: p.area = pick(p.storedAreaFF, p.defaultAreaFF); break;
    case SlotGroup::Forward: p.area = pick(p.storedAreaF, p.defaultAreaF); break;
    case SlotGroup::Center: p.area = pick(p.storedAreaC, p.defaultAreaC); break;
    case SlotGroup::Ruck: p.area = pick(p.storedAreaR, p.defaultAreaR); break;
    case SlotGroup::Back:
    case SlotGroup::BackFifty:
    case SlotGroup::Inter: break;
    }
}

void playerSwap(TeamState& team, int currId, int swapId) {
    if (currId < 0 || swapId < 0) return;
    const int a = slotOf(team, currId);
    const int b = slotOf(team, swapId);
    if (a < 0 || b < 0) return;
    team.swapSlots(a, b);
    // The slots are already exchanged here, so swapId stands in a and currId in b. With currId
    // from slot 7 and swapId from slot 19, swapId takes his centre set and currId, now benched,
    // keeps his.
    changeAreaPos(team.player(swapId), slotGroup(a));
    changeAreaPos(team.player(currId), slotGroup(b));
}

void swapPlayer(TeamState& team, std::string_view interName, std::string_view replaceName) {
    const int a = team.findEntry(interName);
    const int b = team.findEntry(replaceName);
    if (a < 0 || b < 0) return;
    std::swap(team.player(a).matchKeyPos, team.player(b).matchKeyPos);
}

bool playsPosition(const PlayerRecord& p, Position position) {
    return p.preferredPos == position || p.secondaryPos == position || p.thirdPos == position;
}

}  // namespace quendara
