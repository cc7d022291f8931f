#pragma once

// Fixtures for the ball-up, crumb, possession and shot contests: a match in
// play with scripted draws, a recorder of analysis events and stand-ins for
// the kicks, handballs, runs, free kicks and kick-outs.

#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace quendara::test {

// Queues draws on a scripted source in the order the contests take them.
class Draws {
public:
    explicit Draws(Random& r) : r_(r) {}
    // random(n, 1) gives k.
    Draws& of(int k, int n) { return at(k, n, 1); }
    // random(high, low) gives k.
    Draws& at(int k, double high, double low) {
        r_.script({drawFor(k, high, low)});
        return *this;
    }
    // Draws of 2 in 1..3 (nobody skipped) and of k in 1..n, per candidate.
    Draws& candidate(int k, int n, int skip = 2) { return of(skip, 3).of(k, n); }

private:
    Random& r_;
};

struct RecordedEvent {
    Side side;
    int entry;
    AnalysisEvent event;
    int value;
    int value2;
    bool operator==(const RecordedEvent&) const = default;
};

class EventRecorder : public MatchRecorder {
public:
    std::vector<RecordedEvent> events;
    int kickStats = 0;
    int handballStats = 0;
    // Nobody named is kept as -1.
    void record(MatchContext&, Side side, std::optional<int> entry, AnalysisEvent e, int v, int v2) override {
        events.push_back({side, entry.value_or(-1), e, v, v2});
    }
    void quarterStat(MatchContext&, Side, int, bool kick) override { ++(kick ? kickStats : handballStats); }
    int count(AnalysisEvent e) const {
        int n = 0;
        for (const RecordedEvent& r : events) n += r.event == e ? 1 : 0;
        return n;
    }
};

class GoalsListObserver : public RecordingObserver {
public:
    std::vector<std::string> goals;
    std::vector<double> waitSeconds;
    void goalsListLine(std::string_view line) override { goals.emplace_back(line); }
    void wait(double s) override {
        RecordingObserver::wait(s);
        waitSeconds.push_back(s);
    }
};

// A match set up and in play (clock running at 10:00 of quarter 1), with
// the standard contests, a recorder, and a scripted source.
struct InPlay {
    Settings config = factoryConfig();
    OvalOutline outline = ovalOutline();
    MatchState state;
    Random random = Random::scripted({});
    GoalsListObserver observer;
    EventRecorder recorder;
    std::unique_ptr<MatchEngine> engine;
    Draws draws{random};

    explicit InPlay(test::Kind kind = MatchStage::Season, ContestTable table = ContestTable::standard()) {
        loadFixtureMatch(state, config, kind, 20);
        engine = std::make_unique<MatchEngine>(state, random, observer, config, outline,
                                               MatchHooks{nullptr, nullptr, nullptr, &recorder}, std::move(table));
        engine->setupGame();
        recorder.events.clear();
        state.quarterState = QuarterState::NoEnd;
        state.clockMinutes = 10;
        state.clockSeconds = 0;
        state.eventCount = 1;
        for (TeamState& t : state.teams) {
            for (PlayerRecord& p : t.players) {
                p.fitness = 1;
                p.confidence = 1;
            }
        }
    }

    MatchContext& ctx() { return engine->context(); }
    TeamState& team(Side s) { return state.team(s); }
    PlayerRecord& at(Side s, int entry) { return state.team(s).player(entry); }

    // Only the given slots of the side stand in the ball's zone.
    void onlyInBallZone(Side side, std::initializer_list<int> slots) {
        TeamState& t = team(side);
        const int away = state.ballZone == 1 ? 5 : 1;
        for (int slot = 0; slot < kFieldSlots; ++slot) t.setZone(slot, away);
        for (int slot : slots) t.setZone(slot, state.ballZone);
    }
};

}  // namespace quendara::test
