/*
 * Builds the paths of a career by joining names onto its root. The running season's databases and
 * fixture hang from current(), the archives from history(), and the season record, draft and coach
 * files directly from the root.
 */
#include "data/files/CareerPaths.h"

#include <string_view>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/files/RecordIO.h"

namespace quendara {

namespace fs = std::filesystem;

fs::path CareerPaths::current() const { return root_ / kCurrentFolder; }
fs::path CareerPaths::rosters() const { return current() / kListsFolder; }
fs::path CareerPaths::history() const { return root_ / kHistoryFolder; }

// The folder is joined as spelled; only the file name is passed for matching without regard to
// case.
fs::path CareerPaths::seasonDataDb() const { return pathNoCase(current() / kDataFolder, kSeasonDataDb); }
fs::path CareerPaths::seasonStatsDb() const { return pathNoCase(current() / kDataFolder, kSeasonStatsDb); }
fs::path CareerPaths::fixtureFile() const { return current() / kScheduleFolder / kScheduleDataFile; }

fs::path CareerPaths::seasonRecordFile() const { return root_ / kSeasonDataFile; }
fs::path CareerPaths::draftPickFile(int year) const { return root_ / draftFile(year, kNationalDraftTag); }

fs::path CareerPaths::coachRecordFile(const std::string& coach) const {
    // The bare coach name is checked before a path is built from it, and the error is labelled
    // with the record's file name.
    if (const auto problem = checkPathComponent(coach))
        throw RecordFileError(quendara::coachRecordFile(coach), *problem);
    // Qualified because this member hides the free function of the same name.
    return root_ / pathFromName(quendara::coachRecordFile(coach));
}

fs::path CareerPaths::archive(int year) const { return pathNoCase(history(), yearDb(year)); }
fs::path CareerPaths::dataArchive(int year) const { return pathNoCase(history(), yearDataDb(year)); }
fs::path CareerPaths::archiveGames(int year) const { return history() / yearGamesFile(year); }
fs::path CareerPaths::playerHistoryDb() const { return pathNoCase(history(), kPlayerHistoryDb); }

}  // namespace quendara
