// Invariants over many seeded matches of the default league, played hidden
// as a round plays them, with the analysis on: what the analysis books,
// the players' counters, the team totals and the scoreboard agree,
// whatever the draws. One example cannot show a disposal booked on the
// wrong player; a few hundred matches do.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/NumberRules.h"
#include "data/Random.h"
#include "editors/factory/DefaultLeague.h"
#include "match/analysis/GameAnalysis.h"
#include "match/analysis/MatchEventLog.h"
#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchEngine.h"
#include "match/screen/MatchDisplay.h"
#include "match/screen/MatchStatsTables.h"
#include "matchday/LineupFiles.h"
#include "matchday/RoundLineups.h"
#include "support/MatchFixtures.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

constexpr int kMatches = 240;

// What a check found wrong with one side of a match; empty when it holds.
using Check = std::function<std::string(const MatchState&, const MatchEventLog&, Side)>;

// Gives an empty string when the numbers agree and otherwise a text such as "kicks: 5, expected
// 6". The checks use the empty string as their sign of success.
std::string unequal(const std::string& what, long got, long want) {
    return got == want ? std::string() : what + ": " + std::to_string(got) + ", expected " + std::to_string(want);
}

// Adds up the ways a disposal was booked as ending. The sum may stay below the number of disposals
// but must not pass it, so 4 outcomes of 3 disposals is a fault.
int booked(const DisposalOutcomes& o) { return o.teamMark + o.oppMark + o.teamCrumb + o.oppCrumb + o.stop; }

// Runs `each` for every player entry of the side and keeps the first fault.
std::string firstPlayerFault(const MatchState& s, Side side,
                             const std::function<std::string(const PlayerRecord&, int)>& each) {
    for (int e = 0; e < kTeamEntries; ++e) {
        // The callback leaves out who the player is, since his name and entry number are put in
        // front of its text here.
        std::string fault = each(s.team(side).player(e), e);
        if (!fault.empty()) return s.team(side).player(e).name + " (entry " + std::to_string(e) + "): " + fault;
    }
    return {};
}

// The table is built on the first call and shared afterwards. The checks keep no state of their
// own, so they can run in any order, and a new pair added here is run for both sides of every
// match.
const std::vector<std::pair<const char*, Check>>& checks() {
    static const std::vector<std::pair<const char*, Check>> table = {
        {"outcomes booked never exceed the disposals",
         [](const MatchState& s, const MatchEventLog& log, Side side) {
             return firstPlayerFault(s, side, [&](const PlayerRecord&, int e) {
                 const GameAnalysisRecord& r = log.analysis(side, e);
                 for (const DisposalOutcomes* o : {&r.shortKick, &r.longKick, &r.handball}) {
                     if (booked(*o) > o->count) {
                         return std::to_string(booked(*o)) + " outcomes of " + std::to_string(o->count) + " disposals";
                     }
                 }
                 // The return types inside a lambda must agree, and the fault above is a
                 // std::string, so a plain "" would not compile here.
                 return std::string();
             });
         }},
        {"the analysis counts every kick and handball",
         [](const MatchState& s, const MatchEventLog& log, Side side) {
             return firstPlayerFault(s, side, [&](const PlayerRecord& p, int e) {
                 const GameAnalysisRecord& r = log.analysis(side, e);
                 // The analysis splits kicks into short and long while the player has one counter,
                 // so the two parts are added first. Handballs are compared only if the kicks
                 // agree, which leaves one fault to report.
                 std::string f = unequal("kicks", r.shortKick.count + r.longKick.count, cint(p.kicks));
                 return f.empty() ? unequal("handballs", r.handball.count, cint(p.hballs)) : f;
             });
         }},
        {"contested and uncontested marks make the marks",
         [](const MatchState& s, const MatchEventLog& log, Side side) {
             return firstPlayerFault(s, side, [&](const PlayerRecord& p, int e) {
                 const GameAnalysisRecord& r = log.analysis(side, e);
                 return unequal("marks", r.markCon + r.markUncon, cint(p.marks));
             });
         }},
        {"team totals are the players' sums",
         [](const MatchState& s, const MatchEventLog& log, Side side) {
             const TeamStatsColumn team = teamStatsColumn(s, side);
             // The totals come back for both sides together, so the side's index picks the right
             // one.
             const AnalysisTotals analysis = calcZone(s, log, "")[static_cast<std::size_t>(sideIndex(side))];
             long goals = 0, behinds = 0, kicks = 0, handballs = 0, marks = 0;
             for (const PlayerRecord& p : s.team(side).players) {
                 goals += cint(p.goals);
                 behinds += cint(p.behinds);
                 kicks += cint(p.kicks);
                 handballs += cint(p.hballs);
                 marks += cint(p.marks);
             }
             long zoneKicks = 0, zoneHballs = 0, zoneMarks = 0;
             // The sums run over zones 1 to 5, so anything booked under index 0 would show up as a
             // shortfall against the players' counters.
             for (std::size_t z = 1; z <= 5; ++z) {
                 zoneKicks += analysis.zoneKicks[z];
                 zoneHballs += analysis.zoneHballs[z];
                 zoneMarks += analysis.zoneMarks[z];
             }
             // Rushed behinds belong to no player and are added to the players' sum: 7 behinds by
             // players and 2 rushed must give a team figure of 9. All the comparisons are made
             // first, then the earliest fault in the list is returned.
             for (const std::string& f :
                  {unequal("goals", team.goals, goals),
                   unequal("behinds", team.points, behinds + s.team(side).rushedBehinds),
                   unequal("kicks", team.kicks, kicks), unequal("handballs", team.handballs, handballs),
                   unequal("marks", team.marks, marks), unequal("kicks by zone", zoneKicks, kicks),
                   unequal("handballs by zone", zoneHballs, handballs), unequal("marks by zone", zoneMarks, marks),
                   unequal("marks by kind", analysis.markCon + analysis.markUncon, marks)}) {
                 if (!f.empty()) return f;
             }
             return std::string();
         }},
        {"the scoreboard's quarters add up to the final score",
         [](const MatchState& s, const MatchEventLog&, Side side) {
             const BoardColumns b = boardColumns(s, side);
             const Score score = s.team(side).score;
             Score sum;
             for (const auto& q : b.byQuarter) {
                 // An empty quarter has to be caught before it is dereferenced below. At full time
                 // it is a fault in itself.
                 if (!q) return std::string("a quarter shows nothing at full time");
                 sum.goals += q->goals;
                 sum.behinds += q->behinds;
             }
             std::string f = unequal("goals by quarter", sum.goals, score.goals);
             // Each further comparison runs only while no fault has been found, so the first one
             // is not overwritten.
             if (f.empty()) f = unequal("behinds by quarter", sum.behinds, score.behinds);
             // The quarter columns are added up, but the overall columns are not: the last of them
             // alone must equal the final score.
             if (f.empty() && b.overall[3] != score) f = "the last column is not the final score";
             if (f.empty()) f = unequal("total", b.total.total(), score.total());
             return f;
         }},
    };
    return table;
}

// The default league with every club's line-up picked by the computer,
// made once for the suite.
class DefaultLeagueMatches : public ::testing::Test {
protected:
    // The order matters: the league is installed into the folder first, then ai_lineup picks the
    // sides, and only then can play read a line-up for each club. The fixed seed gives every run
    // the same line-ups.
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        installDefaultLeague(GameFolder(dir_->path()), QUENDARA_ASSETS_DIR);
        RoundLineupRequest round;
        round.rosterFolder = league();
        round.teamNames = defaultLeagueClubs();
        round.weekTeams = defaultLeagueClubs();
        round.controlledTeam = defaultLeagueClubs().front();
        round.simRestOfWeek = true;
        round.seasonPhase = SeasonPhase::Season;
        round.currentRound = 2;
        Random picks(2020);
        ai_lineup(round, picks);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // Goes through dir_, so it may be called only between the set-up and the tear-down of the
    // suite.
    static fs::path league() { return dir_->path() / "lists" / std::string(kDefaultRosterList); }

    // Match m: every club at home in turn against a different club each
    // time round, from its own seed; shown matches run the commentary.
    // `coaching` hands a side to the user (no computer reviews for it);
    // `readEachBreak` reads the analysis at every break, as a user who opens
    // Game Analysis between quarters does.
    void play(MatchState& s, MatchEventLog& log, int m, MatchObserver& observer, bool shown = false,
              Coaching coaching = Coaching::Nobody, const std::function<void()>& readEachBreak = {}) {
        const auto& clubs = defaultLeagueClubs();
        const int n = static_cast<int>(clubs.size());
        const int home = m % n;
        // The step from home to away runs from 1 to n - 1, so a club never meets itself. With 18
        // clubs, match 0 is club 0 against 1, match 18 is 0 against 2, and match 20 is 2 against
        // 4. It takes at least two clubs, or the remainder would divide by zero.
        const int away = (home + 1 + (m / n) % (n - 1)) % n;
        s.club(Side::Team1) = clubs[static_cast<std::size_t>(home)];
        s.club(Side::Team2) = clubs[static_cast<std::size_t>(away)];
        s.stage = MatchStage::Season;
        s.coaching = coaching;
        s.seasonPhase = SeasonPhase::Season;
        s.matchQuarterLength = 20;
        // The length runs from 150 to 170 and every fifth match has rain, so the checks meet
        // different grounds and weather while a given m keeps the same conditions.
        s.groundLength = 150 + m % 21;
        s.groundWidth = 165;
        s.rainAmount = m % 5 == 0 ? 5 : 0;
        // The club names must be set by now, because they choose which line-up is read.
        for (Side side : {Side::Team1, Side::Team2}) {
            loadTeamFromFile(s, side, league(), readCurrentLineup(league(), s.club(side)).names, config);
        }
        ComputerCoach coach;
        // The seed depends only on m, so a fault reported for match 17 can be played again alone
        // with seed 18.
        Random random(static_cast<std::uint64_t>(m) + 1);
        MatchEngine engine(s, random, observer, config, outline, MatchHooks{&coach, nullptr, nullptr, &log});
        engine.setupGame();
        if (shown) s.matchDelay = 0.0001;  // shown, but no one waits
        // An empty std::function tests as false, which selects the run in one go. With a callback
        // the match has to be played quarter by quarter to have a point between quarters to call
        // it.
        if (!readEachBreak) {
            // A failed ASSERT leaves only this function and not the test that called it, so the
            // caller goes on to its own checks. The macro also requires that play returns void.
            ASSERT_EQ(engine.playMatch(), QuarterOutcome::FullTime);
            return;
        }
        for (QuarterOutcome o = engine.playQuarter(); o != QuarterOutcome::FullTime; o = engine.playQuarter()) {
            // The loop ends only at full time, so without this an exited match would go on asking
            // for quarters.
            ASSERT_NE(o, QuarterOutcome::Exited);
            // The last quarter ends the loop before this line, so the callback runs at the breaks
            // but not after full time.
            readEachBreak();
        }
    }

    static inline test::TempDir* dir_ = nullptr;
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
};

TEST_F(DefaultLeagueMatches, AnalysisPlayersTeamsAndScoreboardAgree) {
    NullObserver observer;
    int marks = 0, contested = 0;
    for (int m = 0; m < kMatches; ++m) {
        // State and log are new for each match, since the checks compare whole-match totals and
        // anything carried over would count twice.
        MatchState s;
        MatchEventLog log;
        play(s, log, m, observer);
        for (Side side : {Side::Team1, Side::Team2}) {
            for (const auto& [name, check] : checks()) {
                const std::string fault = check(s, log, side);
                EXPECT_TRUE(fault.empty()) << "match " << m << ", " << s.club(side) << ": " << name << ": " << fault;
            }
            for (int e = 0; e < kTeamEntries; ++e) {
                marks += log.analysis(side, e).markCon + log.analysis(side, e).markUncon;
                contested += log.analysis(side, e).markCon;
            }
        }
        if (HasFailure()) break;  // one match's faults say enough
    }
    // Contested marks are a real share of the marks, as in the game played
    // for real (about one in eight: long kicks only, with an opponent close).
    ASSERT_GT(marks, 0);
    // The cast comes before the division because two ints would give 0. One in eight is 0.125,
    // which lies inside the limits below.
    const double share = static_cast<double>(contested) / marks;
    EXPECT_GT(share, 0.08);
    EXPECT_LT(share, 0.16);
}

// Every line a shown match says, in order.
class Lines : public MatchObserver {
public:
    std::vector<std::string> lines;
    // The text arrives as a view that need not outlive the call, so a copy is kept. A rewritten
    // line is added as one more entry and does not replace the earlier one, so both wordings get
    // checked.
    void commentary(LineColours, std::string_view t) override { lines.emplace_back(t); }
    void commentaryKeepColours(std::string_view t) override { lines.emplace_back(t); }
    void rewriteCommentary(std::string_view t) override { lines.emplace_back(t); }
};

TEST_F(DefaultLeagueMatches, ShownCommentaryIsSpeltRight) {
    Lines lines;
    for (int m = 0; m < 4; ++m) {
        MatchState s;
        MatchEventLog log;
        play(s, log, m, lines, true);
    }
    // With no commentary recorded the loop below would pass without looking at anything, so a real
    // amount of text is required first.
    ASSERT_GT(lines.lines.size(), 1000u);
    for (const std::string& line : lines.lines) {
        // These are searched as parts of a line, with case counting, so a wrong spelling is also
        // found inside a longer word.
        for (const char* wrong : {"recieve", "flys", "everyones", "no ones", "threw for", "then end of", "balls sent",
                                  "oppostion", "breake", "teamates", "undiscplined"}) {
            EXPECT_EQ(line.find(wrong), std::string::npos) << line;
        }
    }
}

// The share is 0 when there are no marks, which avoids a division by zero before anything has been
// counted.
struct MarkCount {
    int marks = 0;
    int contested = 0;
    double share() const { return marks == 0 ? 0 : static_cast<double>(contested) / marks; }
};

// Adds up both sides from the log alone, so it can be called at a break as well as at the end. At
// a break it gives the count so far.
MarkCount countMarks(const MatchEventLog& log) {
    MarkCount c;
    for (Side side : {Side::Team1, Side::Team2}) {
        for (int e = 0; e < kTeamEntries; ++e) {
            c.marks += log.analysis(side, e).markCon + log.analysis(side, e).markUncon;
            c.contested += log.analysis(side, e).markCon;
        }
    }
    return c;
}

// A watched match books contested marks as a hidden one does, whoever
// coaches and however often the analysis is opened on the way: the same
// seeds give the same share within a few points.
TEST_F(DefaultLeagueMatches, ContestedMarksTakeTheSameShareWatchedOrNot) {
    constexpr int kSeeds = 24;
    struct Way {
        const char* name;
        bool shown;
        Coaching coaching;
        bool readEachBreak;
    };
    // The hidden way has to stay first, because every later way is compared with the share it
    // leaves behind.
    const Way ways[] = {
        {"hidden", false, Coaching::Nobody, false},
        {"watched", true, Coaching::Nobody, false},
        {"watched, analysis read at each break", true, Coaching::Nobody, true},
        {"watched, the home side coached", true, Coaching::Team1, true},
        {"watched, the away side coached", true, Coaching::Team2, false},
    };
    NullObserver observer;
    MarkCount hidden;
    for (const Way& way : ways) {
        MarkCount total;
        for (int m = 0; m < kSeeds; ++m) {
            MatchState s;
            MatchEventLog log;
            // Starts again at 0 for each match. The count read at a break may grow or stay the
            // same but must not fall, which would mean that reading the analysis had lost marks.
            int lastContested = 0;
            // The callback holds references to the log and the counter of this turn of the loop.
            // That works because play calls it only while it runs and both outlive the call.
            play(s, log, m, observer, way.shown, way.coaching,
                 way.readEachBreak ? std::function<void()>([&] {
                     const MarkCount now = countMarks(log);
                     EXPECT_GE(now.contested, lastContested) << way.name << ", match " << m;
                     lastContested = now.contested;
                 })
                                   : std::function<void()>());
            const MarkCount c = countMarks(log);
            total.marks += c.marks;
            total.contested += c.contested;
        }
        // This happens before the comparison, so the hidden way is measured against itself and
        // differs by 0.
        if (!way.shown && way.coaching == Coaching::Nobody) hidden = total;
        // Asks for more than 1440 marks over the 24 matches, so that the share does not rest on a
        // handful of them.
        ASSERT_GT(total.marks, kSeeds * 60) << way.name;
        EXPECT_GT(total.share(), 0.08) << way.name << ": " << total.contested << " of " << total.marks;
        EXPECT_LT(total.share(), 0.16) << way.name << ": " << total.contested << " of " << total.marks;
        // The tolerance is on the share itself: against a hidden share of 0.12, a watched one may
        // lie between 0.095 and 0.145. The play need not be the same mark for mark, because
        // showing a match can use up draws.
        EXPECT_NEAR(total.share(), hidden.share(), 0.025)
            << way.name << ": " << total.contested << " of " << total.marks << " against hidden " << hidden.contested
            << " of " << hidden.marks;
    }
}

}  // namespace
}  // namespace quendara
