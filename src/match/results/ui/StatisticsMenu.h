#pragma once

// Connects the game form's entries for the statistics forms and the game
// analysis. They read the match through the getters when chosen, so they
// may be connected before a match is attached.

#include <functional>


namespace quendara {

class GameForm;
struct MatchState;
class MatchEventLog;

struct StatisticsSource {
    std::function<const MatchState*()> state;
    std::function<const MatchEventLog*()> log;  // may give none: zeros
};

void connectStatistics(GameForm& form, StatisticsSource source);

}  // namespace quendara
