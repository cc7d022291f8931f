#include "stats/CareerFiles.h"

#include "career/ClubRecord.h"
#include "career/CoachRecord.h"
#include "career/SeasonRecord.h"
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
