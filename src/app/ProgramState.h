#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/GroundOutline.h"
#include "stats/BrowserOptions.h"

namespace quendara {

// Where the statistics screens and the lineup code find their data.
enum class ProgramMode : std::int16_t { RosterList = 0, Practice = 1, Career = 2 };

// What the forms share about the running program, passed by reference.
struct ProgramState {
    ProgramMode programMode = ProgramMode::RosterList;
    std::filesystem::path careerFolder;
    std::string careerName;
    std::filesystem::path rosterPath;
    std::string controlledTeam;
    std::vector<std::string> teamNames;  // entries 1..18 are the clubs; 0 blank
    int seasonYear = 0;
    std::string seasonPhase;  // "Break", "Off", "Pre", "Season", "Finals"
    int currentRound = 0;
    int weekIndex = 0;
    int taskStep = 0;
    bool simRestOfWeek = false;
    bool simEntirePhase = false;
    bool crazySim = false;
    GroundOutline groundOutline;  // loaded once at start-up (loadGrounds)
    int seasonEndLog = 0;

    // How the statistics browser opens; the main menu sets them at start.
    stats::BrowserOptions browserOptions;
};

}  // namespace quendara
