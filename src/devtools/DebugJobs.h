#pragma once

// What the debug form's buttons run: each job opens the list or the career
// statistics it works on, runs one of the developer's repairs or test runs
// and tells how many rows it changed. Failures throw GameError.

#include <filesystem>
#include <string>
#include <vector>

#include "data/records/SettingsRecord.h"
#include "development/LevelUps.h"
#include "devtools/DebugTools.h"
#include "devtools/SheetImport.h"

namespace quendara {

class Random;

namespace debugtools {

// The lists of the game folder that hold a seasonStats.mdb, by name.
std::vector<std::string> listsWithSeason(const std::filesystem::path& gameFolder);

class DebugJobs {
public:
    DebugJobs(std::filesystem::path gameFolder, Random& random, DevelopmentSettings settings);

    // The list's players in table order; none when it has no Ratings table.
    std::vector<std::string> playerNames(const std::filesystem::path& listFolder) const;
    // The club of the chosen player; an error when none is chosen or he has none.
    std::string clubOf(const std::filesystem::path& listFolder, const std::string& name) const;

    // On the list's seasonStats.mdb.
    int calcLeadership(const std::filesystem::path& listFolder);
    int calcOverall(const std::filesystem::path& listFolder);
    int swapNames(const std::filesystem::path& listFolder);
    int convertImprRatings(const std::filesystem::path& listFolder);
    int convertImprRatings2(const std::filesystem::path& listFolder);
    sheetimport::SheetResult importSheet(const std::filesystem::path& listFolder, const std::filesystem::path& csv);
    // The list's shares from the career statistics.
    int setKickHballRatio(const std::filesystem::path& listFolder);

    // On the game folder's careerStats.mdb.
    int findNullRounds();
    int addToNameDatabase();

    // On the test database; the list is only read.
    std::vector<LevelUp> testRatings(const std::filesystem::path& listFolder, const std::string& name, int weeks);
    int moodScenario(int players);

private:
    std::filesystem::path careerStats() const;

    std::filesystem::path gameFolder_;
    Random& random_;
    DevelopmentSettings settings_;
};

}  // namespace debugtools
}  // namespace quendara
