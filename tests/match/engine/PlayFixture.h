#pragma once

// A hidden match stopped mid-quarter, with a scripted random source, for
// playing single contests of open play.

#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

#include "match/engine/MatchEngine.h"
#include "support/MatchFixtures.h"

namespace quendara::test {

// The analysis records a contest makes, in order.
class EventLog : public MatchRecorder {
public:
    struct Entry {
        Side side;
        int entry;
        AnalysisEvent event;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    // Nobody named is kept as -1.
    void record(MatchContext&, Side side, std::optional<int> entry, AnalysisEvent event, int, int) override {
        entries.push_back({side, entry.value_or(-1), event});
    }
    int count(AnalysisEvent e) const {
        int n = 0;
        for (const Entry& x : entries) n += x.event == e ? 1 : 0;
        return n;
    }
};

struct PlayFixture {
    Settings config = factoryConfig();
    OvalOutline outline = ovalOutline();
    MatchState state;
    Random random{1};
    NullObserver observer;
    EventLog log;
    std::unique_ptr<MatchEngine> engine;

    PlayFixture() {
        loadFixtureMatch(state, config, MatchStage::Season, 20);
        MatchHooks hooks;
        hooks.recorder = &log;
        engine = std::make_unique<MatchEngine>(state, random, observer, config, outline, hooks);
        engine->setupGame();
        state.quarterState = QuarterState::NoEnd;
        state.clockMinutes = 10;
        state.clockSeconds = 0;
        state.eventCount = 1;  // odd: the possessions do not move the field
        // Even players: every rating 3.5, full fitness and confidence, even
        // defenders.
        for (TeamState& t : state.teams) {
            for (int e = 0; e < kLineupSlots; ++e) {
                PlayerRecord& p = t.player(e);
                p.fitness = 1;
                p.confidence = 1;
                p.aggDefAir = p.aggDefOne = p.aggDefGrnd = 1;
                p.aggMarkContest = p.aggMarkUncontest = 3.5;
                p.tack = p.freeKickTend = p.discipline = p.hBall = p.agility = p.speed = 3.5f;
            }
        }
    }

    MatchContext& ctx() { return engine->context(); }
    TeamState& team(Side s) { return state.team(s); }
    PlayerRecord& player(Side s, int entry) { return state.team(s).player(entry); }
    void draws(std::initializer_list<double> u) { random.script(u); }

    // Puts the ball in a zone with only the given field slots of the side
    // there; every other slot of the side stands in `elsewhere`.
    void onlyInZone(Side side, std::initializer_list<int> slots, int zone, int elsewhere) {
        state.ballZone = zone;
        TeamState& t = team(side);
        for (int slot = 0; slot < kFieldSlots; ++slot) t.setZone(slot, elsewhere);
        for (int slot : slots) t.setZone(slot, zone);
    }

    // The ball at a ground position; its zone and marker follow.
    void ballAt(double x, double y) {
        state.ballX = x;
        state.ballY = y;
        getNewArea(ctx(), 0);
    }
};

}  // namespace quendara::test
