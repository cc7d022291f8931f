#pragma once

// What one match of the user's club adds to his coach record's counters.

#include <array>
#include <cstdint>
#include <string>

#include "match/engine/MatchState.h"

namespace quendara {

inline constexpr int kCoachScoreItems = 58;

struct CoachMatch {
    Side own = Side::Team1;
    int ownOdds = 0;  // prices in hundredths: equal odds are equal
    int oppOdds = 0;
    std::array<std::string, 3> mediaVotes;  // 3, 2 and 1 votes
    bool finalsOnGameForm = false;          // "FinalsC": counts a finals win
};

// Additions to items 1..58 (index item - 1).
std::array<int, kCoachScoreItems> coachScoreItems(const MatchState& match, const CoachMatch& m);

}  // namespace quendara
