/*
 * Looks up at construction where the injured player stands and who sits on the bench, then makes
 * at most one swap between the two. done() checks the chosen bench slot and swaps; close() takes
 * its pick from computerChoice() and passes it to done(), so both routes go through the same
 * checks. The object keeps a reference to the caller's MatchState, which must outlive it.
 */
#include "match/results/CompulsoryInterchange.h"

#include <utility>

#include "match/engine/MatchState.h"

namespace quendara {

CompulsoryInterchange::CompulsoryInterchange(MatchState& state, Side side, int entry, std::string injuryType)
    : state_(state), side_(side), injuryType_(std::move(injuryType)) {
    TeamState& team = state_.team(side_);
    injuredName_ = team.player(entry).name;
    // The lines in the order the form searches them; a later find wins.
    static constexpr SlotGroup kSearch[] = {SlotGroup::Center, SlotGroup::Forward,   SlotGroup::ForwardFifty,
                                            SlotGroup::Back,   SlotGroup::BackFifty, SlotGroup::Ruck};
    for (SlotGroup g : kSearch) {
        const GroupRange r = groupRange(g);
        for (int k = 1; k <= r.size; ++k) {
            const int slot = groupSlot(g, k);
            const std::optional<int> e = team.slotEntry(slot);
            if (e && team.player(*e).name == injuredName_) {
                injuredGroup_ = g;
                injuredSlot_ = k;
                fieldSlot_ = slot;
            }
        }
    }
    for (int k = 0; k < 4; ++k) {
        const std::optional<int> e = team.slotEntry(kFirstInterSlot + k);
        if (e) benchNames_[static_cast<std::size_t>(k)] = team.player(*e).name;
    }
}

CompulsoryInterchange::Outcome CompulsoryInterchange::done(std::optional<int> listIndex) {
    if (!listIndex || *listIndex < 0 || *listIndex > 3) return Outcome::NoneSelected;
    TeamState& team = state_.team(side_);
    const auto k = static_cast<std::size_t>(*listIndex);
    if (team.benchInjuryMarked[k]) return Outcome::BenchInjured;
    if (fieldSlot_ >= 0 && !swapped_) {
        // The mark belongs to the bench slot, which holds the injured player once the swap is
        // made. A second done() with the same index therefore returns BenchInjured, while one with
        // another unmarked index is accepted without a second swap.
        team.benchInjuryMarked[k] = true;
        team.swapSlots(kFirstInterSlot + *listIndex, fieldSlot_);
        swapped_ = true;
    }
    return Outcome::Accepted;
}

std::optional<int> CompulsoryInterchange::computerChoice() const {
    const TeamState& team = state_.team(side_);
    std::optional<int> best;
    float bestFitness = 0;
    for (int k = 0; k < 4; ++k) {
        if (team.benchInjuryMarked[static_cast<std::size_t>(k)]) continue;
        const std::optional<int> e = team.slotEntry(kFirstInterSlot + k);
        if (!e) continue;
        const float f = team.player(*e).fitness;
        // Just a strictly greater fitness replaces the pick, so a tie stays with the lower bench
        // index.
        if (!best || f > bestFitness) {
            best = k;
            bestFitness = f;
        }
    }
    return best;
}

CompulsoryInterchange::Outcome CompulsoryInterchange::close() {
    const std::optional<int> k = computerChoice();
    if (!k) return Outcome::Accepted;
    return done(k);
}

}  // namespace quendara
