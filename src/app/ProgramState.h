#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "data/records/GroundOutline.h"
#include "stats/BrowserOptions.h"

namespace quendara {

// Where the statistics screens and the lineup code find their data.
enum class ProgramMode : std::int16_t { RosterList = 0, Practice = 1, Career = 2 };

// What the menus and the browser share about the running program, passed by
// reference. What a career keeps is in CareerState.
struct ProgramState {
    ProgramMode programMode = ProgramMode::RosterList;
    // The roster list the list screens and the browser read outside a
    // career; the career's own lists are in CareerState.
    std::filesystem::path rosterPath;
    // A career the new-career form has just built: the menu opens its
    // portal once that form has closed.
    std::string careerToOpen;
    GroundOutline groundOutline;  // loaded once at start-up (loadGrounds)
    int seasonEndLog = 0;

    // How the statistics browser opens; the main menu sets them at start.
    stats::BrowserOptions browserOptions;
};

}  // namespace quendara
