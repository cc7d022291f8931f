#pragma once

// What a career needs before its portal opens, checked once at load so that
// a damaged career is named at once and never plays on with wrong data.
// Each check returns the message to show, naming the file and what is wrong,
// or nullopt when all is well; none of them writes anything.

#include <filesystem>
#include <optional>
#include <string>

namespace quendara {

struct SeasonRecord;

// The season record's fields within their ranges: the week and its task
// step, the matches played against the step, season and quarter lengths,
// the year, the calendar's dates and the clubs.
std::optional<std::string> checkSeasonRecordFields(const SeasonRecord& record, const std::filesystem::path& file);

// The career's databases (current/data/seasonStats.mdb and seasonData.mdb,
// history/playerHistory.mdb): each there, opening, passing SQLite's quick
// check and holding its tables.
std::optional<std::string> checkCareerDatabases(const std::filesystem::path& careerRoot);

// The coach record (<coach>.dat, holding the running season), every club's
// record (teamdata.dat) and the rookie crop once one is made: each there
// and read whole.
std::optional<std::string> checkCareerRecordFiles(const std::filesystem::path& careerRoot, const SeasonRecord& record);

// Every club's roster file: there, not empty or cut short, and holding each
// player that the career's Ratings lists for the club.
std::optional<std::string> checkCareerRosters(const std::filesystem::path& careerRoot, const SeasonRecord& record);

}  // namespace quendara
