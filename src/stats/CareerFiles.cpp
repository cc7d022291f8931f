/*
 * Builds the path of each career file from the folders and years held in CareerFiles, worked out
 * anew on each call, so no path has to be refreshed when a field changes. The running season's
 * databases hang off careerFolder, finished years off historyFolder, the season and coach records
 * off careerRoot, and a club's record off rosterPath.
 */
#include "stats/CareerFiles.h"

#include "career/records/CareerClubRecords.h"
#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "data/FileNames.h"

namespace quendara::stats {

namespace fs = std::filesystem;

fs::path CareerFiles::seasonDataDb() const { return pathNoCase(careerFolder / kDataFolder, kSeasonDataDb); }
fs::path CareerFiles::seasonStatsDb() const { return pathNoCase(careerFolder / kDataFolder, kSeasonStatsDb); }
fs::path CareerFiles::archive(int year) const { return pathNoCase(historyFolder, yearDb(year)); }
fs::path CareerFiles::dataArchive(int year) const { return pathNoCase(historyFolder, yearDataDb(year)); }
fs::path CareerFiles::playerHistoryDb() const { return pathNoCase(historyFolder, kPlayerHistoryDb); }
fs::path CareerFiles::seasonRecordFile() const { return seasonRecordPath(careerRoot); }
fs::path CareerFiles::coachRecordFile() const { return coachRecordPath(careerRoot, userName); }
fs::path CareerFiles::clubRecordFile(const std::string& club) const { return clubRecordPath(rosterPath, club); }

}  // namespace quendara::stats
