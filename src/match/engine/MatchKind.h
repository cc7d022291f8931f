#pragma once

#include <optional>

#include "match/engine/Side.h"

namespace quendara {

// What a match counts for.
enum class MatchStage { PreSeason, Season, Finals, Practice };

// Which sides the user coaches; the computer coaches the others.
enum class Coaching { Nobody, Team1, Team2, Both };

constexpr bool coaches(Coaching c, Side s) {
    return c == Coaching::Both || c == (s == Side::Team1 ? Coaching::Team1 : Coaching::Team2);
}

// The mode the full-time storage takes: 0 season, 1 pre-season, 2 finals;
// nothing for practice matches.
constexpr std::optional<int> finishMode(MatchStage stage) {
    switch (stage) {
    case MatchStage::Season: return 0;
    case MatchStage::PreSeason: return 1;
    case MatchStage::Finals: return 2;
    case MatchStage::Practice: break;
    }
    return std::nullopt;
}

}  // namespace quendara
