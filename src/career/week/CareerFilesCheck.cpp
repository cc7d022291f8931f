/*
 * Checks a career's files against one another and tells the first disagreement found as a sentence
 * for the player; an empty optional means no problem was found. The first group judges a decoded
 * season record and fixture by themselves, and the rest open the career's databases read-only and
 * compare them with the record, the archives and the roster, draft and line-up files. Several of
 * these read the calendar by the record's week and dereference its club list untested, so
 * checkSeasonRecordFields has to pass first, and checkCareerDatabases belongs before the checks
 * that query. Checks that take a FilesAfterLists see each file as it will be once its pending rows
 * have landed, not as it lies on disk.
 */
#include "career/week/CareerFilesCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <system_error>
#include <tuple>

#include "career/fixture/FixtureFile.h"
#include "career/fixture/SeasonCalendar.h"
#include "career/records/ArchiveChecks.h"
#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "career/week/RosterAgreementCheck.h"
#include "career/week/WeekCommit.h"
#include "career/week/WeekRatings.h"
#include "career/week/WeekTasks.h"
#include "data/FileNames.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/db/DatabaseCheck.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "data/records/ClubRecordFile.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "market/Draft.h"
#include "market/DraftFile.h"
#include "market/TradeStore.h"
#include "matchday/LineupFiles.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// The longest quarter a career offers, in minutes.
constexpr int kLongestQuarter = 20;
// Both bounds are inclusive. The year is held to them before calendarProblem is given it.
constexpr int kFirstYear = 1800;
constexpr int kLastYear = 2999;

// Takes a clause without its full stop, since the stop is added here. The fixture checks below
// define a lambda of the same name, which hides this function and names the fixture as the damaged
// file instead.
std::string damaged(const fs::path& file, const std::string& what) {
    return "The season record " + file.string() + " is damaged: " + what + ".";
}

std::string text(int v) { return std::to_string(v); }

}  // namespace

// Folds the lists into one row for each file. A later row replaces an earlier one for the same
// path, so the lists must come in the order they will land. Keys are normalised, so
// "lists/./a.dat" and "lists/a.dat" share one entry, and a lookup has to normalise its path the
// same way or it will miss.
FilesAfterLists filesAfterLists(const std::vector<std::vector<PendingRow>>& lists) {
    FilesAfterLists after;
    for (const auto& rows : lists)
        for (const PendingRow& row : rows) after[row.file.lexically_normal()] = row;
    return after;
}

namespace {

// Whether a file is there once the lists have landed.
bool thereAfter(const fs::path& file, const FilesAfterLists& pending) {
    std::error_code ec;
    // A listed file counts as there even when the disk has none yet. The error code form makes a
    // path that cannot be examined count as absent instead of throwing.
    return pending.contains(file.lexically_normal()) || fs::is_regular_file(file, ec);
}

// A file's bytes once the lists have landed.
std::vector<std::uint8_t> bytesAfter(const fs::path& file, const FilesAfterLists& pending) {
    // The bytes come from one of three places. With no row, or a row marked inPlace, the file
    // itself is read; a row with a staged path is read from that copy; otherwise the row carries
    // the bytes. The inPlace test comes first, so such a row is read from the file whatever its
    // other fields hold.
    const auto row = pending.find(file.lexically_normal());
    if (row == pending.end() || row->second.inPlace) return readFileBytes(file);
    if (!row->second.staged.empty()) return readFileBytes(row->second.staged);
    return {row->second.bytes.begin(), row->second.bytes.end()};
}

}  // namespace

// Tests run from the plain numbers to those that depend on them, and the first failure is
// returned. The order matters: the week must be in range before it indexes the calendar, and the
// year and season length before the calendar is judged by them.
std::optional<std::string> checkSeasonRecordFields(const SeasonRecord& r, const fs::path& file) {
    if (r.weekIndex < 1 || r.weekIndex > kCalendarWeeks) {
        return damaged(file, "its week " + text(r.weekIndex) + " is not one of 1 to " + text(kCalendarWeeks));
    }
    // Converted only after the range test above, so a zero or negative week cannot become a wrong
    // or huge index.
    const auto at = static_cast<std::size_t>(r.weekIndex);
    if (r.seasonLength < 1 || r.seasonLength > kVoteRounds) {
        return damaged(file, "its season length " + text(r.seasonLength) + " is not one of 1 to " + text(kVoteRounds));
    }
    if (r.quarterLength < 1 || r.quarterLength > kLongestQuarter) {
        return damaged(file, "its quarter length " + text(r.quarterLength) + " is not one of 1 to " +
                                 text(kLongestQuarter) + " minutes");
    }
    if (r.year < kFirstYear || r.year > kLastYear) {
        return damaged(file, "its year " + text(r.year) + " is out of range");
    }
    // Runs before the week's phase, event and round are read further down, as those reads do no
    // bounds check of their own.
    if (auto problem = calendarProblem(r.calendar, r.year, r.seasonLength)) return damaged(file, *problem);
    // A list with a single entry is refused like a missing one, so entry 0 alone does not count as
    // a club. Later checks dereference teamNames without testing it and rely on this.
    if (!r.teamNames || r.teamNames->size() < 2) {
        return damaged(file, "it holds no clubs");
    }
    const WeekKind week{r.calendar.weekPhases[at], r.calendar.weekEvents[at], r.calendar.weekRounds[at]};
    const std::vector<Task> tasks = weekTasks(week);
    // Steps count from 0, so a week of 5 tasks has last step 4. The value words the message and
    // places playStep; a larger task step is not refused.
    const int lastStep = static_cast<int>(tasks.size()) - 1;
    // A step past the week's tasks loads: the portal names it and offers the
    // week's last task.
    if (r.taskStep < 0) {
        return damaged(file, "its task step " + text(r.taskStep) + " is not one of 0 to " + text(lastStep) +
                                 " of week " + text(r.weekIndex));
    }
    if (r.matchesPlayed < 0 || r.matchesPlayed > kVoteSlotsPerRound) {
        return damaged(
            file, "its matches played " + text(r.matchesPlayed) + " is not one of 0 to " + text(kVoteSlotsPerRound));
    }
    // Matches are counted only from the step that plays them: before it the
    // week has played none.
    const auto play = std::find(tasks.begin(), tasks.end(), Task::PlayWeeksGames);
    // A week without a PlayWeeksGames task gets a play step just past its end. With 5 tasks that
    // is 5, so a positive match count is refused at steps 0 to 4. Where the task stands at index
    // 2, a count is accepted from step 2 on, because matches are counted while that step is still
    // running.
    const int playStep = play == tasks.end() ? lastStep + 1 : static_cast<int>(play - tasks.begin());
    if (r.matchesPlayed > 0 && r.taskStep < playStep) {
        return damaged(file, text(r.matchesPlayed) + " matches are counted as played at task step " + text(r.taskStep) +
                                 ", before the week's matches");
    }
    return std::nullopt;
}

// Walks the rounds of all three fixture lists, testing each match's clubs, then compares how many
// season matches the clubs have. The map of played matches does two jobs: its keys are the clubs a
// fixture may name, and its values are the counts. Names are compared exactly, so a difference in
// letter case makes a club unknown.
std::optional<std::string> checkFixturePairs(const FixtureFile& fixture, const SeasonRecord& record,
                                             const fs::path& file) {
    const auto damaged = [&](const std::string& what) {
        return "The fixture " + file.string() + " is damaged: " + what + ".";
    };
    std::map<std::string, int> played;  // season matches by club
    // Each club is entered with 0, so one that the fixture leaves out altogether still takes part
    // in the comparison at the end. Without a club list the map stays empty, and the first club
    // named in a round is reported as unknown.
    if (record.teamNames) {
        for (const std::string& club : *record.teamNames)
            if (!club.empty()) played[club] = 0;
    }
    // The season flag turns on the two rules that belong to season rounds alone: both clubs must
    // be named in a filled match, and matches are counted.
    const struct {
        const DynamicList<FixtureRound>& rounds;
        const char* name;
        bool season;
    } lists[] = {{fixture.preseasonRounds, "pre-season round ", false},
                 {fixture.seasonRounds, "season round ", true},
                 {fixture.finalsRounds, "finals week ", false}};
    for (const auto& list : lists) {
        // Entry 0 of a round list is not a round, so a list of 24 entries holds rounds 1 to 23. A
        // missing list, or one with entry 0 alone, gives 0 and the loop does not run.
        const int last = list.rounds ? static_cast<int>(list.rounds->size()) - 1 : 0;
        for (int r = 1; r <= last; ++r) {
            const FixtureRound* round = findRound(list.rounds, r);
            if (round == nullptr) continue;
            const std::string where = list.name + text(r);
            // Rounds past the season length still have their names and duplicates checked, but
            // they do not add to the counts, which are measured against seasonLength below.
            const bool counted = list.season && r <= record.seasonLength;
            std::set<std::string> seen;
            for (int m = 1; m <= round->slotCount(); ++m) {
                const auto at = static_cast<std::size_t>(m);
                // A name array may be missing or shorter than the round's slot count. The absent
                // name is then read as empty, so in a season round a match with its other name
                // present is reported as having one club only.
                const std::string home =
                    round->homeTeams && at < round->homeTeams->size() ? (*round->homeTeams)[at] : std::string();
                const std::string away =
                    round->awayTeams && at < round->awayTeams->size() ? (*round->awayTeams)[at] : std::string();
                // Pre-season and finals slots may hold a single club; there the name present is
                // still checked below.
                if (list.season && home.empty() != away.empty())
                    return damaged("match " + text(m) + " of " + where + " has one club only");
                for (const std::string& club : {home, away}) {
                    if (club.empty()) continue;
                    const auto known = played.find(club);
                    if (known == played.end())
                        return damaged(where + " names " + club + ", who is not one of the career's clubs");
                    // The set is new for each round, so this catches a club in two matches of a
                    // round and also a match that pairs a club with itself, where the second
                    // insert fails.
                    if (!seen.insert(club).second) return damaged(club + " plays twice in " + where);
                    if (counted) ++known->second;
                }
            }
        }
    }
    // Where the byes can fall evenly (a whole season), every club plays as
    // many matches as the others.
    if (played.empty()) return std::nullopt;
    const int clubs = static_cast<int>(played.size());
    int total = 0;
    for (const auto& [club, n] : played) total += n;
    // Places are the appearances there would be if every club played in every counted round. The
    // smaller of the season length and the rounds in the list is used, to match the rounds the
    // loop above counted.
    const int places =
        clubs * std::min<int>(record.seasonLength,
                              fixture.seasonRounds ? static_cast<int>(fixture.seasonRounds->size()) - 1 : 0);
    // The gap between places and appearances is the number of byes. With 18 clubs and 22 rounds
    // there are 396 places: 360 appearances leave 36 byes, two for each club, so the counts must
    // be equal. With 392 appearances the 4 byes cannot be shared evenly, and unequal counts are
    // accepted. A club appears at most once in a round, so the gap is not negative.
    if ((places - total) % clubs != 0) return std::nullopt;
    // The map cannot be empty here, since that case has returned already, so both iterators can be
    // dereferenced.
    const auto [fewest, most] = std::minmax_element(played.begin(), played.end(),
                                                    [](const auto& a, const auto& b) { return a.second < b.second; });
    if (fewest->second != most->second)
        return damaged(most->first + " play " + text(most->second) + " season matches and " + fewest->first + " " +
                       text(fewest->second) + ": each club plays as many as the others");
    return std::nullopt;
}

namespace {

// A season round's matches, and the first empty slot before a filled one
// (0 when none): the round ends there when it is played, which is damage.
struct RoundMatches {
    // Filled slots counted up to the end of the round, or up to the gap when there is one; after a
    // gap the number is not the round's full count.
    int matches = 0;
    // A slot number counted from 1, which leaves 0 free to mean no gap.
    int gapAt = 0;
};

// Empty slots at the end of a round are ordinary and are left out of the count. An empty slot
// becomes a gap only when a filled one follows: with slots 1 and 3 filled and 2 empty, slot 3 sets
// gapAt to 2 and ends the walk. A slot is judged by its home club alone; checkFixturePairs is what
// reports a season match with one club.
RoundMatches seasonRoundMatches(const FixtureRound& round) {
    RoundMatches out;
    int firstEmpty = 0;
    for (int m = 1; m <= round.slotCount(); ++m) {
        const auto at = static_cast<std::size_t>(m);
        const bool filled = round.homeTeams && at < round.homeTeams->size() && !(*round.homeTeams)[at].empty();
        if (!filled) {
            if (firstEmpty == 0) firstEmpty = m;
        } else if (firstEmpty != 0) {
            out.gapAt = firstEmpty;
            return out;
        } else {
            ++out.matches;
        }
    }
    return out;
}

}  // namespace

// Works in two passes: the first counts the matches of each season round and stops at a gap, the
// second looks for rounds whose size fits neither the full size nor the usual bye size. Rounds
// that findRound does not give are passed over and count towards no size.
std::optional<std::string> checkFixtureRounds(const FixtureFile& fixture, const SeasonRecord& record,
                                              const fs::path& file) {
    const auto damaged = [&](const std::string& what) {
        return "The fixture " + file.string() + " is damaged: " + what + ".";
    };
    // A full round, and the bye rounds each of one size below it.
    std::map<int, int> counted;  // a round's matches -> how many rounds hold that many
    // Keeps each round's size by its number, so that the second pass can name the round that
    // stands out.
    std::map<int, int> matchesOf;
    for (int r = 1; r <= record.seasonLength; ++r) {
        const FixtureRound* round = findRound(fixture.seasonRounds, r);
        if (round == nullptr) continue;
        const RoundMatches n = seasonRoundMatches(*round);
        if (n.gapAt != 0)
            return damaged("match " + text(n.gapAt) + " of season round " + text(r) +
                           " is empty, and later matches of the round are not");
        matchesOf[r] = n.matches;
        ++counted[n.matches];
    }
    // An odd round can be told apart only when there are at least three sizes: the full one, the
    // usual bye size and another.
    if (counted.size() <= 2) {
        // One size of bye round, or none.
        return std::nullopt;
    }
    // Besides the full rounds, bye rounds all hold as many matches: a round
    // of a size fewer rounds share lost matches.
    const int full = counted.rbegin()->first;
    // Picks the size below full that the largest number of rounds share. Say 15 rounds hold 9
    // matches, 6 hold 6 and one holds 8: full is 9, byes becomes 6, and 8 does not displace it
    // because 1 round is not more than 6. The round of 8 is then reported. On a tie the smaller
    // size stays, as the map is walked upwards. Testing for a negative value first keeps
    // counted[-1] from adding a key during the walk.
    int byes = -1;
    for (const auto& [n, rounds] : counted)
        if (n != full && (byes < 0 || rounds > counted[byes])) byes = n;
    for (const auto& [r, n] : matchesOf)
        if (n != full && n != byes)
            return damaged("season round " + text(r) + " holds " + text(n) +
                           " matches, where the fixture's rounds hold " + text(full) + " (or " + text(byes) +
                           " with byes)");
    return std::nullopt;
}

// Looks for stored results that the record does not yet know of, in three steps: later rounds of
// the same phase, later phases, then more results in the current round than the record counts. It
// reports the record only for being behind; fewer stored results than it counts pass here.
std::optional<std::string> checkSeasonRecordAgainstResults(const SeasonRecord& record, const fs::path& careerRoot,
                                                           const fs::path& recordFile) {
    const auto w = static_cast<std::size_t>(record.weekIndex);
    if (w >= record.calendar.weekPhases.size()) return std::nullopt;
    const SeasonPhase phase = record.calendar.weekPhases[w];
    const int round = record.calendar.weekRounds[w];
    // The kinds of stored match in the order the year plays them.
    static constexpr std::array<std::pair<SeasonPhase, std::string_view>, 3> kKinds = {
        {{SeasonPhase::Pre, "Pre"}, {SeasonPhase::Season, "Season"}, {SeasonPhase::Finals, "Finals"}}};
    const auto here = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return k.first == phase; });
    // Weeks outside the three playing phases have no stored type to compare, so the function
    // leaves before it opens the database.
    if (here == kKinds.end()) return std::nullopt;
    const fs::path dataFile = pathNoCase(careerRoot / kCurrentFolder / kDataFolder, kSeasonDataDb);
    Database data(dataFile, OpenMode::ReadOnly);
    const auto behind = [&](const std::string& what) {
        return "The season record " + recordFile.string() + " is behind the results stored in " + dataFile.string() +
               ": " + what + ". It was set back or replaced by an older copy.";
    };
    const std::string type(here->second);
    const int later = data.scalar("SELECT count(*) FROM TeamResults WHERE Type = ? AND Rnd > ?", {type, round}).toInt();
    if (later > 0)
        return behind("it holds " + std::string(seasonPhaseName(phase)) + " round " + text(round) + ", and " +
                      text(later) + " results of later rounds are stored");
    // Starts after the current kind, relying on the table's order. In the pre-season it looks for
    // Season and Finals results, in the season for Finals alone, and in the finals it does not
    // run.
    for (auto k = here + 1; k != kKinds.end(); ++k) {
        const int n = data.scalar("SELECT count(*) FROM TeamResults WHERE Type = ?", {std::string(k->second)}).toInt();
        if (n > 0)
            return behind("it holds the " + std::string(seasonPhaseName(phase)) + ", and " + text(n) +
                          " results of the " + std::string(k->second) + " are stored");
    }
    // A split round's second week follows the first week's results.
    if (record.calendar.weekEvents[w] == "Split Round Week 2") return std::nullopt;
    const int stored =
        data.scalar("SELECT count(*) FROM TeamResults WHERE Type = ? AND Rnd = ?", {type, round}).toInt();
    // With 3 matches counted, 5 stored results mean that the record is behind, while 3 or fewer
    // are accepted.
    if (stored > record.matchesPlayed)
        return behind("it counts " + text(record.matchesPlayed) + " matches played in " +
                      std::string(seasonPhaseName(phase)) + " round " + text(round) + ", and " + text(stored) +
                      " are stored");
    return std::nullopt;
}

// Compares the last week with a stored step against the record's week, and which side is ahead
// decides which file is blamed. At week 10, a last step of week 12 puts the record behind, weeks 9
// and 10 are in order, and week 8 puts the database behind. A year with no stored step gives
// nothing to compare.
std::optional<std::string> checkRecordAgainstSteps(const SeasonRecord& record, const fs::path& careerRoot,
                                                   const fs::path& recordFile) {
    const fs::path statsFile = pathNoCase(careerRoot / kCurrentFolder / kDataFolder, kSeasonStatsDb);
    Database stats(statsFile, OpenMode::ReadOnly);
    const std::optional<int> last = lastSteppedWeek(stats, record.year);
    if (!last) return std::nullopt;
    const std::string marked =
        " marks a step of week " + text(*last) + " of " + text(record.year) + " done, and the season record ";
    if (*last > record.weekIndex)
        return "The season record " + recordFile.string() + " is behind the steps stored: " + statsFile.string() +
               marked + "stands at week " + text(record.weekIndex) + ". It was set back or replaced by an older copy.";
    // One week of difference is normal, because the current week's own step may not be stored yet.
    // A larger gap counts only while reservedInteger is 0; with another value the database is not
    // blamed.
    if (record.reservedInteger == 0 && *last < record.weekIndex - 1)
        return "The career's database " + statsFile.string() + " is behind the season record: it" + marked +
               recordFile.filename().string() + " stands at week " + text(record.weekIndex) +
               ", past the steps of the weeks between. It was replaced by an older copy.";
    return std::nullopt;
}

// Looks through the file's folder for a staged copy of it that its pending row does not name. A
// file without a row makes each such copy unlisted, and so does a row with no staged path. A
// folder that cannot be read sets the error code, which ends the walk, and the answer is false.
bool stagedCopyUnlisted(const fs::path& file, const FilesAfterLists& pending) {
    const auto row = pending.find(file.lexically_normal());
    const std::string name = file.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!isPendingStageName(it->path().filename().string(), name)) continue;
        if (row == pending.end() || row->second.staged.lexically_normal() != it->path().lexically_normal()) return true;
    }
    return false;
}

// Only rewords a problem that another check has found: with no problem it returns none, even if an
// unlisted copy is waiting. The message is joined between two sentences, so the problem passed in
// must be a whole sentence with its full stop. The database is named in the text but not opened
// here.
std::optional<std::string> blameLostList(std::optional<std::string> problem, const fs::path& file,
                                         const fs::path& listDb, const FilesAfterLists& pending) {
    if (!problem || !stagedCopyUnlisted(file, pending)) return problem;
    return "The career's database " + listDb.string() +
           " is damaged: the list of files its last committed step must write is gone. " + *problem +
           " The step's new copy of " + file.filename().string() + " waits beside it, named by no list.";
}

// Builds a check that picks a decoder by the file's name or path and runs it on the bytes. The
// decoded value is dropped, as the decoding is itself the test, and an exception from it goes on
// to the caller. A file that matches no branch is accepted without being decoded.
PendingBytesCheck stagedBytesCheck(const fs::path& careerRoot, const SeasonRecord& record) {
    const fs::path seasonFile = seasonRecordPath(careerRoot);
    // Without a user name the path stays empty, and the comparison below treats an empty path as
    // matching nothing, so no file is taken for the coach record.
    const fs::path coachFile = record.userName.empty() ? fs::path() : coachRecordPath(careerRoot, record.userName);
    const fs::path picksFile = draftPickFilePath(careerRoot, record.year);
    // The paths are captured by value because the returned function outlives this call and its
    // locals.
    return [=](const fs::path& file, const std::string& bytes) {
        // A view of the caller's string, not a copy, so it is valid only while the check runs.
        const std::span<const std::uint8_t> b(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const std::string name = lowerAscii(file.filename().string());
        const std::string suffix = lowerAscii(std::string(kClubListEnding));
        const auto same = [&](const fs::path& a) {
            return !a.empty() && a.lexically_normal() == file.lexically_normal();
        };
        // The name must be longer than the ending, so a file called by the ending alone is not
        // taken for a club's list. Names are compared in lower case here, while the branches that
        // use same compare whole normalised paths.
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            decodeTeamList(b, file.string());
        } else if (name == lowerAscii(std::string(kTeamDataFile))) {
            decodeClubRecord(b, file.string());
        } else if (same(seasonFile)) {
            decodeSeasonRecord(b, file.string());
        } else if (same(coachFile)) {
            decodeCoachRecord(b, file.string());
        } else if (same(picksFile)) {
            decodeDraftFile(b, file.string());
        }
    };
}

// Stops at the first database that is missing, cannot be opened or is damaged, in the order of the
// table. Other checks open these three files directly, so running this one first gives the player
// a plain message about the file.
std::optional<std::string> checkCareerDatabases(const fs::path& careerRoot) {
    const fs::path data = careerRoot / kCurrentFolder / kDataFolder;
    const struct {
        fs::path folder;
        std::string_view name;
        std::vector<std::string> tables;
    } databases[] = {
        {data, kSeasonStatsDb, schema::seasonStatsTables()},
        {data, kSeasonDataDb, schema::seasonDataTables()},
        {careerRoot / kHistoryFolder, kPlayerHistoryDb, schema::playerHistoryTables()},
    };
    for (const auto& d : databases) {
        const auto found = resolveNoCase(d.folder, d.name);
        // The plain joined path serves only to name a missing file; a file that is there is opened
        // under the name found on disk.
        const fs::path file = found ? *found : d.folder / pathFromName(d.name);
        if (!found) return "The career's database " + file.string() + " is missing.";
        if (auto problem = findDatabaseProblem(file, d.tables)) {
            // Lack of access is told apart from damage, so that a file which merely cannot be
            // opened is not called damaged.
            if (problem->noAccess)
                return "The career's database " + file.string() + " cannot be opened: " + problem->what + ".";
            return "The career's database " + file.string() + " is damaged: " + problem->what + ".";
        }
    }
    return std::nullopt;
}

namespace {

// Whether the year's new lists have been made and nothing of the year end
// waits: from the first Christmas week's jobs to the year's last week.
bool newListsMade(const SeasonRecord& record) {
    const auto w = static_cast<std::size_t>(record.weekIndex);
    const SeasonPhase phase = w < record.calendar.weekPhases.size() ? record.calendar.weekPhases[w] : SeasonPhase::None;
    // A year end stopped part way finishes before any match.
    if (record.reservedInteger < 0) return false;
    if (phase == SeasonPhase::Pre || phase == SeasonPhase::Season || phase == SeasonPhase::Finals) return true;
    if (phase != SeasonPhase::Off) return false;
    const auto& events = record.calendar.weekEvents;
    // Entry 0 is skipped because weeks are counted from 1, which also lets the distance from
    // begin() serve as the week number.
    const auto lists = std::find(events.begin() + 1, events.end(), kChristmasWeek1);
    if (lists == events.end()) return false;
    const auto listsWeek = static_cast<int>(lists - events.begin());
    // If the lists week is 50, week 51 gives true and week 49 false. Week 50 itself counts only
    // once reservedInteger is 0.
    return record.weekIndex > listsWeek || (record.weekIndex == listsWeek && record.reservedInteger == 0);
}

}  // namespace

namespace {

// A player seasonStats.mdb lists whom playerHistory.mdb lacks: the history
// is behind, unless the club's roster lacks him too, when seasonStats.mdb
// is the one that is not the career's.
std::string lackedByHistory(const fs::path& careerRoot, const std::string& club, const std::string& name,
                            const fs::path& statsFile, const fs::path& historyFile) {
    const fs::path lists = careerRoot / kCurrentFolder / kListsFolder;
    // Starts as true and is cleared only after the roster has been read. If the read throws, the
    // player is taken to be on the roster and the blame stays with the history database.
    bool onRoster = true;
    try {
        const std::shared_ptr<const TeamListFile> roster = readSharedTeamList(nullptr, lists, club);
        onRoster = false;
        for (std::size_t i = 1; i < roster->players.size(); ++i)
            onRoster = onRoster || lowerAscii(roster->players[i].name) == lowerAscii(name);
    } catch (const RecordFileError&) {
        // A roster that cannot be read is named by its own check.
    }
    if (!onRoster)
        return "The career's database " + statsFile.string() + " is damaged: it lists " + name + " at " + club +
               ", whom neither " + historyFile.filename().string() + " nor the club's roster file " +
               teamListPath(lists, club).filename().string() + " holds. It is another career's copy.";
    return "The career's database " + historyFile.string() + " is damaged: it lacks " + name +
           "'s row of AllPlayerStats. It was emptied or replaced by an older copy.";
}

}  // namespace

// Asks first for rows that must exist in each phase, and then, only while newListsMade holds, for
// the rows of each listed player. Clubs are walked in the record's order and the first missing row
// is returned. The club list must be present, since it is dereferenced untested.
std::optional<std::string> checkSeasonTables(const fs::path& careerRoot, const SeasonRecord& record) {
    const fs::path data = careerRoot / kCurrentFolder / kDataFolder;
    const fs::path statsFile = pathNoCase(data, kSeasonStatsDb);
    const fs::path dataFile = pathNoCase(data, kSeasonDataDb);
    const fs::path historyFile = pathNoCase(careerRoot / kHistoryFolder, kPlayerHistoryDb);
    Database stats(statsFile, OpenMode::ReadOnly);
    Database seasonData(dataFile, OpenMode::ReadOnly);
    Database history(historyFile, OpenMode::ReadOnly);
    const auto lacks = [](const fs::path& file, const std::string& what) {
        return "The career's database " + file.string() + " is damaged: it lacks " + what +
               ". It was emptied or replaced by an older copy.";
    };
    // Each club has its row of the ladder and of the coaches' season,
    // whatever the phase; a match adds to both.
    SqlStatement ladderRow = seasonData.prepare("SELECT 1 FROM LadderNormal WHERE TeamName = ? LIMIT 1");
    // The club's name is looked up in two columns, team and Name, and both lookups must find a
    // row. The prepared statements are kept outside the loop and run again for each club.
    SqlStatement homeCoach = stats.prepare("SELECT 1 FROM AllCoachStats WHERE team = ? LIMIT 1");
    SqlStatement awayCoach = stats.prepare("SELECT 1 FROM AllCoachStats WHERE Name = ? LIMIT 1");
    for (const std::string& club : *record.teamNames) {
        if (club.empty()) continue;
        if (ladderRow.query({club}).eof()) return lacks(dataFile, club + "'s row of LadderNormal");
        if (homeCoach.query({club}).eof() || awayCoach.query({club}).eof())
            return lacks(statsFile, club + "'s row of AllCoachStats");
    }
    for (const auto& [db, file] : {std::pair{&stats, statsFile}, std::pair{&history, historyFile}})
        if (db->query("SELECT 1 FROM AllPlayerStats LIMIT 1").eof()) return lacks(file, "every row of AllPlayerStats");
    // From the new lists to the year end every listed player has his rows,
    // which each of his matches adds to.
    if (!newListsMade(record)) return std::nullopt;
    SqlStatement seasonRow = stats.prepare("SELECT Games FROM AllPlayerStats WHERE Name = ? LIMIT 1");
    SqlStatement careerRow = history.prepare("SELECT Games FROM AllPlayerStats WHERE Name = ? LIMIT 1");
    for (const std::string& club : *record.teamNames) {
        if (club.empty()) continue;
        for (const std::string& name : weekratings::listedUnderContract(stats, club)) {
            RecordSet season = seasonRow.query({name});
            if (season.eof()) return lacks(statsFile, name + "'s row of AllPlayerStats");
            RecordSet career = careerRow.query({name});
            if (career.eof()) return lackedByHistory(careerRoot, club, name, statsFile, historyFile);
            // The career's totals hold the season's games.
            const int games = season.isNull("Games") ? 0 : season.getInt("Games");
            // A null count is read as 0 on both sides. A player with 12 games this season and 150
            // in his career is in order; with 12 and 9 the history is behind, as career totals
            // include the running season.
            const int careerGames = career.isNull("Games") ? 0 : career.getInt("Games");
            if (careerGames < games)
                return "The career's database " + historyFile.string() + " is behind " + statsFile.filename().string() +
                       ": it counts " + text(careerGames) + " career games for " + name + ", who has played " +
                       text(games) + " this season. It was replaced by an older copy.";
        }
    }
    return std::nullopt;
}

namespace {

// A closed year's two archives hold that year's season: neither emptied,
// the games of a player who played carry the year, and each of those games
// is among the results of the year's other archive. Run only on archives
// checked in full, so it rides on their stamps.
std::optional<std::string> archivedYearProblem(const fs::path& statsArchive, const fs::path& dataArchive, int year) {
    Database stats(statsArchive, OpenMode::ReadOnly);
    Database data(dataArchive, OpenMode::ReadOnly);
    const auto damaged = [&](const fs::path& file, const std::string& what) {
        return "The archive of " + text(year) + ", " + file.string() + ", is damaged: " + what + ".";
    };
    for (const auto& [db, file, table] :
         {std::tuple{&stats, statsArchive, "AllPlayerStats"}, std::tuple{&stats, statsArchive, "Ratings"},
          std::tuple{&data, dataArchive, "TeamResults"}, std::tuple{&data, dataArchive, "LadderNormal"}})
        if (db->query("SELECT 1 FROM " + quoteIdentifier(table) + " LIMIT 1").eof())
            return damaged(file, std::string("its table ") + table + " is empty");
    // One player serves as the sample: the first by rowid who has played. Up to three of his games
    // are then compared, which keeps the cost small however large the archive is.
    RecordSet player = stats.query("SELECT Name FROM AllPlayerStats WHERE Games > 0 ORDER BY rowid LIMIT 1");
    // Nobody's games, nothing to date the archive by.
    if (player.eof()) return std::nullopt;
    const std::string name = player.getText("Name");
    // A player's games are kept in a table that bears his name, so the table is looked for before
    // it is queried, and the name is quoted as an identifier.
    if (!stats.hasTable(name)) return damaged(statsArchive, "it lacks the games of " + name);
    const std::string games = "SELECT Type, Rnd, Team, Opp, Year FROM " + quoteIdentifier(name) + " LIMIT 3";
    // The numbered parameters let the two clubs be used twice, so a game is found whichever of
    // them was at home. A game stored with Team A and Opp B also matches a result with HomeTeam B
    // and AwayTeam A.
    SqlStatement result = data.prepare(
        "SELECT 1 FROM TeamResults WHERE Type = ?1 AND Rnd = ?2 AND ((HomeTeam = ?3 AND AwayTeam = ?4) OR "
        "(HomeTeam = ?4 AND AwayTeam = ?3)) LIMIT 1");
    for (RecordSet g = stats.query(games); !g.eof(); g.moveNext()) {
        const std::string match = g.getText("Type") + " round " + text(g.getInt("Rnd")) + ", " + g.getText("Team") +
                                  " against " + g.getText("Opp");
        // The year is tested before the result is looked up. Only when the game belongs to the
        // right year can a missing result be blamed on the other archive.
        if (g.getInt("Year") != year)
            return damaged(statsArchive, "it holds " + name + "'s games of " + text(g.getInt("Year")));
        if (result.query({g.getText("Type"), g.getInt("Rnd"), g.getText("Team"), g.getText("Opp")}).eof())
            return damaged(dataArchive, "its results lack the " + match + ", which " +
                                            statsArchive.filename().string() + " holds: it is another year's");
    }
    return std::nullopt;
}

}  // namespace

// Goes through the closed years from oldest to newest and returns the first problem. The stamps
// already kept are read from the history folder, and fresh is handed to checkArchive for each
// file. Nothing here writes the stamps to disk, so that is left to the caller.
std::optional<std::string> checkCareerArchives(const fs::path& careerRoot, const SeasonRecord& record,
                                               ArchiveStamps& fresh) {
    const fs::path history = careerRoot / kHistoryFolder;
    const ArchiveStamps kept = readArchiveStamps(history);
    // Season numbers count from 1, so a career in its fourth season in 2027 has the closed years
    // 2024, 2025 and 2026. In the first season the loop starts at the running year and does not
    // run.
    for (int year = record.year - record.seasonNumber + 1; year < record.year; ++year) {
        bool readInFull = false;
        std::vector<fs::path> files;
        for (const ArchiveKind& a : archivesOfYear(year)) {
            const auto found = resolveNoCase(history, a.name);
            const fs::path file = found ? *found : history / pathFromName(a.name);
            if (!found) return "The archive of " + text(year) + ", " + file.string() + ", is missing.";
            const ArchiveCheck check = checkArchive(file, a.tables, kept, fresh);
            if (check.problem)
                return "The archive of " + text(year) + ", " + file.string() +
                       (check.noAccess ? ", cannot be opened: " : ", is damaged: ") + *check.problem + ".";
            // One archive read in full is enough, since the comparison needs both: a changed file
            // has to be held against its unchanged partner as well.
            readInFull = readInFull || check.readInFull;
            files.push_back(file);
        }
        // Only an archive checked in full here (new, or changed) is read.
        if (readInFull && files.size() == 2) {
            if (auto problem = archivedYearProblem(files[0], files[1], year)) return problem;
        }
    }
    return std::nullopt;
}

// For callers that do not keep stamps: the new ones are collected in a local and dropped on
// return.
std::optional<std::string> checkCareerArchives(const fs::path& careerRoot, const SeasonRecord& record) {
    ArchiveStamps fresh;
    return checkCareerArchives(careerRoot, record, fresh);
}

namespace {

// Whether the running year is past the step of the week with `event` that
// runs `task`: that week is behind, or it stands after the task's step. The
// first year's off-season came before the career began.
bool pastStep(const SeasonRecord& record, std::string_view event, Task task) {
    if (record.seasonNumber <= 1) return false;
    const auto& events = record.calendar.weekEvents;
    const auto found = std::find(events.begin() + 1, events.end(), event);
    if (found == events.end()) return false;
    const auto week = static_cast<int>(found - events.begin());
    // A different week settles the answer at once; the week's task list is needed only when the
    // career stands in the event's own week.
    if (record.weekIndex != week) return record.weekIndex > week;
    const auto at = static_cast<std::size_t>(week);
    const std::vector<Task> tasks =
        weekTasks({record.calendar.weekPhases[at], record.calendar.weekEvents[at], record.calendar.weekRounds[at]});
    const auto step = std::find(tasks.begin(), tasks.end(), task);
    // Strictly greater, because a career standing on a step has not finished it. For a task at
    // index 2, step 2 gives false and step 3 true. A task the week does not have also gives false.
    return step != tasks.end() && record.taskStep > static_cast<int>(step - tasks.begin());
}

fs::path statsFileOf(const fs::path& careerRoot) {
    return pathNoCase(careerRoot / kCurrentFolder / kDataFolder, kSeasonStatsDb);
}

// Whether the career keeps its trade weeks' rows (older builds did not).
bool tradeWeekTableKept(const fs::path& careerRoot) {
    // The database is a temporary, so it is closed again as soon as the table has been looked for.
    return Database(statsFileOf(careerRoot), OpenMode::ReadOnly).hasTable("TradeWeekStored");
}

int tradedPickCount(const DraftFile& picks) {
    int n = 0;
    for (int r = 1; r <= kDraftRounds; ++r) n += static_cast<int>(tradedPicks(picks, r).size());
    return n;
}

// The picks of a stored list, told as the player reads them.
std::string picksText(const std::string& list) {
    if (list.empty()) return "no traded pick";
    std::string out;
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = list.find('\n', at);
        std::string line = list.substr(at, end - at);
        const std::size_t a = line.find('\t');
        const std::size_t b = line.find('\t', a + 1);
        if (a != std::string::npos && b != std::string::npos)
            line = "the " + line.substr(a + 1, b - a - 1) + "' round " + line.substr(0, a) + " pick to the " +
                   line.substr(b + 1);
        out += (out.empty() ? "" : ", ") + line;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

std::optional<std::string> pickFileProblem(const fs::path& careerRoot, const SeasonRecord& record,
                                           const fs::path& file) {
    // The result has four cases: no value when no trade week is stored for the year, 0 when it
    // traded no picks, a negative number when picks were traded but not how many, and otherwise
    // their number.
    const std::optional<int> picks = tradedPicksStored(careerRoot, record.year);
    if (!picks) {
        // Past the trade week its row keeps it from running again.
        if (pastStep(record, kTradeWeek, Task::TradeWeek) && tradeWeekTableKept(careerRoot))
            return "The draft pick file " + file.string() + " cannot be trusted: the trade week of " +
                   text(record.year) + " was held, and " + statsFileOf(careerRoot).string() + " no longer says so.";
        return std::nullopt;
    }
    std::error_code ec;
    const bool there = fs::exists(file, ec);
    // A week that traded nothing need not have left a file. If one is there all the same, it goes
    // through the tests below and must hold no traded picks.
    if (*picks == 0 && !there) return std::nullopt;
    const std::string traded = "the trade week of " + text(record.year) + " traded " +
                               (*picks < 0 ? std::string("draft picks") : text(*picks) + " draft picks");
    if (!there) return "The draft pick file " + file.string() + " is missing, and " + traded + ".";
    // Tested before decoding, so that an empty file gets its own message together with what the
    // trade week did. If the size cannot be read, the returned value is not 0 and the read that
    // follows decides.
    if (fs::file_size(file, ec) == 0) return "The draft pick file " + file.string() + " is empty, and " + traded + ".";
    DraftFile read;
    try {
        read = readDraftFile(file);
    } catch (const RecordFileError& e) {
        return "The draft pick file is damaged: " + std::string(e.what()) + ".";
    }
    // The week keeps its picks and their clubs; an older build stored only
    // how many, or not even that.
    if (const std::optional<std::string> list = tradedPickListStored(careerRoot, record.year)) {
        if (const std::string held = tradedPickList(read); held != *list)
            return "The draft pick file " + file.string() + " holds " + picksText(held) + ", and the trade week of " +
                   text(record.year) + " traded " + picksText(*list) + ": it is another year's or an older copy.";
    }
    // The list comparison, where a list is stored, has already passed by now. The count is the
    // test left for a week without one, and a negative count is skipped as there is no number to
    // compare.
    if (const int held = tradedPickCount(read); *picks >= 0 && held != *picks)
        return "The draft pick file " + file.string() + " holds " + text(held) + " traded picks, and " + traded +
               ": it is another year's or an older copy.";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> checkDraftPickFile(const fs::path& careerRoot, const SeasonRecord& record) {
    // A stored week whose files wait brings the pick file with them.
    if (tradeFilesPending(careerRoot)) return std::nullopt;
    const fs::path file = draftPickFilePath(careerRoot, record.year);
    // With the week's list of files lost, the new pick file waits unlisted.
    return blameLostList(pickFileProblem(careerRoot, record, file), file, statsFileOf(careerRoot));
}

std::optional<std::string> checkYearFiles(const fs::path& careerRoot, const SeasonRecord& record,
                                          const FilesAfterLists& pending) {
    const fs::path lists = careerRoot / kCurrentFolder / kListsFolder;
    // The rookie crop, made at the first round of each season, is scouted
    // through it and drafted from in the off-season that follows.
    const auto w = static_cast<std::size_t>(record.weekIndex);
    const SeasonPhase phase = w < record.calendar.weekPhases.size() ? record.calendar.weekPhases[w] : SeasonPhase::None;
    // In a first season the crop is expected from round 2 on, or in round 1 once reservedInteger
    // is 0; from the second season it is expected in all phases. The round is indexed only after
    // the phase has proved to be Season, which also shows that the week lies inside the calendar.
    const bool cropMade =
        record.seasonNumber > 1 || phase == SeasonPhase::Finals ||
        (phase == SeasonPhase::Season && (record.calendar.weekRounds[w] > 1 || record.reservedInteger == 0));
    const fs::path crop = teamListPath(lists, rookieClub);
    if (cropMade && !thereAfter(crop, pending))
        return "The rookie crop " + crop.string() + " is missing, and the season's drafts will draft from it.";
    // The year's drafts kept in the history: the rookie draft reads the
    // national draft's.
    const struct {
        DraftKind kind;
        std::string_view event;
        Task task;
    } drafts[] = {{DraftKind::National, kNationalDraftWeek, Task::NationalDraft},
                  {DraftKind::Preseason, kDraftsWeek, Task::PreseasonDraft},
                  {DraftKind::Rookie, kDraftsWeek, Task::RookieDraft}};
    for (const auto& d : drafts) {
        const fs::path file = draftHistoryPath(careerRoot, record.year, d.kind);
        const bool held = pastStep(record, d.event, d.task);
        // A missing record matters only if its draft was held. One that is there is decoded in
        // either case, so a damaged record is reported even before its draft's step has passed.
        if (!thereAfter(file, pending)) {
            if (!held) continue;
            return "The draft record " + file.string() + " is missing, and the " + draftTitle(d.kind) + " of " +
                   text(record.year) + " was held.";
        }
        try {
            // The bytes may come from a staged copy or a pending row, yet errors name the final
            // file, which is the one the player knows.
            decodeDraftFile(bytesAfter(file, pending), file.string());
        } catch (const RecordFileError& e) {
            return "The draft record is damaged: " + std::string(e.what()) + ".";
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkCareerRecordFiles(const fs::path& careerRoot, const SeasonRecord& record) {
    const fs::path lists = careerRoot / kCurrentFolder / kListsFolder;
    // The coach record: read whole, holding the running season's counters.
    // The new lists of the off-season add the season the year end began.
    if (!record.userName.empty()) {
        fs::path file;
        try {
            file = coachRecordPath(careerRoot, record.userName);
            const CoachRecord coach = readCoachRecord(file);
            const auto w = static_cast<std::size_t>(record.weekIndex);
            const SeasonPhase phase =
                w < record.calendar.weekPhases.size() ? record.calendar.weekPhases[w] : SeasonPhase::None;
            const bool beforeNewLists = phase == SeasonPhase::Break || phase == SeasonPhase::Off;
            // In season 4 the record must hold 4 seasons, or 3 during the Break and Off phases. In
            // the first season the subtraction would give 0, so the floor of 1 still asks for one.
            // More seasons than needed are accepted.
            const int needed = std::max(1, record.seasonNumber - (beforeNewLists ? 1 : 0));
            if (coach.seasons() < needed) {
                return "The coach record " + file.string() + " is damaged: it holds " + text(coach.seasons()) +
                       " seasons, not the " + text(needed) + " the career has played.";
            }
        } catch (const RecordFileError& e) {
            return "The coach record is damaged or missing: " + std::string(e.what()) + ".";
        }
    }
    for (const std::string& club : *record.teamNames) {
        if (club.empty()) continue;
        try {
            // The record is read for the exception a bad file raises, and its contents are not
            // used.
            readClubRecord(clubRecordPath(lists, club));
        } catch (const RecordFileError& e) {
            return "A club record is damaged or missing: " + std::string(e.what()) + ".";
        }
    }
    // The rookie crop, once one is made.
    std::error_code ec;
    // A missing crop passes here. Whether one ought to exist by this week is decided in
    // checkYearFiles.
    if (fs::exists(teamListPath(lists, rookieClub), ec)) {
        try {
            readSharedTeamList(nullptr, lists, rookieClub);
        } catch (const RecordFileError& e) {
            return "The rookie crop is damaged: " + std::string(e.what()) + ".";
        }
    }
    return std::nullopt;
}

// Looks only at what stands at each line-up path and does not read contents. A regular file or
// nothing at all is accepted; a folder or another kind of entry is reported, because the game
// could not write its line-up over it.
std::optional<std::string> checkLineupFiles(const fs::path& careerRoot, const SeasonRecord& record) {
    const fs::path lists = careerRoot / kCurrentFolder / kListsFolder;
    for (const std::string& club : *record.teamNames) {
        if (club.empty()) continue;
        for (const std::string& name :
             {clubTextFile(club), clubCurrent22File(club), clubDefaultFile(club), clubChangesFile(club)}) {
            fs::path file;
            try {
                file = clubFilePath(lists, club, name);
            } catch (const LineupFileError& e) {
                return e.what();
            }
            std::error_code ec;
            // With the error code form a status that cannot be read does not throw. It then counts
            // as not existing, so the file is passed over like a missing one.
            const fs::file_status status = fs::status(file, ec);
            // A missing one is written again.
            if (!fs::exists(status) || fs::is_regular_file(status)) continue;
            return "The line-up file " + file.string() +
                   " cannot be read: " + (fs::is_directory(status) ? "a folder" : "something that is not a file") +
                   " stands in its place, and it cannot be written again over it.";
        }
    }
    return std::nullopt;
}

namespace {

// Where the roster table puts each player: his club and whether his
// contract has lapsed, by his name in lower case.
struct RatingsPlace {
    std::string club;
    // A null contract counts as lapsed, as does a value of 0 or below.
    bool lapsed = false;
    std::string startClub;  // the club the season began with
};

std::map<std::string, RatingsPlace> ratingsPlaces(Database& stats) {
    std::map<std::string, RatingsPlace> places;
    // The inner select gives one starting club for each Ratings row. A player without a row in
    // Ratings_Start still appears, with a null that becomes an empty startClub.
    for (RecordSet rs = stats.query("SELECT r.Name AS Name, r.team AS team, r.Contract AS Contract, "
                                    "(SELECT s.team FROM Ratings_Start s WHERE s.Name = r.Name LIMIT 1) AS startTeam "
                                    "FROM Ratings r");
         !rs.eof(); rs.moveNext()) {
        RatingsPlace p;
        p.club = rs.isNull("team") ? std::string() : rs.getText("team");
        p.lapsed = rs.isNull("Contract") || rs.getInt("Contract") <= 0;
        p.startClub = rs.isNull("startTeam") ? std::string() : rs.getText("startTeam");
        // Keys are lower case, and emplace keeps the first row, so a second row whose name differs
        // only in letter case is ignored.
        places.emplace(lowerAscii(rs.getText("Name")), std::move(p));
    }
    return places;
}

bool rolledOver(Database& stats, int year) {
    // The table is looked for first, so a database without it answers false and is not asked a
    // query that would fail.
    return stats.hasTable("ContractRollOver") &&
           stats.scalar("SELECT count(*) FROM ContractRollOver WHERE Year = ?", {year}).toInt() > 0;
}

// Once the year's contracts have rolled over, a player whose contract
// lapsed is on the roster of the club he began the season with, where the
// roll-over sent him: anywhere else, its roster moves were lost.
std::optional<std::string> lapsedAway(const RatingsPlace& place, const std::string& club,
                                      const std::vector<std::string>& clubs) {
    // Gives a clause to put after the player's name, or nothing when he is in place: his contract
    // runs, his starting club is unknown, he is at that club, or that club is not one of the
    // career's. For a lapsed player who began at Reds, being on the Blues roster gives the clause,
    // which names Reds as the career spells it.
    const std::string start = lowerAscii(place.startClub);
    if (!place.lapsed || start.empty() || start == lowerAscii(club)) return std::nullopt;
    const auto ofCareer = std::find_if(clubs.begin(), clubs.end(),
                                       [&](const std::string& c) { return !c.empty() && lowerAscii(c) == start; });
    if (ofCareer == clubs.end()) return std::nullopt;
    return "whose contract lapsed at the roll-over, which puts him on the roster of " + *ofCareer;
}

}  // namespace

namespace {

// What a roster file holds against the roster table: each player there and
// at the club (or, in the off-season, a lapsed one where the roll-over put
// him), and each player the table lists at the club on it. The roster met
// first with each player is in `listedAt`.
struct RosterAgainstTable {
    // The maps, record and database are held by reference, so they must outlive this object.
    const std::map<std::string, RatingsPlace>& places;
    const SeasonRecord& record;
    // Set in the off-season. It lets a lapsed player be on a roster other than the one the table
    // gives him.
    bool lapsedMayStay = false;
    // Narrows the leave given by lapsedMayStay once the year's roll-over is stored: a lapsed
    // player then has to be at the club he began the season with, where that club is known and in
    // the career.
    bool lapsedSentBack = false;
    Database& stats;

    struct Listed {
        std::string club;
        fs::path file;
    };
    // A player on two rosters: the roster that holds him against the table
    // is the one behind, whichever was read first.
    struct Twice {
        std::string name;
        Listed first;
        Listed second;
    };

    // The first thing the table disagrees on is returned in `offTable`.
    void check(const std::string& club, const fs::path& file, const TeamListFile& list,
               std::map<std::string, Listed>& listedAt, std::vector<Twice>& twice,
               std::optional<std::string>& offTable) const {
        std::set<std::string> onList;
        // Players are counted from 1, as entry 0 is not one, and empty names are skipped.
        for (std::size_t i = 1; i < list.players.size(); ++i) {
            const std::string& name = list.players[i].name;
            if (name.empty()) continue;
            const std::string key = lowerAscii(name);
            onList.insert(key);
            // When the name is already known, emplace leaves the first roster in place and gives
            // it back, so the pair can be recorded. Both entries are copied, since the text must
            // still be there when all rosters have been read.
            if (const auto [at, fresh] = listedAt.emplace(key, Listed{club, file}); !fresh)
                twice.push_back({name, at->second, {club, file}});
            // Only the first disagreement is kept, but the loop goes on: the remaining names must
            // still enter listedAt, or a later roster holding the same player would not be
            // noticed.
            if (!offTable) offTable = placeProblem(club, name);
        }
        // The opposite direction, players the table lists who are missing from the roster, is
        // tried only if the roster's own names raised nothing.
        if (offTable) return;
        for (const std::string& name : weekratings::listedUnderContract(stats, club))
            if (!onList.contains(lowerAscii(name))) {
                offTable = "it lacks " + name + ", whom the career lists at the club";
                break;
            }
    }

    // A player on two rosters that the table finds no fault with (a lapsed
    // one in the off-season): the roster of a club other than his is named,
    // else the one read second.
    std::optional<std::string> twiceProblem(const std::vector<Twice>& twice) const {
        if (twice.empty()) return std::nullopt;
        const Twice& t = twice.front();
        const auto place = places.find(lowerAscii(t.name));
        const bool firstHis = place != places.end() && lowerAscii(place->second.club) == lowerAscii(t.first.club);
        // When the table places him at neither club, this choice has no meaning, and the test
        // below returns before it is used. Otherwise the roster that is not his is named: a player
        // on Reds and then Blues whom the table lists at Blues makes the Reds file the damaged
        // one.
        const Listed& behind = firstHis ? t.second : t.first;
        const Listed& his = firstHis ? t.first : t.second;
        const bool secondHis = place != places.end() && lowerAscii(place->second.club) == lowerAscii(t.second.club);
        if (!firstHis && !secondHis)
            return "The roster file " + t.second.file.string() + " is damaged: it holds " + t.name +
                   ", who is on the roster of " + t.first.club + " too.";
        return "The roster file " + behind.file.string() + " is damaged: it holds " + t.name +
               ", who is on the roster of " + his.club + " too, where the career lists him.";
    }

    std::optional<std::string> placeProblem(const std::string& club, const std::string& name) const {
        const auto place = places.find(lowerAscii(name));
        if (place == places.end()) return "it holds " + name + ", whom the career does not list";
        // Comes before the general test, which would let a lapsed player stay wherever he is while
        // lapsedMayStay is set.
        if (lapsedSentBack) {
            if (auto away = lapsedAway(place->second, club, *record.teamNames))
                return "it holds " + name + ", " + *away;
        }
        if (lowerAscii(place->second.club) == lowerAscii(club) || (lapsedMayStay && place->second.lapsed))
            return std::nullopt;
        return "it holds " + name + ", whom the career lists at " +
               (place->second.club.empty() ? std::string("no club") : place->second.club);
    }
};

struct OffTable {
    std::string club;
    fs::path file;
    std::string what;
};

// The date the career began: its first year's pre-season.
double careerStartDate(const SeasonRecord& record) {
    // The career's first year is worked out from the season number: 2027 in season 4 gives 2024. A
    // season number below 1 is treated as 1, which gives the running year.
    return preseasonStartDate(buildCalendar(record.year - std::max<int>(record.seasonNumber, 1) + 1));
}

// The date of the new lists that last emptied the season's reports: this
// year's once made, else last year's.
double lastListsDate(const SeasonRecord& record) {
    const auto w = static_cast<std::size_t>(record.weekIndex);
    const SeasonPhase phase = w < record.calendar.weekPhases.size() ? record.calendar.weekPhases[w] : SeasonPhase::None;
    const int listsWeek = findEventWeek(record.calendar, kChristmasWeek1);
    const bool thisYears = phase == SeasonPhase::Pre || phase == SeasonPhase::Season || phase == SeasonPhase::Finals ||
                           (phase == SeasonPhase::Off && listsWeek > 0 && record.weekIndex >= listsWeek);
    // A date of 0 stands for a calendar in which the lists week is not found.
    if (thisYears) return listsWeek > 0 ? record.calendar.weekDates[static_cast<std::size_t>(listsWeek)] : 0;
    // Last year's calendar is not kept in the record, so it is built again from the year alone.
    const SeasonCalendar last = buildCalendar(record.year - 1);
    const int lastWeek = findEventWeek(last, kChristmasWeek1);
    return lastWeek > 0 ? last.weekDates[static_cast<std::size_t>(lastWeek)] : 0;
}

// Roster files the table disagrees with: one is that roster's damage (or
// the loss of the list that was to replace it); more than one, the table's.
std::optional<std::string> tableOrRoster(const std::vector<OffTable>& offTable, const fs::path& statsFile,
                                         const FilesAfterLists& pending) {
    if (offTable.empty()) return std::nullopt;
    const OffTable& first = offTable.front();
    if (offTable.size() == 1)
        return blameLostList("The roster file " + first.file.string() + " is damaged: " + first.what + ".", first.file,
                             statsFile, pending);
    std::string clubs;
    for (std::size_t i = 0; i < offTable.size(); ++i)
        clubs += (i == 0 ? "" : i + 1 == offTable.size() ? " and " : ", ") + offTable[i].club;
    return "The career's database " + statsFile.string() +
           " is damaged: its table Ratings disagrees with the rosters of " + clubs + " (" +
           first.file.filename().string() + ": " + first.what + "). It was emptied or replaced by an older copy.";
}

}  // namespace

// Reads each club's roster once and feeds it to two comparisons, the roster table's and the
// RosterAgreement's. A missing or unreadable roster ends the check at once, while disagreements
// with the table are gathered from all clubs first, because their number decides whether a roster
// or the table is blamed.
std::optional<std::string> checkCareerRosters(const fs::path& careerRoot, const SeasonRecord& record,
                                              const FilesAfterLists& pending, CareerStore* store) {
    const fs::path current = careerRoot / kCurrentFolder;
    const fs::path lists = current / kListsFolder;
    const fs::path statsFile = pathNoCase(current / kDataFolder, kSeasonStatsDb);
    const fs::path dataFile = pathNoCase(current / kDataFolder, kSeasonDataDb);
    Database stats(statsFile, OpenMode::ReadOnly);
    Database data(dataFile, OpenMode::ReadOnly);
    // From the roll-over to the new lists a roster file still holds the
    // players whose contracts lapsed, as no match is played.
    const auto w = static_cast<std::size_t>(record.weekIndex);
    const bool lapsedMayStay =
        w < record.calendar.weekPhases.size() && record.calendar.weekPhases[w] == SeasonPhase::Off;
    const std::map<std::string, RatingsPlace> places = ratingsPlaces(stats);
    // The roll-over is looked up only in the off-season, since lapsedSentBack has no use outside
    // it.
    const RosterAgainstTable table{places, record, lapsedMayStay, lapsedMayStay && rolledOver(stats, record.year),
                                   stats};
    RosterAgreement agreement(stats, data, statsFile, dataFile, careerStartDate(record), lastListsDate(record));
    std::map<std::string, RosterAgainstTable::Listed> listedAt;  // by lower-case name
    std::vector<RosterAgainstTable::Twice> twice;
    std::vector<OffTable> offTable;
    for (const std::string& club : *record.teamNames) {
        if (club.empty()) continue;
        const fs::path file = teamListPath(lists, club);
        std::shared_ptr<const TeamListFile> list;
        try {
            if (!thereAfter(file, pending)) return "The roster file " + file.string() + " is missing.";
            // A roster with a pending row is decoded from the bytes that will land. Only the
            // others go through readSharedTeamList with the store, as that reads by club and is
            // not told of the pending row.
            list = pending.contains(file.lexically_normal())
                       ? std::make_shared<const TeamListFile>(decodeTeamList(bytesAfter(file, pending), file.string()))
                       : readSharedTeamList(store, lists, club);
        } catch (const RecordFileError& e) {
            return std::string("A roster file is damaged: ") + e.what();
        }
        std::optional<std::string> off;
        table.check(club, file, *list, listedAt, twice, off);
        if (off) offTable.push_back({club, file, *off});
        agreement.addRoster(club, file, *list);
    }
    // The order decides what the player is told. A disagreement with the table explains most about
    // which file is wrong, so it goes first; twiceProblem expects the table to have found no
    // fault; and the agreement is asked last, after it has been given all the rosters.
    if (auto problem = tableOrRoster(offTable, statsFile, pending)) return problem;
    if (auto problem = table.twiceProblem(twice)) return problem;
    return agreement.problem();
}

}  // namespace quendara
