#pragma once

// The week's round of matches as the match screen plays it, with no window:
// the rows from the fixture, the results already stored, the next match,
// and the matches of two computer clubs played hidden a quarter at a time.
// Every match's full time is stored as it ends (one connection to the
// career's databases for the whole round), and the season record's match
// counter says where a round stopped, so a round reopens at its first
// unplayed match.
//
// Hidden matches played one after another are kept in one batch and
// committed together (commitPlayed): when the round is complete, before
// the user's own match, on load, or when the caller says so. A stop before
// that, or the round's end without it, loses the whole batch and the round
// resumes at its first match.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/CareerState.h"
#include "career/fixture/FixtureFile.h"
#include "career/round/FullTime.h"
#include "data/records/GroundOutline.h"
#include "match/engine/MatchEngine.h"
#include "match/engine/MatchState.h"
#include "matchday/MatchConditions.h"

namespace quendara {

class CareerStore;
class Database;
class Random;
struct Settings;
struct WeekContext;

struct RoundRow {
    std::string home;
    std::string away;
    double date = 0;  // OLE date
    std::string venue;
};

struct RoundList {
    std::vector<RoundRow> rows;
    std::string caption;    // the week and the dates of its matches
    std::string breakText;  // a week without matches says why; else empty
    // Results of the round stored before this week's rows (the first week
    // of a split round).
    int storedBefore = 0;
};

// The week's matches: `phase` Pre, Season or Finals, the week's round and
// event. Pre-season round 5 is the break before the season; a season round
// ends at its first empty home club; a split round's first week holds all
// but the last 3 matches (2 in 2008) and its second week those.
RoundList roundList(const FixtureFile& fixture, SeasonPhase phase, int round, std::string_view weekEvent,
                    int seasonYear);

// A row's scores as running totals: goals and behinds at quarter time, half
// time, three-quarter time and full time.
struct RowScore {
    std::array<Score, 4> home{};
    std::array<Score, 4> away{};
    int columns = 0;  // columns filled, 0..4; 4 = played
    bool played() const { return columns >= 4; }
};

// What the match has shown so far: a column per quarter ended; full time
// once its result is ready.
RowScore rowScoreOf(const MatchState& match, bool fullTime);

// The round's stored results (TeamResults), in the order they were played,
// the first `skip` left out, one per row. Results beyond the rows are not
// shown: each adds "Too many games found" to `warnings`.
std::vector<RowScore> storedResults(Database& seasonData, SeasonPhase phase, int round, int skip, std::size_t rowCount,
                                    std::vector<std::string>* warnings = nullptr);

MatchStage stageOf(SeasonPhase phase);

class MatchRound {
public:
    // The ground outline is read from the game folder unless given; with no
    // store, nothing is kept between rounds.
    MatchRound(CareerState& state, std::filesystem::path gameRoot, const Settings& settings, Random& random,
               std::optional<OvalOutline> outline = std::nullopt, CareerStore* store = nullptr);
    // A step's round: the hidden matches keep their game tables in the
    // career's store between rounds. Throws GameError when the step has no
    // store.
    explicit MatchRound(WeekContext& ctx, std::optional<OvalOutline> outline = std::nullopt);
    ~MatchRound();

    // Reads the fixture, the stored results and the season record's match
    // counter. Throws GameError when one of them cannot be read.
    void load();

    const RoundList& list() const { return list_; }
    const std::vector<RowScore>& scores() const { return scores_; }
    int rowCount() const { return static_cast<int>(list_.rows.size()); }
    // Matches of the week played, as the season record counts them.
    int matchesPlayed() const { return played_; }
    bool roundComplete() const { return played_ >= rowCount(); }
    // The match to play next, when one is left.
    std::optional<int> nextRow() const;
    // Where row's stored match stands among the round's stored matches (in
    // the order played, a split round's first week first); nothing while
    // it is unplayed.
    struct StoredMatch {
        int round = 0;
        int match = 0;
        bool operator==(const StoredMatch&) const = default;
    };
    std::optional<StoredMatch> storedMatch(int row) const;
    MatchStage stage() const { return stageOf(state_.seasonPhase); }
    const CareerState& state() const { return state_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

    // The side the user coaches in row's match: his club's, unless the week
    // is simulated (then nobody: the match is played hidden).
    Coaching coachingOf(int row) const;
    bool userMatch(int row) const { return coachingOf(row) != Coaching::Nobody; }

    // Row's match set up to the line-ups: clubs, kind, date, quarter length
    // and the conditions drawn for its venue.
    MatchState setUp(int row, Coaching coaching, MatchConditions* drawn = nullptr);

    // The computer's pick of a club for a match on `date`.
    LineupNames computerPick(const std::string& club, double date);

    // Starts row's match hidden: both line-ups picked by the computer, the
    // engine with the coach, injuries, reports and the event log, the crowd
    // drawn. Then one quarter per call of playHiddenQuarter; at full time
    // the result is stored and counted.
    void startHidden(int row);
    bool hiddenRunning() const { return static_cast<bool>(hidden_); }
    std::optional<int> hiddenRow() const;
    const MatchState* hiddenState() const;
    // 0..100: how much of the hidden match is played.
    int hiddenProgress() const;
    QuarterOutcome playHiddenQuarter();

    // Stores a finished match of row (hidden or the user's) and counts it,
    // committed at once with any batch before it.
    FullTimeResult finish(int row, const MatchState& match, int crowd);

    // Commits the hidden matches played since the last commit. On a
    // FullTimeError that kept nothing, the rows and the counter go back
    // to what the disk holds.
    void commitPlayed();
    int uncommittedMatches() const { return session_.batched(); }

    // Called at each point of every full time (tests end the process there).
    void setFullTimeHook(std::function<void(FullTimePoint)> hook) { fullTimeHook_ = std::move(hook); }

    // Plays every match left, hidden, one after another: the round with no
    // window (a simulation). Stops early when `keepGoing` says no.
    void playRestHidden(const std::function<bool()>& keepGoing = {});

    const OvalOutline& outline() const { return outline_; }

    // The marks of the hidden matches this round object played to full time.
    struct MarkCounts {
        long contested = 0;
        long all = 0;
    };
    const MarkCounts& hiddenMarks() const { return marks_; }

private:
    struct Hidden;

    FullTimeOptions fullTimeOptions() const;
    void counted(int row, const MatchState& match, const FullTimeResult& result);
    void storeHidden(int row, const MatchState& match, int crowd);
    void rereadPlayed();

    CareerState& state_;
    std::filesystem::path gameRoot_;
    const Settings& settings_;
    Random& random_;
    // Where hidden matches keep their game tables; none: read each match.
    CareerStore* store_ = nullptr;
    OvalOutline outline_{};
    RoundList list_;
    std::vector<RowScore> scores_;
    std::vector<std::string> warnings_;
    int played_ = 0;
    std::unique_ptr<Hidden> hidden_;
    FullTimeSession session_;
    std::function<void(FullTimePoint)> fullTimeHook_;
    MarkCounts marks_;
};

}  // namespace quendara
