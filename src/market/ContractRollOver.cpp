/*
 * Moves every contract on by one season, once per year. advanceContracts reads all rows first,
 * prepares the roster moves in memory, then commits the Ratings changes, the year's mark and the
 * list of roster files together, and writes the files last. The mark tells later calls that the
 * year is done, and the file list lets finishPendingRollOver complete a roll-over that stopped
 * after its commit.
 */
#include "market/ContractRollOver.h"

#include <map>
#include <string>
#include <vector>

#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/db/PendingFiles.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"
#include "market/MarketRatings.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarkTable = "ContractRollOver";
// The roster files the roll-over replaces, listed in its own transaction.
constexpr std::string_view kFilesTable = "ContractRollOverFiles";

fs::path seasonStatsFile(const fs::path& careerFolder) {
    return pathNoCase(pathNoCase(careerFolder, kDataFolder), kSeasonStatsDb);
}

// The table is created by the first roll-over, so a career without it has simply not rolled yet.
bool rolled(Database& db, int seasonYear) {
    return db.hasTable(kMarkTable) &&
           db.scalar("SELECT COUNT(*) FROM ContractRollOver WHERE Year = ?", {seasonYear}).toInt() > 0;
}

using Row = marketratings::RollOverRow;

}  // namespace

bool contractsRolledOver(const fs::path& careerFolder, int seasonYear, CareerStore* store) {
    Database db(store, seasonStatsFile(careerFolder), OpenMode::ReadOnly);
    return rolled(db, seasonYear);
}

std::vector<std::string> lapsingContracts(const fs::path& careerFolder, const std::string& club, int seasonYear) {
    Database db(seasonStatsFile(careerFolder), OpenMode::ReadOnly);
    // After the roll-over, a contract of 1 belongs to a player just starting his last season, such
    // as one reduced from 2. Listing him as leaving now would be a year early, hence the empty
    // result.
    if (rolled(db, seasonYear)) return {};
    return marketratings::lapsingNames(db, club);
}

bool advanceContracts(const fs::path& careerFolder, const fs::path& rosterFolder, int seasonYear, CareerStore* store) {
    Database db(store, seasonStatsFile(careerFolder));
    if (rolled(db, seasonYear)) {
        // The year is done, but its files may not be: a stop between commit and write is made good
        // here.
        writePendingFiles(db, {kFilesTable}, careerFolder);
        return false;
    }

    const std::vector<Row> rows = marketratings::rollOverRows(db);

    // The roster moves are made in memory and listed in the database's own
    // transaction; the files follow its commit, so a stop anywhere leaves the
    // lists and Ratings together (or the files to write at the next load).
    std::map<std::string, TeamListFile> lists;
    // Only players in their last season with nothing pending, whose club differs from the one they
    // started with, are moved. Clubs without such a player never enter the map, so their files are
    // not rewritten.
    for (const Row& r : rows)
        if (r.contract == 1 && r.pending <= 0 && r.team != r.startTeam && !r.startTeam.empty())
            moveBetweenLists(store, lists, rosterFolder, r.name, r.team, r.startTeam);

    Transaction t = db.transaction();
    for (const Row& r : rows) {
        if (r.contract >= 2) {
            // A contract of 3 becomes 2. Veterans stay veterans; everyone else, rookies included,
            // is listed as a senior from now on.
            marketratings::setContract(
                db, r.name, r.contract - 1,
                r.lineupType == ratings::list::kVeteran ? ratings::list::kVeteran : ratings::list::kSenior);
        } else if (r.contract == 1 && r.pending > 0) {
            // The pending years and salary replace the finished contract. Only a rookie changes
            // list here, becoming a senior; other types are kept.
            marketratings::takePendingContract(
                db, r.name, r.pending, r.pendingSalary,
                r.lineupType == ratings::list::kRookie ? ratings::list::kSenior : std::string_view(r.lineupType));
        } else if (r.contract == 1) {
            // A rookie keeps the club in his row and is marked as out of contract, while any other
            // player goes to the free-agent pool.
            const bool rookie = r.lineupType == ratings::list::kRookie;
            marketratings::endContract(db, r.name, rookie ? ratings::list::kRookieOut : ratings::list::kSenior,
                                       rookie ? r.team : std::string(kFreeAgentClub));
        }
        // Contract 0 or below is out of contract already: left as it is.
    }
    db.exec("CREATE TABLE IF NOT EXISTS ContractRollOver (Year INTEGER)");
    // Must be in the same transaction as the contract changes: without the mark, a repeated call
    // would take a second season off every contract.
    db.exec("INSERT INTO ContractRollOver (Year) VALUES (?)", {seasonYear});
    std::vector<FileToWrite> files;
    for (const auto& [club, list] : lists) files.push_back({teamListPath(rosterFolder, club), encodeTeamList(list)});
    listPendingFiles(db, {kFilesTable}, careerFolder, files);
    t.commit();
    writePendingFiles(db, {kFilesTable}, careerFolder);
    return true;
}

std::vector<PendingRow> checkPendingRollOver(const fs::path& careerFolder, const PendingBytesCheck& sound) {
    const fs::path file = seasonStatsFile(careerFolder);
    std::error_code ec;
    // Checked first so that a career without season statistics counts as having nothing pending
    // and no database is opened for it. The error code overload keeps a failed check from
    // throwing; it too counts as no file.
    if (!fs::exists(file, ec)) return {};
    Database db(file);
    return readPendingFiles(db, {kFilesTable}, careerFolder, {}, {.sound = sound});
}

bool finishPendingRollOver(const fs::path& careerFolder) {
    const fs::path file = seasonStatsFile(careerFolder);
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    Database db(file);
    return writePendingFiles(db, {kFilesTable}, careerFolder);
}

}  // namespace quendara
