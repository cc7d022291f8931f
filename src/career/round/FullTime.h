#pragma once

// Full time of a career match as one unit: statistics, ladder, club
// results, injuries, reports, votes, the clubs' and the coach's records and
// the week's match counter are all kept, or none of them.
//
// The writes of the three career databases run in one transaction on one
// connection, so they commit together. The new contents of the record and
// roster files go into that same transaction as a list of files to write;
// only after the commit are the files written (each replaced whole), the
// season record with the match counter last, and the list cleared. A crash
// before the commit leaves nothing of the match: it is played again. A
// crash after it leaves the list, and finishPendingFullTime writes the files
// when the career is next loaded: the match counts once. A round's hidden
// matches may share one such transaction and list (FullTimeSession).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameError.h"
#include "data/db/PendingFiles.h"
#include "match/engine/MatchState.h"
#include "match/results/MatchVotes.h"
#include "matchday/MatchOdds.h"

namespace quendara {

class CareerStore;

class Random;

// Points of the unit, in order; the test seam is called at each.
enum class FullTimePoint {
    Start,         // records and rosters read, databases open
    PlayerStats,   // game rows, totals, Plim, coach rows written
    Ladder,        // season matches only
    BestAndCrowd,  // not for pre-season
    Injuries,
    Reports,
    TeamResult,
    Votes,         // season and finals only
    Records,       // club, coach and season records made in memory
    FilesListed,   // the files to write are in the transaction
    Committed,     // the databases hold the match
    RosterFiles,   // both clubs' roster lists written
    ClubRecords,   // both clubs' records written
    CoachRecord,   // the coach record written
    SeasonRecord,  // the match counter written
    Done,          // the list of files cleared
};
std::string_view fullTimePointName(FullTimePoint p);

struct FullTimeOptions {
    // The home and away clubs' odds for the coach score; worked out from
    // the clubs' current line-ups when not given.
    std::optional<MatchOdds> odds;
    // Called at each point (tests fail or end the process there).
    std::function<void(FullTimePoint)> hook;
};

struct FullTimeResult {
    bool stored = false;            // false for a practice match
    int matchesPlayed = 0;          // the week's counter after this match
    bool clubVotesPending = false;  // the user may give his club's votes
    MatchVotes votes;
};

// Full time could not be stored; what() names the step and the cause.
// `kept` is false when nothing of the match was kept (it can be played
// again) and true when the databases hold it and only files are still to
// be written (finishPendingFullTime does that on the next load).
class FullTimeError : public GameError {
public:
    FullTimeError(const std::string& what, bool kept) : GameError(what), kept_(kept) {}
    bool kept() const { return kept_; }

private:
    bool kept_;
};

// Stores the finished match of the career in `careerRoot` (season/<name>).
// `crowd` is the match's crowd. A practice match stores nothing. Finishes
// a pending full time first. Keeps its connection in `store` when given one.
FullTimeResult storeFullTime(const std::filesystem::path& careerRoot, const MatchState& match, int crowd,
                             Random& random, const FullTimeOptions& options = {}, CareerStore* store = nullptr);

class ResultDatabases;
class Database;
struct TeamListFile;

// Full time of several matches on one connection to the career's
// databases (a round). Matches added to the session's batch share one
// transaction and one list of files: commit() stores them all or none, so
// a round's hidden matches pay the disk's flushes once. A match that fails
// leaves the batch as it was before it.
class FullTimeSession {
public:
    // Keeps its connection and reads its lists in `store` when given one.
    explicit FullTimeSession(std::filesystem::path careerRoot, CareerStore* store = nullptr);
    // A batch never committed is dropped: its matches are played again.
    ~FullTimeSession();
    FullTimeSession(const FullTimeSession&) = delete;
    FullTimeSession& operator=(const FullTimeSession&) = delete;

    // The match added to the batch and committed with it at once.
    FullTimeResult store(const MatchState& match, int crowd, Random& random, const FullTimeOptions& options = {});

    // The match stored in the batch (opened when none is); nothing reaches
    // the disk before commit(). Throws FullTimeError (nothing of this
    // match kept; the batch before it stands).
    FullTimeResult add(const MatchState& match, int crowd, Random& random, const FullTimeOptions& options = {});
    int batched() const { return static_cast<int>(names_.size()); }
    // The batch's databases committed, then its files written, the season
    // record last. Throws FullTimeError: kept() false when nothing of the
    // batch was stored, true when only files are left for the next load.
    void commit(const std::function<void(FullTimePoint)>& hook = {});
    // Drops the batch.
    void rollback();

    // A club's roster list as the batch leaves it.
    std::shared_ptr<const TeamListFile> teamList(const std::filesystem::path& rosterFolder,
                                                 const std::string& club) const;

private:
    struct Batch;
    FullTimeResult addOnce(const MatchState& match, int crowd, Random& random, const FullTimeOptions& options);
    const std::vector<std::uint8_t>* pendingBytes(const std::filesystem::path& file) const;
    std::shared_ptr<const TeamListFile> rosterAt(const std::filesystem::path& file) const;
    void openBatch();
    void dropBatch();

    std::filesystem::path careerRoot_;
    CareerStore* store_ = nullptr;
    std::shared_ptr<ResultDatabases> dbs_;
    std::unique_ptr<Batch> batch_;
    std::vector<std::string> names_;  // "home v away" of each batched match
};

// Writes the files of a full time whose databases committed before the
// program stopped; true when there were any. Call when a career is loaded.
// The list finishPendingFullTime would write, read and checked whole
// (RecordFileError naming what is damaged); nothing is written.
std::vector<PendingRow> checkPendingFullTime(const std::filesystem::path& careerRoot, const PendingBytesCheck& sound);
bool finishPendingFullTime(const std::filesystem::path& careerRoot, const std::function<void(FullTimePoint)>& hook = {},
                           CareerStore* store = nullptr);

}  // namespace quendara
