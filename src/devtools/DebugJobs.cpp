/*
 * Gives each debug action its databases and passes on what the action returns. Jobs on a list open
 * the season statistics in the chosen folder, the repairs of career statistics open the game
 * folder's own file, and the two test runs work on a separate test database. Databases are opened
 * per call and released at its end, so the object itself keeps only the game folder, the settings
 * and a reference to the random source.
 */
#include "devtools/DebugJobs.h"

#include <algorithm>

#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/GameFolder.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "development/DevelopmentRatings.h"
#include "devtools/DevtoolRatings.h"
#include "devtools/TestRuns.h"

namespace quendara::debugtools {

namespace fs = std::filesystem;

namespace {

// The default mode allows writing; the methods that just look something up pass ReadOnly instead.
Database openList(const fs::path& listFolder, OpenMode mode = OpenMode::Existing) {
    return Database(listFolder / kSeasonStatsDb, mode);
}

}  // namespace

std::vector<std::string> listsWithSeason(const fs::path& gameFolder) {
    std::error_code ec;
    std::vector<std::string> lists;
    // With the error code, a lists folder that can't be opened gives an empty loop, and so an
    // empty result, instead of an exception.
    for (const auto& e : fs::directory_iterator(GameFolder(gameFolder).lists(), ec)) {
        if (e.is_directory() && fs::exists(e.path() / kSeasonStatsDb)) lists.push_back(nameFromPath(e.path()));
    }
    // Directory iteration has no guaranteed order, so the names are sorted to come out the same
    // each time.
    std::sort(lists.begin(), lists.end());
    return lists;
}

// The random source is kept by reference and must outlive this object; folder and settings are
// held as members of its own.
DebugJobs::DebugJobs(fs::path gameFolder, Random& random, DevelopmentSettings settings)
    : gameFolder_(std::move(gameFolder)), random_(random), settings_(settings) {}

fs::path DebugJobs::careerStats() const { return GameFolder(gameFolder_).data() / kCareerStatsDb; }

std::vector<std::string> DebugJobs::playerNames(const fs::path& listFolder) const {
    Database db = openList(listFolder, OpenMode::ReadOnly);
    if (!db.hasTable(ratings::kTable)) return {};
    return developmentratings::playerNames(db);
}

std::string DebugJobs::clubOf(const fs::path& listFolder, const std::string& name) const {
    // Checked before the list is opened, so a missing choice is reported even when the folder
    // holds no usable database.
    if (name.empty()) throw GameError("Choose a player first.");
    Database db = openList(listFolder, OpenMode::ReadOnly);
    const SqlValue team = devtoolratings::clubOfPlayer(db, name);
    if (team.isNull()) throw GameError(name + " has no team in the list.");
    return team.toText();
}

int DebugJobs::calcLeadership(const fs::path& listFolder) {
    Database db = openList(listFolder);
    return debugtools::calcLeadership(db);
}

int DebugJobs::calcOverall(const fs::path& listFolder) {
    Database db = openList(listFolder);
    return debugtools::calcOverall(db);
}

int DebugJobs::swapNames(const fs::path& listFolder) {
    Database db = openList(listFolder);
    return debugtools::swapNames(db);
}

int DebugJobs::convertImprRatings(const fs::path& listFolder) {
    Database db = openList(listFolder);
    return debugtools::convertImprRatings(db);
}

int DebugJobs::convertImprRatings2(const fs::path& listFolder) {
    Database db = openList(listFolder);
    return debugtools::convertImprRatings2(db, random_);
}

sheetimport::SheetResult DebugJobs::importSheet(const fs::path& listFolder, const fs::path& csv) {
    Database db = openList(listFolder);
    return sheetimport::importSheet(db, csv, random_);
}

int DebugJobs::setKickHballRatio(const fs::path& listFolder) {
    Database db = openList(listFolder);
    // Both databases stay open for the whole job: the list is changed, the career statistics are
    // queried for each player.
    Database stats(careerStats(), OpenMode::Existing);
    return debugtools::setKickHballRatio(db, stats);
}

int DebugJobs::findNullRounds() {
    Database stats(careerStats(), OpenMode::Existing);
    return debugtools::findNullRounds(stats);
}

int DebugJobs::addToNameDatabase() {
    Database stats(careerStats(), OpenMode::Existing);
    // The names database is passed as a path, not opened here, because the job must first see
    // whether the file exists.
    return debugtools::addToNameDatabase(stats, gameFolder_ / kDataFolder / kNamesDb);
}

std::vector<LevelUp> DebugJobs::testRatings(const fs::path& listFolder, const std::string& name, int weeks) {
    if (name.empty()) throw GameError("Choose a player first.");
    // The list goes in as a folder path; the database opened here is the test one.
    Database db = testruns::openTestDb(gameFolder_);
    return testruns::runTestRatings(listFolder, name, weeks, db, settings_, random_);
}

int DebugJobs::moodScenario(int players) {
    Database db = testruns::openTestDb(gameFolder_);
    return testruns::runMoodScenario(db, players, random_);
}

}  // namespace quendara::debugtools
