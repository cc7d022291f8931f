/*
 * Puts a MatchEngine together with all it needs and keeps a trace of what it calls. The TestMatch
 * constructor loads the fixture match, and make() then builds the engine on the members, so make()
 * must come before ctx(). During play the engine reports to RecordingObserver and, when asked for,
 * to CountingHooks, and the test reads their lists and counts afterwards.
 */
#pragma once

// A match ready to play in a test: state, scripted or seeded draws, a
// recording observer and counting hooks.

#include <memory>
#include <string>
#include <vector>

#include "match/engine/MatchEngine.h"
#include "support/MatchFixtures.h"

namespace quendara::test {

// Keeps what the engine tells the screen, in order.
class RecordingObserver : public MatchObserver {
public:
    // Holds the text of both kinds of commentary. A scroll without text goes into events only.
    std::vector<std::string> lines;
    std::vector<std::string> events;  // every call, for comparing runs
    int waits = 0;
    int fullTimes = 0;
    std::vector<BallMove> moves;

    void commentary(LineColours c, std::string_view t) override {
        lines.emplace_back(t);
        // The colour is written as its number, so two runs that differ only in colour compare as
        // different.
        events.push_back("line " + std::to_string(static_cast<int>(c)) + " " + std::string(t));
    }
    void commentaryScrollOnly(LineColours) override { events.emplace_back("scroll"); }
    void commentaryKeepColours(std::string_view t) override {
        lines.emplace_back(t);
        events.push_back("line same " + std::string(t));
    }
    void wait(double s) override {
        ++waits;
        // std::to_string writes six decimals, so a wait of 0.5 is kept as "wait 0.500000".
        events.push_back("wait " + std::to_string(s));
    }
    // Without leading zeros: 9 minutes 5 seconds becomes "clock 9:5".
    void clockShown(int m, int s) override { events.push_back("clock " + std::to_string(m) + ":" + std::to_string(s)); }
    void quarterLabel(std::string_view t) override { events.push_back("qtr " + std::string(t)); }
    void scoreChanged(Side s) override { events.push_back("score " + std::to_string(sideIndex(s))); }
    void ballMoved(const BallMove& m) override {
        moves.push_back(m);
        events.push_back("ball " + std::to_string(m.left) + "," + std::to_string(m.top));
    }
    void fullTime() override {
        ++fullTimes;
        events.emplace_back("fulltime");
    }
};

class CountingHooks : public CoachHook, public InjuryHook, public ReportHook, public MatchRecorder {
public:
    int ticks = 0;
    int injuryDraws = 0;
    int reportDraws = 0;
    int benchChecksAtQuarterEnd = 0;
    int records = 0;
    int setupKeyPositionsCalls = 0;
    int setupDefaultsCalls = 0;
    std::vector<int> reportEvents;

    void setupKeyPositions(MatchContext&) override { ++setupKeyPositionsCalls; }
    void setupDefaults(MatchContext&) override { ++setupDefaultsCalls; }
    void tick(MatchContext&) override { ++ticks; }
    void injuryDraw(MatchContext&) override { ++injuryDraws; }
    void benchCheck(MatchContext&, bool end) override {
        // Checks during play are let through uncounted.
        if (end) ++benchChecksAtQuarterEnd;
    }
    void reportDraw(MatchContext& ctx) override {
        ++reportDraws;
        // Keeps the event number at each draw, so a test can see when the draws came and not just
        // how many there were.
        reportEvents.push_back(ctx.state.eventCount);
    }
    void record(MatchContext&, Side, std::optional<int>, AnalysisEvent, int, int) override { ++records; }

    // One object fills all four places, so it must live as long as the engine that uses it.
    MatchHooks hooks() { return {this, this, this, this}; }
};

// Everything one engine needs, owned together.
struct TestMatch {
    Settings config = factoryConfig();
    OvalOutline outline = ovalOutline();
    MatchState state;
    // A fixed seed: each TestMatch starts with the same draws unless the test replaces them.
    Random random{12345};
    RecordingObserver observer;
    CountingHooks counting;
    // Declared last and so destroyed first, while everything passed to it still exists.
    std::unique_ptr<MatchEngine> engine;

    explicit TestMatch(test::Kind kind = MatchStage::Season, int quarterLength = 20) {
        loadFixtureMatch(state, config, kind, quarterLength);
    }
    // Does not set up the game or reload the state; a second call puts a new engine on the match
    // as the first one left it. Without withHooks the counts in counting stay at 0.
    MatchEngine& make(ContestTable table = standin::table(), bool withHooks = false) {
        engine = std::make_unique<MatchEngine>(state, random, observer, config, outline,
                                               withHooks ? counting.hooks() : MatchHooks{}, std::move(table));
        return *engine;
    }
    MatchContext& ctx() { return engine->context(); }
};

}  // namespace quendara::test
