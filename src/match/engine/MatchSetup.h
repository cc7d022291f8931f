#pragma once

// What is fixed before the bounce: the clubs and their line-ups, what the
// match counts for, who coaches, the ground and the switches of the match.
// The match screen or the practice set-up fills it; the engine only reads it.

#include <array>
#include <string>

#include "data/SeasonPhase.h"
#include "match/engine/MatchKind.h"
#include "match/engine/Side.h"
#include "match/engine/SlotLayout.h"

namespace quendara {

using LineupNames = std::array<std::string, kLineupSlots>;

struct MatchSetup {
    // Team 1 is the home club.
    std::array<std::string, 2> clubs;
    // The 22 names handed to the loading, in slot order.
    std::array<LineupNames, 2> lineups;

    MatchStage stage = MatchStage::Practice;
    Coaching coaching = Coaching::Nobody;
    SeasonPhase seasonPhase = SeasonPhase::None;
    double matchDate = 0;  // OLE date; injuries and reports carry it
    int matchQuarterLength = 20;
    bool injuriesOn = false;
    bool reportsOn = false;
    bool practiceHealth = false;
    bool practiceConfidence = false;
    int groundLength = 170;
    int groundWidth = 165;
    float homeGroundAdvantage = 0;

    std::string& club(Side s) { return clubs[static_cast<std::size_t>(sideIndex(s))]; }
    const std::string& club(Side s) const { return clubs[static_cast<std::size_t>(sideIndex(s))]; }
    LineupNames& lineup(Side s) { return lineups[static_cast<std::size_t>(sideIndex(s))]; }
    const LineupNames& lineup(Side s) const { return lineups[static_cast<std::size_t>(sideIndex(s))]; }
    const std::string& homeTeam() const { return clubs[0]; }
    const std::string& awayTeam() const { return clubs[1]; }

    // Career matches: fatigue and confidence always on, results stored.
    bool careerMatch() const { return stage != MatchStage::Practice; }
    // Two computer clubs of a career: played hidden, a quarter at a time.
    bool backgroundMatch() const { return careerMatch() && coaching == Coaching::Nobody; }
    // A career match the user coaches.
    bool userCareerMatch() const { return careerMatch() && coaching != Coaching::Nobody; }
    bool userCoaches(Side s) const { return coaches(coaching, s); }
};

}  // namespace quendara
