/*
 * Runs a club's week: the injury countdown and the training session, for every club in one pass or
 * for one club alone. Each entry point opens a TrainingStore, asks it which steps are already
 * marked for this week, works on the roster lists in memory and hands the results to commit().
 * That stores the database rows, the marks and the bytes of the changed files in one transaction
 * and writes the files afterwards. Files still unwritten after a commit are finished when the next
 * store opens, or by finishPendingTraining.
 */
#include "development/TrainingWeek.h"

#include <algorithm>
#include <list>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/db/PendingFiles.h"
#include "data/files/RecordIO.h"
#include "data/records/RatingsTable.h"
#include "development/DevelopmentRatings.h"
#include "development/InjuryCountdown.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFilesTable = "TrainingFiles";  // files a committed step still has to write
constexpr std::string_view kMarksTable = "TrainingWeeks";  // clubs counted down or trained this week
// Kept as text in the Step column: with another wording, done() would miss the marks already
// stored for the week.
constexpr std::string_view kCountedDown = "countdown";
constexpr std::string_view kTrained = "training";
// clubTrains compares these with the week's event exactly, letter case included.
constexpr std::string_view kChristmasWeek1 = "Christmas Break Week 1";
constexpr std::string_view kChristmasWeek2 = "Christmas Break Week 2";

void call(const std::function<void(TrainingPoint)>& hook, TrainingPoint p) {
    if (hook) hook(p);
}

using StagedFile = FileToWrite;

// The training store opens the statistics file as its main database (its
// many tables' schema is then kept from one open to the next) with the
// league file attached as "data"; recovery opens the league file alone.
constexpr std::string_view kData = "data";

std::string in(std::string_view schema, std::string_view table) {
    return quoteIdentifier(schema) + "." + quoteIdentifier(table);
}

// The Club column ignores letter case, so done() finds a club's mark however its name is
// capitalised.
void ensureTables(Database& db) {
    db.exec("CREATE TABLE IF NOT EXISTS " + in(kData, kFilesTable) + " (Seq INTEGER, Path TEXT, Bytes BLOB)");
    db.exec("CREATE TABLE IF NOT EXISTS " + in(kData, kMarksTable) +
            " (Club TEXT COLLATE NOCASE, Year INTEGER, Week INTEGER, Step TEXT)");
}

// One batch, flushed together: a pass is a file or two for every club.
bool writePending(Database& db, std::string_view schema, const fs::path& rosterFolder) {
    return writePendingFiles(db, {kFilesTable, schema}, rosterFolder);
}

Database openLeague(const TrainingWeek& week) {
    std::error_code ec;
    // Checked first because ATTACH can create an absent file, and the week would then run on an
    // empty league.
    if (!fs::exists(week.seasonDataDb, ec)) throw DatabaseError(week.seasonDataDb.string(), "database file not found");
    return Database(week.store, week.seasonStatsDb);
}

// The player database with the league database attached, so a club's step
// commits in both or neither.
class TrainingStore {
public:
    // Keeps a reference to `week`, which must outlive the store.
    TrainingStore(const TrainingWeek& week) : week_(week), db_(openLeague(week)) {
        db_.exec("ATTACH DATABASE ?1 AS " + quoteIdentifier(kData), {week.seasonDataDb.string()});
        ensureTables(db_);
        // Finishes the files of an earlier commit that was cut short. A roster list must therefore
        // be read after the store is built, or the old list could be trained and written back over
        // the newer one.
        writePending(db_, kData, week.rosterFolder);
    }

    bool done(const std::string& club, std::string_view step) {
        return db_.scalar("SELECT COUNT(*) FROM " + in(kData, kMarksTable) +
                              " WHERE Club = ?1 AND Year = ?2 AND Week = ?3 AND Step = ?4",
                          {club, week_.year, week_.weekIndex, std::string(step)})
                   .toInt() > 0;
    }

    // One club's results for commit(). The pointers own nothing and must stay valid until commit()
    // returns; a null one skips its part. `countedDown` and a set `trainedList` are what write the
    // two marks.
    struct Step {
        std::string club;
        bool countedDown = false;
        const std::vector<InjuryRowUpdate>* countdown = nullptr;
        const TeamListFile* trainedList = nullptr;  // Plim rows follow it
        const SessionOutcome* session = nullptr;
        std::vector<StagedFile> files;
    };

    // Commits the steps in one transaction, then writes their files.
    // Returns the Plim rows' values before the first step, by roster entry,
    // when that club trained.
    std::vector<std::array<float, 8>> commit(const std::vector<Step>& steps) {
        std::vector<std::array<float, 8>> first;
        Transaction t = db_.transaction();
        // The bytes are bound as a string, and the cast stores them as a blob.
        SqlStatement file = db_.prepare("INSERT INTO " + in(kData, kFilesTable) +
                                        " (Seq, Path, Bytes) VALUES (?1, ?2, CAST(?3 AS BLOB))");
        // Marks of other weeks are of no more use.
        db_.exec("DELETE FROM " + in(kData, kMarksTable) + " WHERE Year <> ?1 OR Week <> ?2",
                 {week_.year, week_.weekIndex});
        SqlStatement mark =
            db_.prepare("INSERT INTO " + in(kData, kMarksTable) + " (Club, Year, Week, Step) VALUES (?1, ?2, ?3, ?4)");
        // Every step's files staged at once: one flush for the batch.
        std::vector<FileBytes> files;
        for (const Step& s : steps)
            for (const StagedFile& f : s.files) files.push_back({f.file, f.bytes});
        const std::vector<PendingStage> staged = stagePendingFiles(db_, files);
        std::int64_t seq = 0;
        // Counts through `staged` in the order the files were collected above, so both loops must
        // walk steps and files alike.
        std::size_t at = 0;
        for (const Step& s : steps) {
            // The session worked on players already counted down, so its injury rows are stored
            // after the countdown's.
            if (s.countdown) applyInjuryRows(db_, *s.countdown, kData);
            std::vector<std::array<float, 8>> before;
            if (s.trainedList) before = storePlim(*s.trainedList);
            // Only the first step's old values are kept, which suits trainUserClub with its single
            // step; they stay empty when that step trained nobody.
            if (&s == &steps.front()) first = std::move(before);
            if (s.session) storeInjuries(*s.session);
            for (const StagedFile& f : s.files) {
                // `at` moves on even for a skipped file, but `seq` does not. With three files and
                // the second skipped, `at` runs 0, 1, 2 while the rows get Seq 0 and 1.
                const std::string& stored = staged[at++].stored;
                if (stored.empty()) continue;  // the file holds its bytes already
                // The path is kept relative to the roster folder, since the writing step is given
                // that folder again.
                file.run({seq++, f.file.lexically_relative(week_.rosterFolder).generic_string(), stored});
            }
            // The marks share the transaction with the results, so a repeat finds both or neither
            // and cannot apply a step twice.
            if (s.countedDown) mark.run({s.club, week_.year, week_.weekIndex, std::string(kCountedDown)});
            if (s.trainedList) mark.run({s.club, week_.year, week_.weekIndex, std::string(kTrained)});
        }
        call(week_.hook, TrainingPoint::Listed);
        t.commit();
        call(week_.hook, TrainingPoint::Committed);
        // Comes after the commit: a stop in between leaves the bytes in the table for the next
        // store to write, while a stop before it leaves the files as they were.
        writePending(db_, kData, week_.rosterFolder);
        call(week_.hook, TrainingPoint::FilesWritten);
        return first;
    }

private:
    std::vector<std::array<float, 8>> storePlim(const TeamListFile& list) {
        // Entry 0 is the list's blank head: passed over as a row with no name.
        std::vector<developmentratings::PlimPoints> points(list.players.size());
        for (std::size_t j = 1; j < list.players.size(); ++j) {
            const PlayerRecord& p = list.players[j];
            // The order BF, B, C, F, FF, R, K, NK is also that of the values returned, and
            // trainUserClub lists its `after` values the same way.
            points[j] = {p.name, {p.plimBF, p.plimB, p.plimC, p.plimF, p.plimFF, p.plimR, p.plimK, p.plimNK}};
        }
        return developmentratings::storePlimPoints(db_, points);
    }

    void storeInjuries(const SessionOutcome& s) {
        // The inner SELECT picks one row, so of two rows with the same player, date and type only
        // one is closed. Dates are compared as text and must be written by the same isoFromOle.
        SqlStatement end = db_.prepare(
            "UPDATE data.Injury SET InjuryEffect = 0, InjuryLength = 0, InjuryRecoverDate = ?1 WHERE rowid = "
            "(SELECT rowid FROM data.Injury WHERE PlayerName = ?2 AND InjuryDate = ?3 AND InjuryType = ?4 LIMIT 1)");
        for (const EndedInjuryRow& r : s.endedRows) {
            end.run({isoFromOle(r.recoverDate), r.playerName, isoFromOle(r.injuryDate), r.injuryType});
        }
        // New rows go in after the old ones are closed, so the UPDATE above cannot match an injury
        // this session has just added.
        SqlStatement add = db_.prepare(
            "INSERT INTO data.Injury (Type, Rnd, PlayerName, TeamName, InjuryType, InjuryLength, InjuryDate,"
            " InjuryRecoverDate, InjuryEffect) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        for (const NewInjuryRow& r : s.newRows) {
            const InjuryEntry& e = r.entry;
            add.run({std::string(seasonPhaseName(week_.phase)), week_.round, r.playerName, r.teamName, e.injuryType,
                     static_cast<int>(e.injuryLength), isoFromOle(e.injuryDate), isoFromOle(e.injuryRecoverDate),
                     static_cast<double>(e.injuryEffect)});
        }
    }

    const TrainingWeek& week_;
    Database db_;
};

// Leaves out the first and last entries as well as blank names: of 20 entries, 1 to 18 are looked
// at. Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping round.
std::vector<std::string> clubsOf(const TrainingWeek& week) {
    std::vector<std::string> clubs;
    for (std::size_t i = 1; i + 1 < week.teamNames.size(); ++i) {
        if (!week.teamNames[i].empty()) clubs.push_back(week.teamNames[i]);
    }
    return clubs;
}

// Loaded at the first call and kept in the caller's `cache`, so a pass in which no club trains
// does not read it. The reference is good as long as that cache lives.
const InjuryTable& injuryTable(const TrainingWeek& week, std::optional<InjuryTable>& cache) {
    if (!cache) cache = loadInjuryTable(week.dataFolder);
    return *cache;
}

}  // namespace

// Decides by the week alone, without asking whether the club has trained already. In the finals
// only the clubs listed in `finalsTeams` train.
bool clubTrains(const TrainingWeek& week, const std::string& club) {
    if (week.phase == SeasonPhase::Break) return false;
    if (week.weekEvent == kChristmasWeek1 || week.weekEvent == kChristmasWeek2) return false;
    if (week.phase == SeasonPhase::Finals) {
        // The test for an empty name keeps a blank entry in `finalsTeams` from matching a blank
        // club.
        return std::find(week.finalsTeams.begin(), week.finalsTeams.end(), club) != week.finalsTeams.end() &&
               !club.empty();
    }
    return true;
}

// With `crazySim` or `simRestOfWeek` set this is false for the controlled club too, and ai_train
// then trains it like the others.
bool trainedOnScreen(const TrainingWeek& week, const std::string& club) {
    return clubTrains(week, club) && club == week.controlledTeam && !week.crazySim && !week.simRestOfWeek;
}

namespace {

// One club's share of a pass, kept until the pass commits.
struct ClubWork {
    ClubTrainingReport report;
    // Moved into `written` once the club's work is done; after that only `written` holds the
    // players.
    TeamListFile list;
    std::shared_ptr<TeamListFile> written;
    std::vector<InjuryRowUpdate> rows;
    SessionOutcome session;
};

// The club each player trains with as Ratings keeps him, empty for one
// who trains nowhere. Players leave the roster lists only with the new
// season's lists: until then one retired, gone to the free agents at the
// contract roll-over or a rookie out of contract is still listed.
class TrainingClubs {
public:
    TrainingClubs(CareerStore* store, const fs::path& seasonStatsDb) {
        std::error_code ec;
        // Without a statistics file the map stays empty, and gone() then names nobody.
        if (seasonStatsDb.empty() || !fs::exists(seasonStatsDb, ec)) return;
        Database db(store, seasonStatsDb, OpenMode::ReadOnly);
        for (const developmentratings::TrainingPlace& p : developmentratings::clubsTrainingPlayers(db))
            clubOf_[p.name] = p.trained ? p.team : std::string();
    }
    // The players of `club`'s list it no longer trains; one Ratings does
    // not know trains where he is listed.
    std::set<std::string> gone(const TeamListFile& list, const std::string& club) const {
        std::set<std::string> names;
        for (const PlayerRecord& p : list.players) {
            const auto it = clubOf_.find(p.name);
            // A player who trains nowhere is kept with an empty club, which differs from any real
            // club name, so he counts as gone from every list. One missing from the map is left
            // in.
            if (!p.name.empty() && it != clubOf_.end() && !equalsNoCase(it->second, club)) names.insert(p.name);
        }
        return names;
    }

private:
    std::unordered_map<std::string, std::string> clubOf_;
};

// Does the countdown, and with `training` also the session, for each club that still lacks the
// step. Work is gathered in `pending` and `steps` and stored by one commit at the end, so an
// exception on the way leaves the clubs of this pass unmarked and their files untouched.
std::vector<ClubTrainingReport> weekPass(const TrainingWeek& week, Random& random, bool training) {
    std::vector<ClubTrainingReport> reports;
    std::list<ClubWork> pending;  // stable addresses for the steps
    std::vector<TrainingStore::Step> steps;
    std::optional<InjuryTable> table;
    TrainingStore store(week);
    if (week.progress) week.progress(0);
    const std::vector<std::string> clubs = clubsOf(week);
    const double today = week.today();
    const std::optional<TrainingClubs> trainingClubs =
        training ? std::optional<TrainingClubs>(std::in_place, week.store, week.seasonStatsDb) : std::nullopt;
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        const std::string& club = clubs[i];
        // Divides by one more than the number of clubs, so 100 is reported only after the commit:
        // with 18 clubs it runs from 5 to 94.
        if (week.progress) week.progress(static_cast<int>(100 * (i + 1) / (clubs.size() + 1)));
        const bool trains = training && clubTrains(week, club);
        // The club trained on the screen is passed over entirely, countdown included. In a
        // countdown-only pass `trains` is false, so that club is counted down with the rest.
        if (trainedOnScreen(week, club) && trains) continue;
        // The two steps are asked for separately: a club already counted down this week can still
        // train here without losing another week of its injuries.
        const bool countDown = !store.done(club, kCountedDown);
        const bool train = trains && !store.done(club, kTrained);
        if (!countDown && !train) continue;

        ClubWork& work = pending.emplace_back();
        work.report.club = club;
        work.list = readTeamList(week.store, week.rosterFolder, club);
        TeamListFile& list = work.list;
        TrainingFile choices;
        // Sized like the roster list so that both share the index j. Entry 0 and nameless players
        // keep a blank name.
        if (train) choices.resize(list.players.size());
        for (std::size_t j = 1; j < list.players.size(); ++j) {
            PlayerRecord& p = list.players[j];
            if (p.name.empty()) continue;
            // The choice reads the player as he stood before this week's
            // countdown: healed today, he still trains Low.
            const PlayerRecord before = train ? p : PlayerRecord{};
            if (countDown) {
                // Changes `p` in place and returns the Injury row updates that go with it.
                auto more = countDownPlayer(p, today, random);
                work.rows.insert(work.rows.end(), std::make_move_iterator(more.begin()),
                                 std::make_move_iterator(more.end()));
            }
            if (train) {
                choices.names[j] = p.name;
                // The mark is taken after the countdown, unlike the choice below, which is drawn
                // from the copy made before it.
                choices.injured[j] = p.injured != 0 ? -1 : 0;
                // Countdown, choice and session all draw from the same `random`, so moving one of
                // them shifts the draws of everything after it.
                const AutoChoice c = autoTrain_calc(before, week.phase, today, random);
                choices.intensity[j] = c.intensity;
                choices.category1[j] = c.category1;
                choices.category2[j] = c.category2;
            }
        }
        if (train)
            work.session = trainList(list, choices, injuryTable(week, table), week.rules, today, random,
                                     trainingClubs->gone(list, club));

        // The step's pointers lead into `work`, not into this vector, so they hold when `steps`
        // grows. `countdown` is set even if the club was counted down earlier; its rows are then
        // empty.
        TrainingStore::Step& step = steps.emplace_back();
        step.club = club;
        step.countedDown = countDown;
        step.countdown = &work.rows;
        // Read from here on only: kept for the list's next reader as it is.
        work.written = std::make_shared<TeamListFile>(std::move(work.list));
        // Taken from `written`, as `list` has been moved from by now.
        step.trainedList = train ? work.written.get() : nullptr;
        step.session = train ? &work.session : nullptr;
        const std::filesystem::path listFile = teamListPath(week.rosterFolder, club);
        step.files.push_back({listFile, encodeTeamListFor(week.store, listFile, work.written)});
        work.report.countedDown = countDown;
        work.report.trained = train;
    }
    // Every club of the pass commits together: none is ever half done, and
    // the marks keep a redo from doing any of them again.
    if (!steps.empty()) store.commit(steps);
    // Reports are handed out after the commit, so they tell only of stored work. Clubs with
    // nothing left to do have none.
    for (ClubWork& w : pending) {
        w.report.injuries = std::move(w.session.news);
        reports.push_back(std::move(w.report));
    }
    if (week.progress) week.progress(100);
    return reports;
}

}  // namespace

// Also counts down the clubs it handles when that has not been done this week.
std::vector<ClubTrainingReport> ai_train(const TrainingWeek& week, Random& random) {
    return weekPass(week, random, true);
}

// The countdown does not ask clubTrains, so injuries run down in break weeks too, and for clubs
// out of the finals.
std::vector<ClubTrainingReport> countDownEveryClub(const TrainingWeek& week, Random& random) {
    return weekPass(week, random, false);
}

std::vector<PendingRow> checkPendingTraining(const fs::path& seasonDataDb, const fs::path& rosterFolder,
                                             const PendingBytesCheck& sound) {
    std::error_code ec;
    if (!fs::exists(seasonDataDb, ec)) return {};
    Database db(seasonDataDb);
    // The league file is opened alone here, so its tables are under "main" and not under the
    // attached name "data".
    return readPendingFiles(db, {kFilesTable, "main"}, rosterFolder, {}, {.sound = sound});
}

// False when there is no league file; otherwise the answer of the pending-file writer.
bool finishPendingTraining(const fs::path& seasonDataDb, const fs::path& rosterFolder) {
    std::error_code ec;
    if (!fs::exists(seasonDataDb, ec)) return false;
    Database db(seasonDataDb);
    return writePending(db, "main", rosterFolder);
}

// Returns false, with no list read or changed, when the club already has this week's countdown
// mark. It leaves the training mark alone, so the club can still train.
bool countDownClub(const TrainingWeek& week, const std::string& club, Random& random) {
    TrainingStore store(week);
    if (store.done(club, kCountedDown)) return false;
    TeamListFile list = readTeamList(week.store, week.rosterFolder, club);
    const std::vector<InjuryRowUpdate> rows = countDownList(list, week.today(), random);
    TrainingStore::Step step;
    step.club = club;
    step.countedDown = true;
    step.countdown = &rows;
    const std::filesystem::path listFile = teamListPath(week.rosterFolder, club);
    // The list can be given away here because nothing reads it afterwards; trainUserClub still
    // needs its own.
    step.files.push_back({listFile, encodeTeamListFor(week.store, listFile, std::move(list))});
    store.commit({step});
    return true;
}

// More than a query: building the store creates missing tables and writes any files still pending.
bool trainedThisWeek(const TrainingWeek& week, const std::string& club) {
    TrainingStore store(week);
    return store.done(club, kTrained);
}

// Trains one club by the given choices, which trainList also updates with new injuries. It does no
// countdown; that is countDownClub's step, with its own mark.
UserSession trainUserClub(const TrainingWeek& week, const std::string& club, TrainingFile& choices, Random& random) {
    UserSession out;
    std::optional<InjuryTable> table;
    // Loaded before the store opens, so a failure to read the table comes before any database
    // work.
    const InjuryTable& kinds = injuryTable(week, table);
    TrainingStore store(week);
    // A second call in the same week returns with `trained` false and leaves `choices` as they
    // were.
    if (store.done(club, kTrained)) return out;
    TeamListFile list = readTeamList(week.store, week.rosterFolder, club);
    const std::set<std::string> gone = TrainingClubs(week.store, week.seasonStatsDb).gone(list, club);
    SessionOutcome session = trainList(list, choices, kinds, week.rules, week.today(), random, gone);
    TrainingStore::Step step;
    step.club = club;
    step.trainedList = &list;
    step.session = &session;
    const std::filesystem::path listFile = teamListPath(week.rosterFolder, club);
    // Passed without a move: the step still points to `list`, and the result rows below read it
    // after the commit.
    step.files.push_back({listFile, encodeTeamListFor(week.store, listFile, list)});
    // Staged in the same step as the roster list, so the injured marks in the choices cannot be
    // committed without the players they belong to.
    step.files.push_back({trainingFilePath(week.rosterFolder, club), encodeTrainingFile(choices)});
    const auto before = store.commit({step});
    out.trained = true;
    for (std::size_t j = 1; j < list.players.size(); ++j) {
        const PlayerRecord& p = list.players[j];
        // Players the club no longer trains took no part, so they get no result row.
        if (p.name.empty() || gone.count(p.name) > 0) continue;
        TrainingResultRow row;
        row.name = p.name;
        // `before` has an entry for every roster entry, the blank head included, so the same j
        // fits both. It holds the stored Plim values, while `after` comes from the trained list.
        row.before = before[j];
        row.after = {p.plimBF, p.plimB, p.plimC, p.plimF, p.plimFF, p.plimR, p.plimK, p.plimNK};
        out.results.push_back(std::move(row));
    }
    out.injuries = std::move(session.news);
    return out;
}

}  // namespace quendara
