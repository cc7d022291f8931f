/*
 * Runs the converter's jobs against one stored database path. The constructor works out where that
 * database lies, and each method then opens it as a local, hands it to the devtools function of
 * its own name and returns the result. Because the database is a local, it is released when the
 * method returns or a job throws. No state but the path passes from one job to the next, so they
 * can be run in any order.
 */
#include "devtools/ConverterRuns.h"

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/db/Database.h"

namespace quendara::devtools {

namespace fs = std::filesystem;

ConverterRuns::ConverterRuns(const fs::path& gameFolder) : statsDb_(GameFolder(gameFolder).data() / kCareerStatsDb) {}

JobReport ConverterRuns::convertPages(const fs::path& folder) const {
    Database db(statsDb_);
    // The prefix is needed here and below: inside the class the plain name finds the member, which
    // takes no database.
    return devtools::convertPages(db, folder);
}

JobReport ConverterRuns::createPlayerTables(const fs::path& root) const {
    Database db(statsDb_);
    return devtools::createPlayerTables(db, root);
}

JobReport ConverterRuns::deletePlayerTables(const fs::path& root) const {
    Database db(statsDb_);
    return devtools::deletePlayerTables(db, root);
}

JobReport ConverterRuns::convertSeasonPages(const fs::path& root) const {
    Database db(statsDb_);
    return devtools::convertSeasonPages(db, root);
}

JobReport ConverterRuns::rearrangeStats() const {
    Database db(statsDb_);
    return devtools::rearrangeStats(db);
}

JobReport ConverterRuns::convertMatchFile(const fs::path& file) const {
    Database db(statsDb_);
    return devtools::convertMatchFile(db, file);
}

JobReport ConverterRuns::deleteSeasonRows() const {
    Database db(statsDb_);
    return devtools::deleteSeasonRows(db);
}

JobReport ConverterRuns::importSeasonTotals() const {
    Database db(statsDb_);
    return devtools::importSeasonTotals(db);
}

JobReport ConverterRuns::addRoundData(const fs::path& file) const {
    Database db(statsDb_);
    return devtools::addRoundData(db, file);
}

JobReport ConverterRuns::convertTeamCodes() const {
    Database db(statsDb_);
    return devtools::convertTeamCodes(db);
}

JobReport ConverterRuns::checkWithList(const fs::path& listDb) const {
    Database db(statsDb_);
    Database roster(listDb, OpenMode::ReadOnly);
    return devtools::checkWithList(db, roster);
}

std::vector<std::string> ConverterRuns::playersWithoutTable() const {
    Database db(statsDb_, OpenMode::ReadOnly);
    return devtools::playersWithoutTable(db);
}

}  // namespace quendara::devtools
