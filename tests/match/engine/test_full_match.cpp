// Whole matches with every contest of the engine: hidden matches to full
// time, the same seed twice, and a soak of many seeded matches between
// clubs of varied strength.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchEngine.h"
#include "support/LeagueSuite.h"
#include "support/MatchFixtures.h"

namespace quendara {
namespace {

// Each ordered pair of different clubs is a match, so one soak round is 8 x 7 = 56 matches.
constexpr int kClubs = 8;

// Any commentary or wait in a hidden match is a fault.
class SilentObserver : public MatchObserver {
public:
    // Every kind of text adds to this one counter, so a single zero check covers them all.
    int lines = 0;
    int waits = 0;
    void commentary(LineColours, std::string_view) override { ++lines; }
    void commentaryScrollOnly(LineColours) override { ++lines; }
    void commentaryKeepColours(std::string_view) override { ++lines; }
    void rewriteCommentary(std::string_view) override { ++lines; }
    void goalsListLine(std::string_view) override { ++lines; }
    void wait(double) override { ++waits; }
};

// A shown match's lines, checked as they come: no placeholder left, none
// empty.
class LineChecker : public MatchObserver {
public:
    int lines = 0;
    std::vector<std::string> bad;
    void check(std::string_view t) {
        ++lines;
        // A '%' left in the text means a placeholder was not filled in. Bad lines are kept rather
        // than failed at once, so the match runs on and the test can print the first of them.
        if (t.empty() || t.find('%') != std::string_view::npos) bad.emplace_back(t);
    }
    // Only these three text calls are checked. A scroll without text is not overridden here, so it
    // neither counts as a line nor fails as an empty one.
    void commentary(LineColours, std::string_view t) override { check(t); }
    void commentaryKeepColours(std::string_view t) override { check(t); }
    void rewriteCommentary(std::string_view t) override { check(t); }
};

class League : public test::LeagueSuite<kClubs> {
protected:
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
};

// The finite test is needed for infinity, which would pass v >= 0; NaN fails either half.
bool finiteNonNegative(double v) { return std::isfinite(v) && v >= 0; }

// Everything a finished match hands on is a count that makes sense.
void expectSoundResult(const MatchState& s, const std::string& label) {
    // A failed ASSERT leaves only this function, so the caller goes on after it, and the soak
    // carries on with its next match.
    for (const TeamState& t : s.teams) {
        EXPECT_GE(t.score.goals, 0) << label;
        EXPECT_GE(t.score.behinds, 0) << label;
        float goals = 0;
        float behinds = 0;
        // The loop takes in the last entry too, so figures credited to the blank player would be
        // checked and summed as well.
        for (int e = 0; e < kTeamEntries; ++e) {
            const PlayerRecord& p = t.player(e);
            for (float v : {p.kicks, p.hballs, p.marks, p.goals, p.behinds, p.freeF, p.freeA, p.hitOuts, p.tackles}) {
                ASSERT_TRUE(finiteNonNegative(v)) << label << " " << p.name;
            }
            for (int v : {int(p.rbnd), int(p.ins50), int(p.clear), int(p.cLng), int(p.gameTime)}) {
                ASSERT_GE(v, 0) << label << " " << p.name;
            }
            ASSERT_TRUE(finiteNonNegative(p.confidence)) << label << " " << p.name;
            ASSERT_TRUE(finiteNonNegative(p.fitness)) << label << " " << p.name;
            goals += p.goals;
            behinds += p.behinds;
        }
        // Every goal has its kicker; rushed behinds have nobody.
        EXPECT_EQ(goals, static_cast<float>(t.score.goals)) << label;
        // Behinds are only bounded from above: with 9 on the board and 2 of them rushed, the
        // players' sum is 7.
        EXPECT_LE(behinds, static_cast<float>(t.score.behinds)) << label;
        // Index 4 has to equal the final score even when a final went to extra time, since the
        // soak sends those matches through here too.
        EXPECT_EQ(t.scoreAtQuarterEnd[4], t.score) << label;
        EXPECT_EQ(t.player(kTeamEntries - 1).name, "") << label;
    }
    EXPECT_TRUE(std::isfinite(s.ballX) && std::isfinite(s.ballY)) << label;
}

TEST_F(League, AHiddenMatchPlaysToFullTimeWithoutCommentaryOrWaits) {
    MatchState s;
    test::loadLeagueMatch(s, config, folder(), 0, 1);
    Random random(11);
    SilentObserver observer;
    MatchEngine engine(s, random, observer, config, outline);
    engine.setupGame();
    EXPECT_EQ(engine.playMatch(), QuarterOutcome::FullTime);
    // The quarter number has moved one past the fourth by full time.
    EXPECT_EQ(s.currentQuarter, 5);
    EXPECT_EQ(observer.lines, 0);
    EXPECT_EQ(observer.waits, 0);
    expectSoundResult(s, "0 v 1");
    float kicks = 0;
    float marks = 0;
    float tackles = 0;
    float handballs = 0;
    for (const TeamState& t : s.teams) {
        for (const PlayerRecord& p : t.players) {
            kicks += p.kicks;
            marks += p.marks;
            tackles += p.tackles;
            handballs += p.hballs;
        }
    }
    // The totals have lower bounds only, so a change in the order of draws can shift the exact
    // figures without failing, while a match that hardly produces marks or tackles is caught.
    EXPECT_GT(kicks, 100);
    EXPECT_GT(handballs, 50);
    EXPECT_GT(marks, 20);
    EXPECT_GT(tackles, 5);
    EXPECT_GT(s.team(Side::Team1).score.total() + s.team(Side::Team2).score.total(), 20);
}

struct Played {
    std::vector<double> figures;
};

Played playSeeded(const std::filesystem::path& folder, const Settings& config, const OvalOutline& outline,
                  std::uint64_t seed, int home, int away) {
    // State, random source and engine are new on each call, so two calls with equal arguments
    // share no leftovers and can differ only through the play itself.
    MatchState s;
    test::loadLeagueMatch(s, config, folder, home, away);
    Random random(seed);
    NullObserver observer;
    MatchEngine engine(s, random, observer, config, outline);
    engine.setupGame();
    engine.playMatch();
    Played out;
    // Figures go into one flat list in a fixed order, so comparing two lists compares like with
    // like. The ball's final position is added at the end.
    for (const TeamState& t : s.teams) {
        out.figures.push_back(t.score.goals);
        out.figures.push_back(t.score.behinds);
        for (const PlayerRecord& p : t.players) {
            for (double v : {double(p.kicks), double(p.hballs), double(p.marks), double(p.tackles), double(p.freeF),
                             double(p.hitOuts), double(p.confidence), double(p.fitness)}) {
                out.figures.push_back(v);
            }
        }
    }
    out.figures.push_back(s.ballX);
    out.figures.push_back(s.ballY);
    return out;
}

TEST_F(League, TheSameSeedPlaysTheSameMatch) {
    const Played a = playSeeded(folder(), config, outline, 99, 2, 5);
    EXPECT_EQ(a.figures, playSeeded(folder(), config, outline, 99, 2, 5).figures);
    // Seed 100 guards the check above: an engine that ignored its seed would pass the equality but
    // fail here.
    EXPECT_NE(a.figures, playSeeded(folder(), config, outline, 100, 2, 5).figures);
}

// A shown match builds every line in full and finishes like a hidden one.
TEST_F(League, AShownMatchWritesWholeLines) {
    MatchState s;
    test::loadLeagueMatch(s, config, folder(), 3, 4, MatchStage::Practice, SeasonPhase::Season);
    Random random(5);
    LineChecker observer;
    MatchEngine engine(s, random, observer, config, outline);
    engine.setupGame();
    EXPECT_EQ(engine.playMatch(), QuarterOutcome::FullTime);
    // Without a minimum count, a match that wrote nothing would pass the check for bad lines.
    EXPECT_GT(observer.lines, 500);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(observer.bad.empty()) << observer.bad.front();
    expectSoundResult(s, "shown");
}

// Many seeded matches between every pairing of the clubs, coached by the
// computer on both sides as background matches are, some of them finals
// (extra time on a draw) and some shown: none hangs or throws, and every
// figure stays a sound count.
TEST_F(League, SoakOfSeededMatches) {
    int played = 0;
    int extraTime = 0;
    for (int round = 0; round < 4; ++round) {
        for (int home = 0; home < kClubs; ++home) {
            for (int away = 0; away < kClubs; ++away) {
                if (home == away) continue;
                // home * 8 + away stays below 64, so the rounds' steps of 1000 keep every seed
                // distinct. Round 2, home 3, away 2 gives 2026, and the label built from it
                // identifies the failing match.
                const std::uint64_t seed = static_cast<std::uint64_t>(round * 1000 + home * kClubs + away);
                const bool final = (home + away + round) % 7 == 0;
                const bool shown = (home * 3 + away + round) % 11 == 0;
                MatchState s;
                test::loadLeagueMatch(s, config, folder(), home, away,
                                      shown ? MatchStage::Practice : (final ? MatchStage::Finals : MatchStage::Season),
                                      final ? SeasonPhase::Finals : SeasonPhase::Season);
                // Rain takes 0, 6, 12 or 18 and wind runs from -4 to 4. Seed 2026 gives rain 12
                // and wind -3.
                s.rainAmount = static_cast<int>(seed % 4) * 6;
                s.windStrength = static_cast<int>(seed % 9) - 4;
                Random random(seed);
                NullObserver observer;
                ComputerCoach coach;
                // The engine is handed the coach's address, so the coach is declared first and
                // outlives it.
                MatchEngine engine(s, random, observer, config, outline, {&coach, nullptr, nullptr, nullptr});
                engine.setupGame();
                const std::string label = "seed " + std::to_string(seed);
                // Either failure, an exception or another outcome, ends the whole test at once,
                // unlike the checks in expectSoundResult.
                ASSERT_NO_THROW(ASSERT_EQ(engine.playMatch(), QuarterOutcome::FullTime) << label) << label;
                expectSoundResult(s, label);
                if (s.extraHalvesPlayed > 0) ++extraTime;
                if (final) {
                    EXPECT_NE(s.team(Side::Team1).score.total(), s.team(Side::Team2).score.total()) << label;
                }
                ++played;
            }
        }
    }
    // 4 x 8 x 7 = 224 matches, which shows that no pairing was skipped.
    EXPECT_EQ(played, 4 * kClubs * (kClubs - 1));
    // The number of matches with extra time is only reported with the test's results; no minimum
    // is required.
    RecordProperty("extraTime", extraTime);
}

}  // namespace
}  // namespace quendara
