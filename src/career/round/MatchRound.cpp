/*
 * Plays a week's list of career matches in order and keeps a score per row beside a counter of
 * matches played. load builds the rows from the fixture file and fills in results the database
 * already holds; the counter then doubles as the index of the next row. A hidden match runs
 * through startHidden and repeated playHiddenQuarter calls, while finish takes a match played by
 * the caller. Both paths add their result to one shared FullTimeSession batch, which commitPlayed
 * writes to disk. Between those two steps the counter and scores in memory are ahead of the disk,
 * so a commit that kept nothing makes them be read back.
 */
#include "career/round/MatchRound.h"

#include <algorithm>

#include "career/records/SeasonRecord.h"
#include "career/week/WeekTaskTable.h"
#include "data/FileNames.h"
#include "data/FinalsWeeks.h"
#include "data/GameError.h"
#include "data/GameFolder.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "match/analysis/MatchEventLog.h"
#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchObserver.h"
#include "match/engine/TeamLoading.h"
#include "match/results/MatchInjuries.h"
#include "match/results/MatchReports.h"
#include "matchday/Crowd.h"
#include "matchday/TeamSelection.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// A missing list or a slot past its end gives an empty text. A negative slot turns into a huge
// unsigned number and fails the same bound test. The static empty string lets the function return
// a reference in that case too.
const std::string& slotText(const DynamicList<std::string>& list, int slot) {
    static const std::string kNone;
    const auto s = static_cast<std::size_t>(slot);
    return list && s < list->size() ? (*list)[s] : kNone;
}

double slotDate(const DynamicList<double>& list, int slot) {
    const auto s = static_cast<std::size_t>(slot);
    return list && s < list->size() ? (*list)[s] : 0;
}

// Both ends are included and fixture slots are counted from 1, so slots 1 to 8 become rows 0 to 7.
// A last below first adds nothing.
void addRows(RoundList& list, const FixtureRound& round, int first, int last) {
    for (int m = first; m <= last; ++m) {
        list.rows.push_back({slotText(round.homeTeams, m), slotText(round.awayTeams, m), slotDate(round.matchDates, m),
                             slotText(round.venues, m)});
    }
}

}  // namespace

MatchStage stageOf(SeasonPhase phase) {
    switch (phase) {
    case SeasonPhase::Pre: return MatchStage::PreSeason;
    case SeasonPhase::Finals: return MatchStage::Finals;
    default: return MatchStage::Season;
    }
}

// Rows come out in fixture slot order, which later ties them to the match counter and to the
// stored results. A round that is not found gives a caption and no rows.
RoundList roundList(const FixtureFile& fixture, SeasonPhase phase, int round, std::string_view weekEvent,
                    int seasonYear) {
    RoundList list;
    std::string caption;
    const FixtureRound* r = nullptr;
    switch (phase) {
    case SeasonPhase::Pre:
        // This round is a break: it returns before any fixture lookup, so it has no rows to play.
        if (round == 5) {
            list.caption = "Rnd: " + std::to_string(round);
            list.breakText = "Weeks break before season starts";
            return list;
        }
        r = findRound(fixture.preseasonRounds, round);
        if (r) addRows(list, *r, 1, r->slotCount());
        caption = "Rnd: " + std::to_string(round);
        break;
    case SeasonPhase::Finals:
        r = findRound(fixture.finalsRounds, round);
        if (r) addRows(list, *r, 1, r->slotCount());
        caption = "Week: " + std::to_string(finalsWeek(round));
        break;
    case SeasonPhase::Season: {
        r = findRound(fixture.seasonRounds, round);
        const int upper = r ? r->slotCount() : 0;
        // The number of matches held back for the second week of a split round. With 8 slots and 3
        // held back, week 1 lists slots 1 to 5, week 2 lists slots 6 to 8 and storedBefore is 5;
        // in 2008 the split is 1 to 6 and 7 to 8.
        const int lastWeek = seasonYear == 2008 ? 2 : 3;
        if (weekEvent == "Split Round Week 1") {
            if (r) addRows(list, *r, 1, upper - lastWeek);
            caption = "Split Rnd Wk1: " + std::to_string(round);
        } else if (weekEvent == "Split Round Week 2") {
            if (r) addRows(list, *r, upper - lastWeek + 1, upper);
            // The first week's results are stored under the same round.
            list.storedBefore = std::max(0, upper - lastWeek);
            caption = "Split Rnd Wk2: " + std::to_string(round);
        } else {
            // An ordinary round ends at its first slot without a home club, and slots after that
            // gap are not listed. When r is null, upper is 0, so the loop never touches it.
            int end = upper;
            for (int m = 1; m <= upper; ++m) {
                if (slotText(r->homeTeams, m).empty()) {
                    end = m - 1;
                    break;
                }
            }
            if (r) addRows(list, *r, 1, end);
            caption = "Rnd: " + std::to_string(round);
        }
        break;
    }
    default: break;
    }
    // The date range needs a first and a last row; front() and back() on an empty vector are
    // undefined, so an empty list keeps the plain caption.
    if (list.rows.empty()) {
        list.caption = caption;
        return list;
    }
    list.caption =
        caption + " (" + shortDateText(list.rows.front().date) + " - " + shortDateText(list.rows.back().date) + ")";
    return list;
}

RowScore rowScoreOf(const MatchState& match, bool fullTime) {
    RowScore r;
    const TeamState& home = match.team(Side::Team1);
    const TeamState& away = match.team(Side::Team2);
    const int q = match.currentQuarter;
    // Quarters 2..4 under way: the breaks behind them are shown; extra time
    // and full time show the running score in the last column.
    r.columns = fullTime || q >= 5 ? 4 : std::max(0, q - 1);
    // scoreAtQuarterEnd is read from index 1, so column 0 is the end of quarter 1. In quarter 3
    // there are two columns, filled from indexes 1 and 2. The cap of 3 leaves the last column to
    // the running score below.
    for (int c = 0; c < std::min(r.columns, 3); ++c) {
        r.home[static_cast<std::size_t>(c)] = home.scoreAtQuarterEnd[static_cast<std::size_t>(c + 1)];
        r.away[static_cast<std::size_t>(c)] = away.scoreAtQuarterEnd[static_cast<std::size_t>(c + 1)];
    }
    if (r.columns == 4) {
        r.home[3] = home.score;
        r.away[3] = away.score;
    }
    return r;
}

// Results are matched to rows by position only, in the order they were inserted, not by club.
// `skip` passes over an earlier split week's results under the same round: with 5, the sixth
// result lands in row 0. Results beyond rowCount are left out, with a warning for each when a list
// is given.
std::vector<RowScore> storedResults(Database& seasonData, SeasonPhase phase, int round, int skip, std::size_t rowCount,
                                    std::vector<std::string>* warnings) {
    std::vector<RowScore> rows;
    RecordSet rs = seasonData.query("SELECT * FROM TeamResults WHERE Type = ?1 AND Rnd = ?2 ORDER BY rowid",
                                    {std::string(seasonPhaseName(phase)), round});
    int seen = 0;
    for (; !rs.eof(); rs.moveNext()) {
        if (seen++ < skip) continue;
        if (rows.size() >= rowCount) {
            if (warnings) warnings->push_back("Too many games found");
            continue;
        }
        RowScore r;
        r.columns = 4;
        // The quarter columns hold each quarter's own goals and behinds, so they are summed: 3, 2
        // and 4 goals show as 3, 5 and 9. The last column comes from the stored final score, not
        // from this sum.
        for (const auto& [side, stem] : {std::pair{&r.home, "HTeam"}, std::pair{&r.away, "ATeam"}}) {
            Score running;
            for (int q = 1; q <= 3; ++q) {
                running.goals += rs.getInt(std::string(stem) + "Goal" + std::to_string(q));
                running.behinds += rs.getInt(std::string(stem) + "Pt" + std::to_string(q));
                (*side)[static_cast<std::size_t>(q - 1)] = running;
            }
            (*side)[3] = {rs.getInt(std::string(stem) + "GoalFinal"), rs.getInt(std::string(stem) + "PtFinal")};
        }
        rows.push_back(r);
    }
    return rows;
}

// One running hidden match with what its engine works on. It lives on the heap so the addresses
// given to the engine stay valid when ownership moves. The engine is declared last and so is
// destroyed first, before the objects its hooks point to.
struct MatchRound::Hidden {
    Hidden(const fs::path& dataFolder, CareerStore* store) : injuries(dataFolder, store), reports(dataFolder, store) {}
    int row = 0;
    int crowd = 0;
    MatchState state;
    NullObserver observer;
    ComputerCoach coach;
    MatchInjuries injuries;
    MatchReports reports;
    MatchEventLog log;
    std::unique_ptr<MatchEngine> engine;
};

MatchRound::MatchRound(CareerState& state, fs::path gameRoot, const Settings& settings, Random& random,
                       std::optional<OvalOutline> outline, CareerStore* store)
    : state_(state),
      gameRoot_(std::move(gameRoot)),
      settings_(settings),
      random_(random),
      store_(store),
      session_(state.careerRoot, store) {
    // The grounds data is read only when the caller brings no outline.
    outline_ = outline ? *outline : loadGrounds(GameFolder(gameRoot_).data()).edges;
}

MatchRound::MatchRound(WeekContext& ctx, std::optional<OvalOutline> outline)
    : MatchRound(ctx.state, ctx.gameRoot, ctx.settings, ctx.random, std::move(outline), &ctx.careerStore()) {}

// Hidden matches the caller did not commit are dropped as a stop would drop
// them: a commit here could fail with no one to tell.
MatchRound::~MatchRound() = default;

void MatchRound::load() {
    // A hidden match still under way is dropped uncounted, so its row is offered again.
    hidden_.reset();
    // The batch must reach the disk before the season record is read below, or the counter would
    // miss the matches in it.
    commitPlayed();
    warnings_.clear();
    // A match whose results committed before a stop is counted first.
    finishPendingFullTime(state_.careerRoot, {}, store_);
    played_ = readSeasonRecord(seasonRecordPath(state_.careerRoot)).matchesPlayed;
    state_.matchNumber = played_;
    const FixtureFile fixture = readFixtureFile(CareerPaths(state_.careerRoot).fixtureFile());
    list_ = roundList(fixture, state_.seasonPhase, state_.currentRound, state_.weekEvent, state_.seasonYear);
    scores_.assign(list_.rows.size(), RowScore{});
    if (played_ > 0 && !list_.rows.empty()) {
        Database db(store_, pathNoCase(state_.careerFolder / kDataFolder, kSeasonDataDb), OpenMode::ReadOnly);
        const auto stored = storedResults(db, state_.seasonPhase, state_.currentRound, list_.storedBefore,
                                          list_.rows.size(), &warnings_);
        // storedResults returns at most one entry per row, so the index stays within scores_.
        for (std::size_t i = 0; i < stored.size(); ++i) scores_[i] = stored[i];
    }
}

// Rows are played strictly in order: with 3 matches counted, row 3, the fourth match, is next.
// There is none while a hidden match runs or once every row is counted.
std::optional<int> MatchRound::nextRow() const {
    if (hidden_ || played_ < 0 || played_ >= rowCount()) return std::nullopt;
    return played_;
}

// The second value is the zero-based place among the round's results, using the same offset load
// skips by: row 1 of a second split week with 5 stored before it is place 6.
std::optional<MatchRound::StoredMatch> MatchRound::storedMatch(int row) const {
    if (row < 0 || row >= rowCount() || !scores_[static_cast<std::size_t>(row)].played()) return std::nullopt;
    return StoredMatch{state_.currentRound, list_.storedBefore + row};
}

// Simulating the rest of the week leaves even the controlled club's match to nobody.
Coaching MatchRound::coachingOf(int row) const {
    if (state_.simRestOfWeek || row < 0 || row >= rowCount()) return Coaching::Nobody;
    const RoundRow& r = list_.rows[static_cast<std::size_t>(row)];
    if (r.home == state_.controlledTeam) return Coaching::Team1;
    if (r.away == state_.controlledTeam) return Coaching::Team2;
    return Coaching::Nobody;
}

MatchState MatchRound::setUp(int row, Coaching coaching, MatchConditions* drawn) {
    // The reference stays good across the commit below: a failed commit may reset the counter and
    // scores but leaves list_ alone.
    const RoundRow& r = list_.rows.at(static_cast<std::size_t>(row));
    // The user's screens read the career from the disk.
    if (coaching != Coaching::Nobody) commitPlayed();
    MatchState s;
    s.club(Side::Team1) = r.home;
    s.club(Side::Team2) = r.away;
    s.stage = stage();
    s.coaching = coaching;
    s.seasonPhase = state_.seasonPhase;
    s.matchDate = r.date;
    // A length of zero or less counts as not set and falls back to 20.
    s.matchQuarterLength = state_.quarterLength > 0 ? state_.quarterLength : 20;
    s.injuriesOn = true;
    s.reportsOn = true;
    const MatchConditions c = setUpConditions(random_, r.venue, r.away);
    applyConditions(c, s);
    if (drawn) *drawn = c;
    return s;
}

// The roster comes from the session rather than the disk, so the pick sees what uncommitted
// matches of the batch changed in it.
LineupNames MatchRound::computerPick(const std::string& club, double date) {
    return selectTeam(*session_.teamList(state_.rosterPath, club), SelectionContext{state_.seasonPhase, date}, random_)
        .names();
}

// Builds the whole match in a local object and hands it to hidden_ last, so an exception on the
// way leaves no half-made match running. Conditions, both selections and the crowd share one
// generator, so changing the order of these steps changes what is drawn.
void MatchRound::startHidden(int row) {
    auto h = std::make_unique<Hidden>(GameFolder(gameRoot_).data(), store_);
    h->row = row;
    h->state = setUp(row, Coaching::Nobody);
    MatchState& s = h->state;
    for (Side side : {Side::Team1, Side::Team2}) {
        // Holding the shared pointer keeps the list alive for as long as `roster` refers to it.
        const std::shared_ptr<const TeamListFile> shared = session_.teamList(state_.rosterPath, s.club(side));
        const TeamListFile& roster = *shared;
        const TeamSelection pick = selectTeam(roster, SelectionContext{state_.seasonPhase, s.matchDate}, random_);
        loadTeam(s, side, roster, pick.names(), settings_);
    }
    h->engine = std::make_unique<MatchEngine>(s, random_, h->observer, settings_, outline_,
                                              MatchHooks{&h->coach, &h->injuries, &h->reports, &h->log});
    h->engine->setupGame();
    h->crowd = getCrowd(random_, s.homeTeam(), s.awayTeam());
    scores_.at(static_cast<std::size_t>(row)) = RowScore{};
    hidden_ = std::move(h);
}

std::optional<int> MatchRound::hiddenRow() const {
    if (!hidden_) return std::nullopt;
    return hidden_->row;
}

const MatchState* MatchRound::hiddenState() const { return hidden_ ? &hidden_->state : nullptr; }

// Counts the quarters already behind: quarter 3 gives 50, and 5 or more gives 100.
int MatchRound::hiddenProgress() const {
    if (!hidden_) return 0;
    const int q = hidden_->state.currentQuarter;
    return q >= 5 ? 100 : std::clamp((q - 1) * 25, 0, 100);
}

QuarterOutcome MatchRound::playHiddenQuarter() {
    if (!hidden_) throw GameError("No hidden match is running.");
    QuarterOutcome outcome;
    try {
        outcome = hidden_->engine->playQuarter();
    } catch (...) {
        // An engine that threw is not played on; the match goes and the error passes to the
        // caller.
        hidden_.reset();
        throw;
    }
    const bool fullTime = outcome == QuarterOutcome::FullTime;
    scores_.at(static_cast<std::size_t>(hidden_->row)) = rowScoreOf(hidden_->state, fullTime);
    if (fullTime) {
        // Gone before the storing, so a failure never plays it on.
        const std::unique_ptr<Hidden> done = std::move(hidden_);
        for (Side side : {Side::Team1, Side::Team2}) {
            for (int e = 0; e < kTeamEntries; ++e) {
                const GameAnalysisRecord& a = done->log.analysis(side, e);
                marks_.contested += a.markCon;
                marks_.all += a.markCon + a.markUncon;
            }
        }
        storeHidden(done->row, done->state, done->crowd);
    } else if (outcome == QuarterOutcome::Exited) {
        hidden_.reset();
    }
    return outcome;
}

FullTimeOptions MatchRound::fullTimeOptions() const {
    FullTimeOptions options;
    options.hook = fullTimeHook_;
    return options;
}

void MatchRound::counted(int row, const MatchState& match, const FullTimeResult& result) {
    // A practice match is not stored and its result carries a counter of 0, so the old counter
    // must stand.
    played_ = result.stored ? result.matchesPlayed : played_;
    state_.matchNumber = played_;
    scores_.at(static_cast<std::size_t>(row)) = rowScoreOf(match, true);
}

namespace {
// After a match failed, the batch before it is still committed: what was
// played stays played. Both errors are reported when that fails too.
template <class F>
void keepBatchOnFailure(MatchRound& round, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // Only the double failure becomes a plain GameError with both texts. Otherwise the bare
        // rethrow keeps the first error's own type, so a FullTimeError can still be asked for
        // kept().
        const std::string first = e.what();
        try {
            round.commitPlayed();
        } catch (const std::exception& second) {
            throw GameError(first + "\n\n" + second.what());
        }
        throw;
    }
}
}  // namespace

// The match normally waits in the batch so several share one commit; the round's end forces it. It
// is counted before that commit, so a failed one can take the count back.
void MatchRound::storeHidden(int row, const MatchState& match, int crowd) {
    FullTimeResult result;
    keepBatchOnFailure(*this, [&] { result = session_.add(match, crowd, random_, fullTimeOptions()); });
    counted(row, match, result);
    if (roundComplete()) commitPlayed();
}

// Commits at once, together with any hidden matches already waiting in the batch. The result is
// returned only when that commit did not throw.
FullTimeResult MatchRound::finish(int row, const MatchState& match, int crowd) {
    FullTimeResult result;
    keepBatchOnFailure(*this, [&] { result = session_.add(match, crowd, random_, fullTimeOptions()); });
    counted(row, match, result);
    commitPlayed();
    return result;
}

void MatchRound::rereadPlayed() {
    played_ = readSeasonRecord(seasonRecordPath(state_.careerRoot)).matchesPlayed;
    state_.matchNumber = played_;
    // Blanks the rows the disk does not count: with 4 on record, rows 0 to 3 keep their scores and
    // the rest are cleared.
    for (std::size_t k = static_cast<std::size_t>(std::max(0, played_)); k < scores_.size(); ++k)
        scores_[k] = RowScore{};
}

void MatchRound::commitPlayed() {
    if (session_.batched() == 0) return;
    try {
        session_.commit(fullTimeHook_);
    } catch (const FullTimeError& e) {
        // When the databases kept the batch, only files are outstanding and the counter in memory
        // is right. Otherwise the matches are gone and must be offered again.
        if (!e.kept()) rereadPlayed();
        throw;
    }
}

void MatchRound::playRestHidden(const std::function<bool()>& keepGoing) {
    // storeHidden guards only the storing; this outer guard also saves the earlier matches when
    // setting up or playing one fails.
    keepBatchOnFailure(*this, [&] {
        while (const std::optional<int> row = nextRow()) {
            // Asked between matches, not between quarters, so a stop waits for the current match.
            // An empty function plays every row left.
            if (keepGoing && !keepGoing()) break;
            startHidden(*row);
            while (hidden_) playHiddenQuarter();
        }
    });
    // After an early stop the round is not complete, so the matches played so far still need this
    // commit.
    commitPlayed();
}

}  // namespace quendara
