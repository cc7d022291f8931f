/*
 * Stores the results of played matches so that the databases and the career's files change
 * together. Each match is added to an open batch: its rows go into a nested transaction, while its
 * changed files are kept as bytes in memory, where the next match of the batch reads them first.
 * The commit lists those files in a database table within the same transaction, and only then are
 * they renamed into place and the list cleared. A list that survives an interruption is finished
 * before the next batch opens or through finishPendingFullTime. The hook is told of each point
 * passed, and a hook that throws counts as a failure of that point.
 */
#include "career/round/FullTime.h"

#include <algorithm>
#include <array>
#include <vector>

#include "career/records/CareerClubRecords.h"
#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/db/Database.h"
#include "data/db/KeptConnections.h"
#include "data/db/PendingFiles.h"
#include "data/files/CareerPaths.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "data/records/TeamList.h"
#include "match/results/ClubResults.h"
#include "match/results/CoachScore.h"
#include "match/results/InjuryReportStore.h"
#include "match/results/LadderUpdate.h"
#include "match/results/PlayerStatsStore.h"
#include "match/results/ResultDatabases.h"
#include "matchday/MatchOdds.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// The files a committed full time still has to write, in order.
constexpr std::string_view kPendingTable = "FullTimeFiles";

// The whole new content of one file, held in memory until the batch commits. The value of `after`
// also sorts the files in commit, so it sets their writing order.
struct PendingFile {
    fs::path file;
    std::vector<std::uint8_t> bytes;
    FullTimePoint after;  // the point reached once this file and its group are written
};

fs::path rosterFolder(const fs::path& root) { return CareerPaths(root).rosters(); }
fs::path seasonDataFile(const fs::path& root) { return CareerPaths(root).seasonDataDb(); }
fs::path seasonStatsFile(const fs::path& root) { return CareerPaths(root).seasonStatsDb(); }
fs::path playerHistoryFile(const fs::path& root) { return CareerPaths(root).playerHistoryDb(); }

std::vector<fs::path> resultFiles(const fs::path& root) {
    return {seasonDataFile(root), seasonStatsFile(root), playerHistoryFile(root)};
}

// Kept between rounds of a running simulation, with the statements its
// players' rows were stored by.
std::string keptKey(const fs::path& root) { return "full time " + root.lexically_normal().string(); }

// Paths are kept relative to the career, so a moved career still finds them.
std::string relativeName(const fs::path& root, const fs::path& file) {
    // This is computed from the path text alone, without looking at the disk, and with forward
    // slashes on every platform.
    return file.lexically_relative(root).generic_string();
}

void call(const std::function<void(FullTimePoint)>& hook, FullTimePoint p) {
    if (hook) hook(p);
}

// Writes the files as one batch, then clears the list. They are renamed in
// their listed order, grouped by kind, the season record with the match
// counter last; the list is cleared only once every file and folder is
// flushed, so a power cut before then still finds it.
void writeFiles(Database& db, const std::vector<PendingRow>& files, const std::function<void(FullTimePoint)>& hook) {
    // The hook is called once per group, at the last row of each run of equal points. With points
    // A, A, B it is called at rows 1 and 2 and not at row 0. Rows must therefore arrive sorted by
    // point.
    writePendingRows(files, [&](std::size_t k) {
        if (k + 1 == files.size() || files[k + 1].point != files[k].point) {
            call(hook, static_cast<FullTimePoint>(files[k].point));
        }
    });
    clearPendingFiles(db, {kPendingTable});
}

// A row of a temporary table marks an open batch. SQLite ends a
// transaction by itself on some I/O errors, and the row goes with it: the
// batch's matches are lost then, and a later write must not commit alone.
constexpr std::string_view kBatchMark = "temp.FullTimeBatchOpen";

// Must run inside the batch's transaction; a row inserted outside it would survive a rollback and
// prove nothing.
void markBatch(ResultDatabases& dbs) {
    dbs.exec("CREATE TABLE IF NOT EXISTS " + std::string(kBatchMark) + " (Open INTEGER)");
    dbs.exec("INSERT INTO " + std::string(kBatchMark) + " (Open) VALUES (1)");
}

// Intact means exactly one mark. A rolled-back batch leaves no row, or no table at all if that
// batch created it; the query then throws, which also counts as not intact.
bool batchIntact(ResultDatabases& dbs) {
    try {
        RecordSet n = dbs.query("SELECT COUNT(*) FROM " + std::string(kBatchMark));
        return !n.eof() && n.value(0).toInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

// Runs one step; any failure becomes a FullTimeError naming it.
template <class F>
void step(std::string_view what, const MatchState& match, F&& f) {
    try {
        f();
    } catch (const FullTimeError&) {
        // Such an error already has its full message, so it passes through unwrapped.
        throw;
    } catch (const std::exception& e) {
        // The final false marks an error from before the commit; errors raised after it pass true.
        throw FullTimeError("The result of " + versus(match.homeTeam(), match.awayTeam()) +
                                " could not be stored: " + std::string(what) + " failed (" + e.what() +
                                "). Nothing of the match was kept; it can be played again.",
                            false);
    }
}

// The user's own match counts outside the pre-season stage, and so does a match that has the
// controlled club on either side. The second half doesn't look at the stage, so the caller tests
// the match's kind as well.
bool userClubPlayed(const MatchState& match, const SeasonRecord& season) {
    return (match.userCareerMatch() && match.stage != MatchStage::PreSeason) ||
           season.controlledTeam == match.homeTeam() || season.controlledTeam == match.awayTeam();
}

// A club's record with the match's nominations for its round.
template <class PendingBytes>
PendingFile clubNominationsFile(const fs::path& lists, const MatchState& match, Side side, const MatchPlace& place,
                                const MatchVotes& votes, const PendingBytes& pendingBytes) {
    const auto& n = votes.nominations;
    const fs::path file = clubRecordPath(lists, match.club(side));
    const auto* clubBytes = pendingBytes(file);
    // An earlier match of the batch may have changed this record without its being on disk yet, so
    // the bytes held in memory take precedence over the file.
    ClubRecord club = clubBytes ? decodeClubRecord(*clubBytes, file.string()) : readClubRecord(file);
    if (place.round < 1 || place.round > kNominationRounds) {
        throw RecordFileError(file.string(), "no nominations for round " + std::to_string(place.round));
    }
    for (std::size_t k = 0; k < kNominationSlots; ++k) {
        // The first index is the nomination slot and the second the round from 0, so round 5 fills
        // column 4 and leaves the others alone.
        club.bfVotes[k][static_cast<std::size_t>(place.round - 1)] = n[static_cast<std::size_t>(sideIndex(side))][k];
    }
    return {file, encodeClubRecord(club), FullTimePoint::ClubRecords};
}

// The coach's record with the match's score items for this season.
template <class PendingBytes>
PendingFile coachRecordFile(const fs::path& careerRoot, const MatchState& match, const SeasonRecord& season,
                            const MatchVotes& votes, const FullTimeOptions& options, const PendingBytes& pendingBytes,
                            CareerStore* store) {
    const fs::path lists = rosterFolder(careerRoot);
    const fs::path file = coachRecordPath(careerRoot, season.userName);
    const auto* coachBytes = pendingBytes(file);
    CoachRecord coach = coachBytes ? decodeCoachRecord(*coachBytes, file.string()) : readCoachRecord(file);
    // Season 1 uses element 0. The record must already have an element for this season; none is
    // added here.
    const int index = season.seasonNumber - 1;
    if (index < 0 || index >= coach.seasons()) {
        throw RecordFileError(file.string(), "no counters for season " + std::to_string(season.seasonNumber));
    }
    CoachMatch cm;
    cm.own = season.controlledTeam != match.homeTeam() ? Side::Team2 : Side::Team1;
    const MatchOdds odds =
        options.odds ? *options.odds : calcOdds(store, lists, match.homeTeam(), match.awayTeam(), "current22");
    // The odds come as home and away and are needed as own and opponent's. With 1.4 for home and
    // 3.0 for away, a user on Team2 gets 3.0 as his own and 1.4 as the opponent's.
    cm.ownOdds = cm.own == Side::Team1 ? odds.home : odds.away;
    cm.oppOdds = cm.own == Side::Team1 ? odds.away : odds.home;
    for (std::size_t v = 0; v < 3; ++v) cm.mediaVotes[v] = votes.media[v].name;
    cm.finalsOnGameForm = match.stage == MatchStage::Finals && match.coaching != Coaching::Nobody;
    const auto add = coachScoreItems(match, cm);
    for (std::size_t i = 0; i < add.size(); ++i) {
        // The items are added to the season's running counters, so storing a match twice would
        // count it twice. The season's score list is left as it is.
        auto& counter = coach.seasonItems[i][static_cast<std::size_t>(index)];
        counter = static_cast<std::int16_t>(counter + add[i]);
    }
    return {file, encodeCoachRecord(coach), FullTimePoint::CoachRecord};
}

// The medal votes of a season match into the season record.
void storeMedalVotes(ResultDatabases& dbs, SeasonRecord& season, std::size_t week, const MatchPlace& place,
                     const MatchVotes& votes, const fs::path& seasonFile) {
    // A split round's second week follows the results of its first:
    // the week's counter alone would write over their votes. This
    // match's own row is stored already.
    int slot = season.matchesPlayed;
    if (season.calendar.weekEvents[week] == "Split Round Week 2") {
        // With four results of this kind and round stored, this match included, the slot is 4 - 1
        // = 3. The query needs storeTeamResult to have run earlier in the same transaction.
        slot = dbs.db()
                   .scalar("SELECT COUNT(*) FROM " + dbs.data("TeamResults") + " WHERE Type = ?1 AND Rnd = ?2",
                           {std::string(storedKindText(place.kind)), place.round})
                   .toInt() -
               1;
    }
    // A round has nine slots, 0 to 8. A tenth match is refused here with an error that names the
    // season file, before voteIndex could throw its own.
    if (slot < 0 || slot >= kVoteSlotsPerRound) {
        throw RecordFileError(seasonFile.string(), "no medal votes for match " + std::to_string(slot + 1));
    }
    const int at = voteIndex(place.round, slot);
    season.vote3Names[static_cast<std::size_t>(at)] = votes.medal[0];
    season.vote2Names[static_cast<std::size_t>(at)] = votes.medal[1];
    season.vote1Names[static_cast<std::size_t>(at)] = votes.medal[2];
}

}  // namespace

// The names are looked up by the enumerator's number, so the table must keep the order of
// FullTimePoint and grow with it.
std::string_view fullTimePointName(FullTimePoint p) {
    static constexpr std::array<std::string_view, 16> kNames = {
        "start",        "player statistics", "ladder",        "best and crowd",
        "injuries",     "reports",           "team result",   "votes",
        "records",      "files listed",      "committed",     "roster files",
        "club records", "coach record",      "season record", "done"};
    return kNames[static_cast<std::size_t>(p)];
}

namespace {

// Every full time's list ends with the season record that counts its
// matches.
std::vector<PendingRow> readFullTimeList(Database& db, const fs::path& careerRoot,
                                         const PendingBytesCheck& sound = {}) {
    return readPendingFiles(db, {kPendingTable}, careerRoot, "Point",
                            {.mustHold = {seasonRecordPath(careerRoot)}, .sound = sound});
}

// Returns true only when a list was found and written out. An empty list is the normal state after
// a full time that ended properly.
bool finishPending(Database& db, const fs::path& careerRoot, const std::function<void(FullTimePoint)>& hook) {
    const std::vector<PendingRow> files = readFullTimeList(db, careerRoot);
    if (files.empty()) return false;
    writeFiles(db, files, hook);
    return true;
}

}  // namespace

bool finishPendingFullTime(const fs::path& careerRoot, const std::function<void(FullTimePoint)>& hook,
                           CareerStore* store) {
    const fs::path file = seasonDataFile(careerRoot);
    std::error_code ec;
    // With the error code given, exists doesn't throw: a path that can't be examined is treated
    // like a missing database, with nothing to finish.
    if (!fs::exists(file, ec)) return false;
    Database db(store, file);
    return finishPending(db, careerRoot, hook);
}

// Only reads the list and hands it back with the caller's check applied; unlike
// finishPendingFullTime it writes none of the files and leaves the list in place.
std::vector<PendingRow> checkPendingFullTime(const fs::path& careerRoot, const PendingBytesCheck& sound) {
    const fs::path file = seasonDataFile(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    Database db(file);
    return readFullTimeList(db, careerRoot, sound);
}

FullTimeResult storeFullTime(const fs::path& careerRoot, const MatchState& match, int crowd, Random& random,
                             const FullTimeOptions& options, CareerStore* store) {
    // A session for one match: store() commits before it returns, and the destructor then hands
    // the connection back to be kept.
    FullTimeSession session(careerRoot, store);
    return session.store(match, crowd, random, options);
}

// The open transaction of a batch and the files its matches left, in the
// order first written; a later match's copy of a file replaces the earlier.
struct FullTimeSession::Batch {
    // Optional because the Batch object is made first and the transaction is put into it
    // afterwards. Destroying the Batch without a commit rolls the transaction back.
    std::optional<Transaction> work;
    std::vector<PendingFile> files;
};

FullTimeSession::FullTimeSession(fs::path careerRoot, CareerStore* store)
    : careerRoot_(std::move(careerRoot)), store_(store) {}

// An uncommitted batch is dropped before the connection is kept, so the next user never receives
// one with a transaction still open. Exceptions stop here because one leaving a destructor would
// end the program.
FullTimeSession::~FullTimeSession() {
    try {
        dropBatch();
        if (dbs_) keepOpen(store_, keptKey(careerRoot_), resultFiles(careerRoot_), std::move(dbs_));
    } catch (const std::exception&) {
        // The connection's close undoes what is left.
    }
}

// The pointer leads into the batch's own list. It holds only until a match is merged or the batch
// ends, so callers decode from it at once.
const std::vector<std::uint8_t>* FullTimeSession::pendingBytes(const fs::path& file) const {
    if (!batch_) return nullptr;
    for (const PendingFile& f : batch_->files) {
        if (f.file == file) return &f.bytes;
    }
    return nullptr;
}

std::shared_ptr<const TeamListFile> FullTimeSession::teamList(const fs::path& rosterFolder,
                                                              const std::string& club) const {
    return rosterAt(teamListPath(rosterFolder, club));
}

// Shows the list as the open batch has left it, or else the shared copy from the store. Each call
// made while pending bytes exist decodes them anew.
std::shared_ptr<const TeamListFile> FullTimeSession::rosterAt(const fs::path& file) const {
    if (const auto* bytes = pendingBytes(file)) {
        return std::make_shared<const TeamListFile>(decodeTeamList(*bytes, file.string()));
    }
    return readSharedTeamListAt(store_, file);
}

// Looks for a connection in three places: the session's own, one kept from an earlier session, and
// a new one. Unfinished files are written out before the new transaction begins, because this
// batch reads those files and its commit empties the list that names them.
void FullTimeSession::openBatch() {
    if (!dbs_) {
        dbs_ =
            std::static_pointer_cast<ResultDatabases>(takeKept(store_, keptKey(careerRoot_), resultFiles(careerRoot_)));
    }
    if (!dbs_) {
        dbs_ = std::make_shared<ResultDatabases>(seasonDataFile(careerRoot_), seasonStatsFile(careerRoot_),
                                                 playerHistoryFile(careerRoot_));
        // A batch's pages stay in memory until its commit, so the files stay
        // readable to the screens' own connections while a round is played.
        dbs_->db().exec("PRAGMA cache_spill = OFF");
        // Room for every page a round touches, so the next round finds the
        // per-player tables still in memory.
        for (const char* schema : {"main", "stats", "hist"}) {
            dbs_->db().exec("PRAGMA " + std::string(schema) + ".cache_size = -65536");
        }
    }
    dbs_->trimStatements();
    // A full time the program stopped in the middle of comes first.
    finishPending(dbs_->db(), careerRoot_, {});
    // The batch stays in a local until it is marked. If marking fails, the local rolls back and
    // batch_ is still null, so no half-opened batch is left in the session.
    auto batch = std::make_unique<Batch>();
    batch->work.emplace(dbs_->db().transaction());
    markBatch(*dbs_);
    batch_ = std::move(batch);
}

// Does nothing harmful when no batch is open, so the error paths can call it without checking. It
// must run before dbs_ is reset, as the transaction belongs to that connection.
void FullTimeSession::dropBatch() {
    names_.clear();
    if (!batch_) return;
    std::unique_ptr<Batch> batch = std::move(batch_);
    if (dbs_) dbs_->forgetTables();
    // Rolled back as it goes.
    batch.reset();
}

void FullTimeSession::rollback() { dropBatch(); }

// When matches were added earlier, the commit here stores them too, together with this one. If the
// commit fails, they are all lost together.
FullTimeResult FullTimeSession::store(const MatchState& match, int crowd, Random& random,
                                      const FullTimeOptions& options) {
    FullTimeResult result = add(match, crowd, random, options);
    if (result.stored) commit(options.hook);
    return result;
}

FullTimeResult FullTimeSession::add(const MatchState& match, int crowd, Random& random,
                                    const FullTimeOptions& options) {
    // A stage with no stored kind leaves before a batch is opened, and its result doesn't count as
    // stored.
    if (!storedKind(match.stage)) return {};
    // SQLite ends a transaction by itself on some I/O errors; what the batch
    // held is gone then, and a match must not commit on its own.
    if (batch_ && (!dbs_ || !batchIntact(*dbs_))) {
        // Counted before dropBatch, which clears the names.
        const std::size_t lost = names_.size();
        dropBatch();
        dbs_.reset();
        throw FullTimeError("The results of " + std::to_string(lost) +
                                " match(es) were lost by the database before they could be stored; they can be "
                                "played again.",
                            false);
    }
    // Remembers whether this match is the batch's first: if it fails, the batch holds nothing
    // worth keeping.
    const bool opened = !batch_;
    try {
        return addOnce(match, crowd, random, options);
    } catch (...) {
        // By now addOnce has unwound and its nested transaction is undone. If the batch was open
        // before and its mark is still there, the earlier matches stay and the session goes on;
        // otherwise everything is dropped.
        if (dbs_) dbs_->forgetTables();
        if (opened || !dbs_ || !batchIntact(*dbs_)) {
            // The next match starts from a fresh connection.
            dropBatch();
            dbs_.reset();
        }
        throw;
    }
}

void FullTimeSession::commit(const std::function<void(FullTimePoint)>& hook) {
    if (!batch_) return;
    // The text and the `one` flag are taken now because dropBatch and the successful path both
    // empty names_, while later messages still need them.
    const std::string what = names_.size() == 1 ? "The result of " + names_.front()
                                                : "The results of " + std::to_string(names_.size()) + " matches";
    const bool one = names_.size() == 1;
    // Wraps each step before the commit. Any failure drops the whole batch and its connection, not
    // just one match, and the error says how many matches are affected.
    auto attempt = [&](std::string_view stepName, auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            dropBatch();
            dbs_.reset();
            throw FullTimeError(
                what + " could not be stored: " + std::string(stepName) + " failed (" + e.what() + "). Nothing of " +
                    (one ? "the match was kept; it can be played again." : "them was kept; they can be played again."),
                false);
        }
    };
    // The files as listed, kept to be renamed in after the commit.
    std::vector<PendingRow> files;
    attempt("listing the files to write", [&] {
        // Tested again because the loss may have come after the last match was added. Without it,
        // the statements below would run outside any transaction and the file list could be stored
        // without its results.
        if (!dbs_ || !batchIntact(*dbs_)) throw GameError("the database ended the transaction");
        Database& db = dbs_->db();
        // Grouped by kind, the season record with the counters last.
        std::stable_sort(batch_->files.begin(), batch_->files.end(),
                         [](const PendingFile& a, const PendingFile& b) { return a.after < b.after; });
        db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kPendingTable) +
                " (Seq INTEGER, Path TEXT, Bytes BLOB, Point INTEGER)");
        // The list is emptied and refilled inside the batch's transaction, so a rollback brings
        // back the rows as they were.
        dbs_->exec("DELETE FROM " + quoteIdentifier(kPendingTable));
        SqlStatement& insert = dbs_->statement("INSERT INTO " + quoteIdentifier(kPendingTable) +
                                               " (Seq, Path, Bytes, Point) VALUES (?1, ?2, CAST(?3 AS BLOB), ?4)");
        // Made from what the batch read and changed: none is compared with
        // the file it replaces.
        std::vector<FileBytes> written;
        written.reserve(batch_->files.size());
        for (const PendingFile& f : batch_->files) written.push_back({f.file, f.bytes, true});
        // The staged entries are parallel to `written`, so entry i belongs to batch file i below.
        const std::vector<PendingStage> staged = stagePendingFiles(db, written);
        files.reserve(batch_->files.size());
        for (std::size_t i = 0; i < batch_->files.size(); ++i) {
            PendingRow& row = files.emplace_back();
            // Moving the path out is fine because the batch ends either way: a failure drops it
            // and a success resets it.
            row.file = std::move(batch_->files[i].file);
            row.staged = staged[i].staged;
            row.point = static_cast<int>(batch_->files[i].after);
            insert.run(
                {static_cast<std::int64_t>(i), relativeName(careerRoot_, row.file), staged[i].stored, row.point});
        }
        // The mark goes within the same transaction. The temporary table lives as long as the
        // connection, which later batches reuse: a row left behind would make their count 2, and
        // batchIntact would call them lost.
        dbs_->exec("DELETE FROM " + std::string(kBatchMark));
    });
    attempt("the step after files listed", [&] { call(hook, FullTimePoint::FilesListed); });
    // This is the turning point: up to here a failure undoes everything, and afterwards the
    // results stand whatever happens to the files.
    attempt(one ? "committing the match" : "committing the matches", [&] { batch_->work->commit(); });
    // The batch is closed before the files are written, so an error below can't lead to a
    // rollback, and the session is ready for another match.
    batch_.reset();
    names_.clear();
    dbs_->forgetTables();
    try {
        call(hook, FullTimePoint::Committed);
        writeFiles(dbs_->db(), files, hook);
        call(hook, FullTimePoint::Done);
    } catch (const std::exception& e) {
        // The results are in the database and the list still names the files, so the error passes
        // true, and the match must not be played again.
        throw FullTimeError(what + (one ? " is" : " are") +
                                " stored, but the career's files could not all be written (" + e.what() +
                                "). They are written when the career is next loaded.",
                            true);
    }
}

// Does the work for one match in three stages: it reads the career as the batch has left it,
// stores the rows inside a nested transaction, and builds the new files as bytes. Only after the
// nested commit are those bytes merged into the batch, so a failure at any step leaves the earlier
// matches' files unchanged. The same random source passes through the statistics, injuries and
// votes, so changing their order can change what the later ones draw.
FullTimeResult FullTimeSession::addOnce(const MatchState& match, int crowd, Random& random,
                                        const FullTimeOptions& options) {
    const fs::path& careerRoot = careerRoot_;
    FullTimeResult result;
    const std::optional<StoredKind> kind = storedKind(match.stage);
    const auto& hook = options.hook;
    // Before the commit a failure anywhere leaves nothing of the match.
    auto reach = [&](FullTimePoint p) {
        step("the step after " + std::string(fullTimePointName(p)), match, [&] { call(hook, p); });
    };

    const fs::path lists = rosterFolder(careerRoot);
    const fs::path seasonFile = seasonRecordPath(careerRoot);
    SeasonRecord season;
    std::array<TeamListFile, 2> rosters;
    std::array<fs::path, 2> rosterFiles;
    MatchPlace place;
    std::size_t week = 0;
    std::optional<Transaction> work;
    step("reading the career", match, [&] {
        if (!batch_) openBatch();
        const auto* seasonBytes = pendingBytes(seasonFile);
        // Two matches in one batch show why memory comes first: with a counter of 3 on disk, the
        // first leaves 4 in memory, and the second must start from 4 to reach 5.
        season = seasonBytes ? decodeSeasonRecord(*seasonBytes, seasonFile.string()) : readSeasonRecord(seasonFile);
        // A negative week becomes a huge number in this cast, so the test below catches it as
        // well.
        week = static_cast<std::size_t>(season.weekIndex);
        if (week >= season.calendar.weekPhases.size()) {
            throw RecordFileError(seasonFile.string(), "week " + std::to_string(season.weekIndex) + " out of range");
        }
        place.kind = *kind;
        place.seasonYear = season.year;
        place.round = season.calendar.weekRounds[week];
        place.seasonPhase = season.calendar.weekPhases[week];
        place.quarterLength = match.matchQuarterLength;
        rosterFiles = {teamListPath(lists, match.homeTeam()), teamListPath(lists, match.awayTeam())};
        // Copies of their own, changed below and written back.
        for (std::size_t s = 0; s < 2; ++s) {
            const auto* bytes = pendingBytes(rosterFiles[s]);
            rosters[s] = bytes ? decodeTeamList(*bytes, rosterFiles[s].string())
                               : readTeamList(store_, lists, s == 0 ? match.homeTeam() : match.awayTeam());
        }
        // The match's own savepoint inside the batch.
        work.emplace(dbs_->db().transaction());
    });
    std::shared_ptr<ResultDatabases>& dbs = dbs_;
    reach(FullTimePoint::Start);

    // The roster copies go through the statistics, injuries and reports and are encoded only after
    // them, so the files show the changes of all those steps.
    step("storing the player statistics", match, [&] { storeGameStats(*dbs, match, place, rosters, random); });
    reach(FullTimePoint::PlayerStats);
    // Only season matches move the ladder; the other kinds go straight on, and their hook never
    // sees this point.
    if (place.kind == StoredKind::Season) {
        step("updating the ladder", match, [&] {
            seasonLadder(*dbs, {match.homeTeam(), match.awayTeam(), place.round, match.team(Side::Team1).score.total(),
                                match.team(Side::Team2).score.total()});
        });
        reach(FullTimePoint::Ladder);
    }
    if (place.kind != StoredKind::Pre) {
        step("storing the best performers and the crowd", match, [&] { storeBestAndCrowd(*dbs, match, place, crowd); });
        reach(FullTimePoint::BestAndCrowd);
    }
    step("storing the injuries", match, [&] { seasonInjuries(*dbs, match, place, rosters, random); });
    reach(FullTimePoint::Injuries);
    step("storing the reports", match, [&] { seasonReports(*dbs, match, place, rosters); });
    reach(FullTimePoint::Reports);
    // Has to come before the medal votes, whose slot in a split round is found by counting the
    // stored results.
    step("storing the team result", match, [&] { storeTeamResult(*dbs, match, place); });
    reach(FullTimePoint::TeamResult);
    if (place.kind != StoredKind::Pre) {
        step("storing the votes", match, [&] {
            // The votes stay in the result because the club, coach and medal records below are
            // built from them. For the Pre kind they keep their defaults and those records are not
            // touched.
            result.votes = vorlaneVotes(match, random);
            storeVotes(*dbs, match, place, result.votes);
        });
        reach(FullTimePoint::Votes);
    }

    std::vector<PendingFile> files;
    const auto pending = [this](const fs::path& file) { return pendingBytes(file); };
    step("updating the career's records", match, [&] {
        for (std::size_t s = 0; s < 2; ++s) {
            files.push_back({rosterFiles[s], encodeTeamListFor(store_, rosterFiles[s], std::move(rosters[s])),
                             FullTimePoint::RosterFiles});
        }
        // Nominations need both a kind other than Pre and a calendar week in the season phase, as
        // the club record has columns only for its numbered rounds.
        if (place.kind != StoredKind::Pre && place.seasonPhase == SeasonPhase::Season) {
            for (Side side : {Side::Team1, Side::Team2}) {
                files.push_back(clubNominationsFile(lists, match, side, place, result.votes, pending));
            }
            // Both clubs have the computed nominations by now. The flag tells the caller that one
            // side was coached in a season match, so that club's choice is still open.
            result.clubVotesPending = match.stage == MatchStage::Season &&
                                      (match.coaching == Coaching::Team1 || match.coaching == Coaching::Team2);
        }
        if (place.kind != StoredKind::Pre && userClubPlayed(match, season)) {
            files.push_back(coachRecordFile(careerRoot, match, season, result.votes, options, pending, store_));
        }
        // Runs before the counter goes up, because the counter is this match's slot from 0: with 4
        // matches played, this fifth one takes slot 4.
        if (place.kind == StoredKind::Season) storeMedalVotes(*dbs, season, week, place, result.votes, seasonFile);
        season.matchesPlayed = static_cast<std::int16_t>(season.matchesPlayed + 1);
        // Added for every kind of match, since readFullTimeList requires the season record to be
        // in the list.
        files.push_back({seasonFile, encodeSeasonRecord(season), FullTimePoint::SeasonRecord});
    });
    reach(FullTimePoint::Records);

    // Ends only the nested transaction; the rows reach the disk with the batch's own commit.
    step("keeping the match", match, [&] { work->commit(); });
    for (PendingFile& f : files) {
        // Each path appears once in the batch. A later match replaces the bytes in place, which
        // loses nothing because it started from those same bytes.
        auto it = std::find_if(batch_->files.begin(), batch_->files.end(),
                               [&](const PendingFile& b) { return b.file == f.file; });
        if (it == batch_->files.end()) {
            batch_->files.push_back(std::move(f));
        } else {
            it->bytes = std::move(f.bytes);
        }
    }
    // Added last, so names_ counts only matches that were kept in full.
    names_.push_back(versus(match.homeTeam(), match.awayTeam()));

    result.stored = true;
    // The number includes this match, though the season file on disk changes only when the batch
    // is committed.
    result.matchesPlayed = season.matchesPlayed;
    return result;
}

}  // namespace quendara
