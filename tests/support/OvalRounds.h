#pragma once

// The game's plug-ins for a career played without windows: the game folders
// tests and benchmarks build have no ground outline (the forms draw it from
// a picture), so the week's rounds are played on an oval.

#include "app/GamePlugins.h"
#include "career/MatchRound.h"
#include "support/MatchFixtures.h"

namespace quendara::test {

inline WeekPlugins gamePluginsWithOvalRounds() {
    WeekPlugins p = gamePlugins();
    p.tasks[Task::PlayWeeksGames].computer = [](WeekContext& ctx) {
        MatchRound round(ctx.state, ctx.gameRoot, ctx.settings, ctx.random, ovalOutline());
        round.load();
        round.playRestHidden();
    };
    return p;
}

}  // namespace quendara::test
