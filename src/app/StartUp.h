#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quendara {

class Game;

// The settings list of the menu after it was filled: the names, the one
// selected (and so read into the game's settings) and the message to show
// when that file could not be read.
struct SettingsChoice {
    std::vector<std::string> names;
    std::optional<std::string> selected;
    std::optional<std::string> error;
};

// What the main menu shows after its start-up.
struct StartupReport {
    std::string notice;
    std::string dateLabel;
    std::optional<std::string> installError;  // shipped data that could not be written
    SettingsChoice settings;
    std::vector<std::string> birthdays;
    std::optional<std::string> birthdayError;  // the roster list database could not be read
    std::vector<std::string> careers;
    std::optional<std::string> groundsError;  // the ground outline could not be read
    std::vector<std::string> recovered;       // what a killed run left, now put right
    std::vector<std::string> damaged;         // damaged files found, each naming its file
};

// The main menu's start-up, in its order: the game folder and the data it
// ships (the manual too), the settings defaults and then the chosen settings file, the
// statistics browser's options, the date, today's birthdays from the roster
// list those settings name, the careers and the ground outline. Throws
// std::runtime_error only when the game folder itself cannot be made.
// `installTables` writes the game tables the data folder lacks; the forms
// pass the installer that also draws the ground outline.
using TablesInstaller = std::function<void(const std::filesystem::path& dataFolder)>;
StartupReport runStartup(Game& game, std::chrono::year_month_day today, const TablesInstaller& installTables = {});

// Lists the settings files and reads "original" (or the first file).
SettingsChoice getSettings(Game& game);

// Reads the named settings file into the game's settings; returns the
// message to show when it cannot be read (the settings are then unchanged).
std::optional<std::string> selectSettings(Game& game, const std::string& name);

}  // namespace quendara
