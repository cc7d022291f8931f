#pragma once

// The computer's line-ups for a round: every computer club that plays gets
// its pick saved to its line-up files. The only writer of computer picks.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "matchday/LineupFiles.h"
#include "matchday/TeamSelection.h"

namespace quendara {

class CareerStore;

class Random;

struct RoundLineupRequest {
    std::filesystem::path rosterFolder;
    std::vector<std::string> teamNames;  // the league's clubs; empty entries are skipped
    std::string controlledTeam;          // the user's club
    bool simRestOfWeek = false;          // the user's club is picked too
    std::vector<std::string> weekTeams;  // clubs playing this round
    SeasonPhase seasonPhase = SeasonPhase::None;
    int currentRound = 1;
    // The match date of a club this round (for ages in the pre-season);
    // when unset every club's date is 0.
    std::function<double(const std::string&)> matchDateOf;
    // Told 0 first, then 100 / clubs x i after each club i looked at.
    std::function<void(int)> progress;
    // The career's store, keeping what its steps read; none: read afresh.
    CareerStore* store = nullptr;
};

struct ClubLineup {
    std::string club;
    double matchDate = 0;
    TeamSelection selection;
    LineupChanges changes;  // as compared; the file lists them unless round 1
};

// Picks and saves the line-up of every club of the round but the user's
// (his too when the week is simulated). Changes nothing but those clubs'
// line-up files; returns what it did, club by club in league order.
std::vector<ClubLineup> ai_lineup(const RoundLineupRequest& request, Random& random);

}  // namespace quendara
