/*
 * Builds a match state for the coach's tests, with the random numbers under the test's control.
 * The constructor loads both clubs, then levels the players' ratings, fitness and areas, so a test
 * sets only the values it is about. ctx() joins the state, draws, observer and settings into the
 * context that the match code works on.
 */
#pragma once

// Two loaded clubs with plain, fresh players in their slots' positions, and
// scripted draws, for the coach's tests.

#include <string>
#include <vector>

#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchContext.h"
#include "match/engine/TeamLoading.h"
#include "support/MatchFixtures.h"

namespace quendara::test {

inline void scriptDraws(Random& r, const std::vector<double>& uniforms) {
    for (double u : uniforms) r.script({u});
}
inline void scriptRepeated(Random& r, double u, int n) {
    for (int i = 0; i < n; ++i) r.script({u});
}

struct CoachMatch {
    Settings settings = factoryConfig();
    OvalOutline outline = ovalOutline();
    MatchState state;
    // The script starts empty: a test either queues its draws with the helpers above or puts a
    // seeded Random in its place.
    Random random = Random::scripted({});
    NullObserver observer;

    explicit CoachMatch(test::Kind kind = MatchStage::Season) {
        loadFixtureMatch(state, settings, kind);
        for (Side side : {Side::Team1, Side::Team2}) {
            TeamState& t = state.team(side);
            for (int slot = 0; slot < kLineupSlots; ++slot) {
                PlayerRecord& p = t.player(*t.slotEntry(slot));
                const SlotGroup g = slotGroup(slot);
                // A player in an Inter slot gets Center as his preferred position; the others get
                // their own slot's group.
                p.preferredPos = StoredPosition::fromText(positionName(g == SlotGroup::Inter ? SlotGroup::Center : g));
                p.secondaryPos = {};
                p.thirdPos = {};
                p.overall = 6;
                p.healthLimit = 0.86;
                p.fitness = 1;
                p.available = -1;
                p.keyPos = false;
                p.matchKeyPos = false;
                p.storedAreaFF = p.defaultAreaFF;
                p.storedAreaF = p.defaultAreaF;
                p.storedAreaC = p.defaultAreaC;
                p.storedAreaR = p.defaultAreaR;
            }
        }
    }

    MatchContext ctx(MatchHooks hooks = {}) { return MatchContext{state, random, observer, settings, outline, hooks}; }
    TeamState& team(Side s) { return state.team(s); }
    TeamState& t1() { return state.team(Side::Team1); }
    TeamState& t2() { return state.team(Side::Team2); }
    // The slot must hold an entry; after setSlot(slot, -1) there is no player to return.
    PlayerRecord& at(Side s, int slot) { return team(s).player(*team(s).slotEntry(slot)); }
    int entryAt(Side s, int slot) { return *team(s).slotEntry(slot); }
};

}  // namespace quendara::test
