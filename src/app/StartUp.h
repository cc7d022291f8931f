#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quendara {

class Game;

// What the main menu shows after its start-up.
struct StartupReport {
    std::string notice;
    std::string dateLabel;
    std::vector<std::string> settingsNames;
    std::optional<std::string> selectedSettings;
    std::optional<std::string> settingsError;  // the chosen file could not be read
    std::vector<std::string> birthdays;
    std::optional<std::string> birthdayError;  // the roster list database could not be read
    std::vector<std::string> careers;
};

// The main menu's start-up, in its order: the game folder and its shipped
// data, the settings defaults and then the chosen settings file, the
// statistics browser's options, the date, today's birthdays from the roster
// list those settings name, and the careers. Throws std::runtime_error only
// when the game folder itself cannot be made.
StartupReport runStartup(Game& game, std::chrono::year_month_day today);

// Reads the named settings file into the game's settings; returns the
// message to show when it cannot be read (the settings are then unchanged).
std::optional<std::string> selectSettings(Game& game, const std::string& name);

}  // namespace quendara
