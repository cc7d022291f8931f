#pragma once

// What a running career keeps in memory: which career, where its files lie,
// the week it stands in and the simulation switches. Filled from the season
// record at the start of every week; the record on disk stays the truth.

#include <filesystem>
#include <string>
#include <vector>

#include "data/SeasonPhase.h"

namespace quendara {

struct CareerState {
    std::string careerName;
    std::filesystem::path careerRoot;    // season/<career>
    std::filesystem::path careerFolder;  // season/<career>/current
    std::filesystem::path rosterPath;    // season/<career>/current/lists
    std::string controlledTeam;          // kNoUserClub (or empty): the user has no club
    std::vector<std::string> teamNames;  // clubs in 1..n; 0 and the last entry blank
    std::string userName;
    std::string settingsName;
    int teamCount = 0;
    int seasonYear = 0;
    int seasonNumber = 0;
    int seasonLength = 0;
    int quarterLength = 0;

    // The week, from the calendar row weekIndex.
    int weekIndex = 0;
    int taskStep = 0;
    SeasonPhase seasonPhase = SeasonPhase::None;
    int currentRound = 0;
    std::string weekEvent;
    double weekDate = 0;
    int matchNumber = 0;

    // Clubs of the round: 1..n home, n+1..2n away, 0 unused.
    std::vector<std::string> weekTeams{""};
    // In the finals, every club not yet knocked out.
    std::vector<std::string> finalsTeams{""};

    // Switches of a run of the program, never stored.
    bool simRestOfWeek = false;
    bool simEntirePhase = false;
    bool crazySim = false;
    int crazySimSeasons = 0;
    // Set while the jobs of a week that a simulation's Advance started run:
    // a window with nothing to decide does not stop the player then.
    bool simAdvanced = false;
    // Set with it when that Advance ran a whole phase: the new phase's
    // first week is still part of the run, though its switches are reset.
    bool simAdvancedWhole = false;
};

// The career's clubs in stored order, without the blank entries.
inline std::vector<std::string> careerClubs(const CareerState& state) {
    std::vector<std::string> clubs;
    for (std::size_t i = 1; i + 1 < state.teamNames.size(); ++i) {
        if (!state.teamNames[i].empty()) clubs.push_back(state.teamNames[i]);
    }
    return clubs;
}

}  // namespace quendara
