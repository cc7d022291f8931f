#pragma once

// What one shown match holds while its game form is open: the simulation,
// the computer coach, the injuries, reports and analysis it keeps, and the
// crowd drawn at the start. The practice match and the user's career match
// keep one each, owned by their form.

#include <filesystem>
#include <memory>

#include "match/analysis/MatchEventLog.h"
#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchEngine.h"
#include "match/engine/MatchHooks.h"
#include "match/engine/MatchState.h"
#include "match/results/MatchInjuries.h"
#include "match/results/MatchReports.h"

namespace quendara {

struct ShownMatch {
    explicit ShownMatch(const std::filesystem::path& dataFolder) : injuries(dataFolder), reports(dataFolder) {}

    // The engine's hooks; a practice match may leave injuries or reports out.
    MatchHooks hooks(bool withInjuries = true, bool withReports = true) {
        return MatchHooks{&coach, withInjuries ? &injuries : nullptr, withReports ? &reports : nullptr, &log};
    }

    MatchState state;
    ComputerCoach coach;
    MatchInjuries injuries;
    MatchReports reports;
    MatchEventLog log;
    std::unique_ptr<MatchEngine> engine;  // last: it goes before what it uses
    int crowd = 0;
};

}  // namespace quendara
