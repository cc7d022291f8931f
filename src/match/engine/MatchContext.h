#pragma once

// What every contest and engine routine works with: the match, the one
// random generator, the observer, the settings, the ground outline and the
// hooks of the other subsystems.

#include "data/Random.h"
#include "data/records/SettingsRecord.h"
#include "match/engine/Geometry.h"
#include "match/engine/MatchHooks.h"
#include "match/engine/MatchObserver.h"
#include "match/engine/MatchState.h"

namespace quendara {

struct MatchContext {
    MatchState& state;
    Random& random;
    MatchObserver& observer;
    const Settings& settings;
    const OvalOutline& outline;
    MatchHooks hooks;

    bool shown() const { return state.matchDelay > 0; }

    void record(Side side, std::optional<int> entry, AnalysisEvent event, int value = 0, int value2 = 0) {
        if (hooks.recorder != nullptr) {
            hooks.recorder->record(*this, side, entry, event, value, value2);
        }
    }
};

}  // namespace quendara
