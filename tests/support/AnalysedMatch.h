#pragma once

// A shown match of the two fixture clubs played to full time from a seed,
// with its analysis log: what the statistics screens are shown with.

#include <cstdint>

#include "match/analysis/MatchEventLog.h"
#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchEngine.h"
#include "support/MatchFixtures.h"

namespace quendara::test {

struct AnalysedMatch {
    Settings config = factoryConfig();
    OvalOutline outline = ovalOutline();
    MatchState s;
    ComputerCoach coach;
    MatchEventLog log;
    NullObserver observer;
    Random random;

    // played false: set up only, before the first bounce.
    explicit AnalysedMatch(std::uint64_t seed = 7, bool played = true) : random(seed) {
        loadFixtureMatch(s, config, MatchStage::Practice, 20);
        MatchEngine engine(s, random, observer, config, outline, MatchHooks{&coach, nullptr, nullptr, &log});
        engine.setupGame();
        s.matchDelay = 0.0001;  // shown, but no one waits
        if (played) engine.playMatch();
    }
};

}  // namespace quendara::test
