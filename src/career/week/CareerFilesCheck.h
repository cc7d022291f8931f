#pragma once

// What a career needs before its portal opens, checked once at load so that
// a damaged career is named at once and never plays on with wrong data.
// Each check returns the message to show, naming the file and what is wrong,
// or nullopt when all is well; none of them writes anything.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "career/records/ArchiveChecks.h"
#include "data/db/PendingFiles.h"

namespace quendara {

class CareerStore;

struct SeasonRecord;
struct FixtureFile;

// The files the staged lists of a step cut short will write, by path (the
// last row of each), so that a load checks the career as they will leave
// it before any of them lands.
using FilesAfterLists = std::map<std::filesystem::path, PendingRow>;
FilesAfterLists filesAfterLists(const std::vector<std::vector<PendingRow>>& lists);

// The season record's fields within their ranges: the week and its task
// step, the matches played against the step, season and quarter lengths,
// the year, the calendar's dates and the clubs.
std::optional<std::string> checkSeasonRecordFields(const SeasonRecord& record, const std::filesystem::path& file);

// The fixture's pairs: every club named one of the career's, no club twice
// in a round, no season match with one club only, and every club as many
// season matches as the others where the byes fall evenly.
std::optional<std::string> checkFixturePairs(const FixtureFile& fixture, const SeasonRecord& record,
                                             const std::filesystem::path& file);

// The fixture's season rounds: no empty match before a filled one, and
// every round within the season as full as the others, or as the bye
// rounds are.
std::optional<std::string> checkFixtureRounds(const FixtureFile& fixture, const SeasonRecord& record,
                                              const std::filesystem::path& file);

// The season record against the results stored this year: none of a later
// round or kind of match than the record's week, and no more of its round
// than it counts played.
std::optional<std::string> checkSeasonRecordAgainstResults(const SeasonRecord& record,
                                                           const std::filesystem::path& careerRoot,
                                                           const std::filesystem::path& recordFile);

// The season record against the steps of its year marked done in
// seasonStats.mdb: a step of a later week marked is a record set back or
// replaced by an older copy; once the week's jobs have run, the last step
// marked two weeks or more before the record's week is a seasonStats.mdb
// behind (every week but the second Christmas week marks its team
// management).
std::optional<std::string> checkRecordAgainstSteps(const SeasonRecord& record, const std::filesystem::path& careerRoot,
                                                   const std::filesystem::path& recordFile);

// Whether a copy of `file` staged for a list waits beside it that no list
// of `pending` names: a step committed, and the list that was to put the
// copy in place was lost.
bool stagedCopyUnlisted(const std::filesystem::path& file, const FilesAfterLists& pending = {});
// `problem`, found with `file`, told as the loss of the list in `listDb`
// when an unlisted copy of `file` is staged beside it.
std::optional<std::string> blameLostList(std::optional<std::string> problem, const std::filesystem::path& file,
                                         const std::filesystem::path& listDb, const FilesAfterLists& pending = {});

// How a staged list's rows that hold a file's bytes as they are (older
// builds) are read before they are trusted: rosters, club records, the
// season and coach records and the year's pick file each as its kind.
PendingBytesCheck stagedBytesCheck(const std::filesystem::path& careerRoot, const SeasonRecord& record);

// The career's databases (current/data/seasonStats.mdb and seasonData.mdb,
// history/playerHistory.mdb): each there, opening, passing SQLite's quick
// check and holding its tables.
std::optional<std::string> checkCareerDatabases(const std::filesystem::path& careerRoot);

// The running season's tables: each club's ladder row and coaches' row, the
// season's and the career's player statistics not empty and, from the new
// lists to the finals, a row in each for every player listed at a club,
// the career's counting at least the season's games.
std::optional<std::string> checkSeasonTables(const std::filesystem::path& careerRoot, const SeasonRecord& record);

// The closed seasons' archives (history/<year>.mdb and <year>Data.mdb of
// every year before the running one): each there, opening, passing
// SQLite's quick check and holding the tables read from it. An archive
// whose kept stamp still matches it was checked so before and is only
// looked for; those checked in full here are added to `fresh`, for the
// caller to keep once the load may write.
std::optional<std::string> checkCareerArchives(const std::filesystem::path& careerRoot, const SeasonRecord& record,
                                               ArchiveStamps& fresh);
std::optional<std::string> checkCareerArchives(const std::filesystem::path& careerRoot, const SeasonRecord& record);

// The year's draft pick file, once the year's trade week stored traded
// picks in it: there, not empty, read whole and holding the picks the week
// stored, by round and clubs (as many, where an older build kept only
// that), unless the week's files still wait to be written; and past the
// trade week, the week kept as stored. With the week's list of files lost
// its database is named.
std::optional<std::string> checkDraftPickFile(const std::filesystem::path& careerRoot, const SeasonRecord& record);

// Files a later week of the year reads, once the step that writes them is
// past: the rookie crop from the first round on, and each of the year's
// draft records in the history from its draft on (and read whole whenever
// there).
std::optional<std::string> checkYearFiles(const std::filesystem::path& careerRoot, const SeasonRecord& record,
                                          const FilesAfterLists& pending = {});

// The coach record (<coach>.dat, holding the running season), every club's
// record (teamdata.dat) and the rookie crop once one is made: each there
// and read whole.
std::optional<std::string> checkCareerRecordFiles(const std::filesystem::path& careerRoot, const SeasonRecord& record);

// Every club's line-up files (club list, current 22, default line-up and
// changes) that are there: each a file. A damaged one is written again at
// load, but a folder in its place can be neither read nor replaced.
std::optional<std::string> checkLineupFiles(const std::filesystem::path& careerRoot, const SeasonRecord& record);

// Every club's roster file: there, read whole, holding each player that the
// career's Ratings lists for the club and nobody Ratings puts elsewhere or
// another roster holds (but, in the off-season, players whose contracts
// lapsed), and agreeing with the season's tables on each player's
// development points, injuries and reports. Ratings disagreeing with the
// rosters of several clubs is Ratings' damage.
// The lists are read through `store` when given one.
std::optional<std::string> checkCareerRosters(const std::filesystem::path& careerRoot, const SeasonRecord& record,
                                              const FilesAfterLists& pending = {}, CareerStore* store = nullptr);

}  // namespace quendara
