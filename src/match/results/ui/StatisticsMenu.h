#pragma once

// The game form's entries for the statistics forms and the game analysis.
// They read the match through the getters when chosen, so they may be
// added before a match is attached.

#include <functional>

class QMenu;
class QWidget;

namespace quendara {

struct MatchState;
class MatchEventLog;

struct StatisticsSource {
    std::function<const MatchState*()> state;
    std::function<const MatchEventLog*()> log;  // may give none: zeros
};

void addStatisticsEntries(QMenu* menu, QWidget* owner, StatisticsSource source);

}  // namespace quendara
