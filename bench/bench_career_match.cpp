// A hidden season match of the default league as a career plays it: the
// shipped settings, the ground outline scanned from the ground picture, the
// computer's line-ups, a venue and conditions drawn, the computer coaching
// both sides, injuries, reports and the match analysis on, the tables read
// from the game folder at every set-up.
//
// BM_CareerHiddenMatch times one such match; BM_CareerHiddenMatchHooks the
// same with only some of the hooks on, the bare engine among them.
// BM_DefaultLeagueAverages plays the league's clubs against each other
// (every ordered pairing in turn, one seed per match) and reports per-side
// means, the margin and how often the stronger side (higher mean overall
// rating of its 22) wins a decided match: run with
// --benchmark_filter=Averages.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "career/fixture/MatchDates.h"
#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/records/GroundOutline.h"
#include "data/records/SettingsRecord.h"
#include "editors/factory/DefaultLeague.h"
#include "match/analysis/MatchEventLog.h"
#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchEngine.h"
#include "match/engine/MatchObserver.h"
#include "match/engine/TeamLoading.h"
#include "match/results/MatchInjuries.h"
#include "match/results/MatchReports.h"
#include "matchday/LineupFiles.h"
#include "matchday/MatchConditions.h"
#include "matchday/RoundLineups.h"
#include "support/TempDir.h"
#include "tables/ui/GameTablesInstall.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

// The default league in a fresh game folder, every club's line-up picked by
// the computer, and one loaded match per ordered pairing.
struct Career {
    test::TempDir dir;
    fs::path root = dir.path();
    Settings settings;
    OvalOutline outline{};
    std::vector<std::string> clubs = defaultLeagueClubs();
    std::vector<MatchState> pairings;  // home i, away j: index i * (n - 1) + (j < i ? j : j - 1)
    std::vector<double> strength;      // mean overall of the picked 22, by club

    Career() {
        const GameFolder folder(root);
        folder.ensureCreated();
        installGameTables(folder.data());
        installDefaultLeague(folder);
        settings.setDefaultSettings(root);
        settings.apply(factorySettings(), root);
        outline = loadGrounds(folder.data()).edges;

        const fs::path list = folder.lists() / std::string(kDefaultRosterList);
        RoundLineupRequest round;
        round.rosterFolder = list;
        round.teamNames = clubs;
        round.weekTeams = clubs;
        round.controlledTeam = clubs.front();
        round.simRestOfWeek = true;
        round.seasonPhase = SeasonPhase::Season;
        round.currentRound = 1;
        Random picks(2020);
        ai_lineup(round, picks);

        Random venues(1);
        for (const std::string& home : clubs) {
            for (const std::string& away : clubs) {
                if (home == away) continue;
                MatchState s;
                s.club(Side::Team1) = home;
                s.club(Side::Team2) = away;
                s.stage = MatchStage::Season;
                s.seasonPhase = SeasonPhase::Season;
                s.injuriesOn = true;
                s.reportsOn = true;
                s.matchDate = oleFromYmd(2020, 4, 4);
                applyConditions(setUpConditions(venues, pickHomeGround(home, venues), away), s);
                loadTeamFromFile(s, Side::Team1, list, readCurrentLineup(list, home).names, settings);
                loadTeamFromFile(s, Side::Team2, list, readCurrentLineup(list, away).names, settings);
                pairings.push_back(std::move(s));
            }
        }
        for (const std::string& club : clubs) {
            const MatchState& s = pairings[static_cast<std::size_t>(&club - clubs.data()) * (clubs.size() - 1)];
            double sum = 0;
            for (int e = 0; e < kLineupSlots; ++e) sum += s.team(Side::Team1).player(e).overall;
            strength.push_back(sum / kLineupSlots);
        }
    }

    double strengthOf(const std::string& club) const {
        for (std::size_t i = 0; i < clubs.size(); ++i) {
            if (clubs[i] == club) return strength[i];
        }
        return 0;
    }
};

const Career& career() {
    static const Career c;
    return c;
}

// One match as the career's match screen plays it hidden, its analysis in
// `log`, its game tables kept in the career's store.
void playHidden(MatchState& s, Random& random, const Career& c, CareerStore& store, MatchEventLog& log) {
    NullObserver observer;
    ComputerCoach coach;
    MatchInjuries injuries(GameFolder(c.root).data(), &store);
    MatchReports reports(GameFolder(c.root).data(), &store);
    MatchEngine engine(s, random, observer, c.settings, c.outline, MatchHooks{&coach, &injuries, &reports, &log});
    engine.setupGame();
    benchmark::DoNotOptimize(engine.playMatch());
}

void BM_CareerHiddenMatch(benchmark::State& st) {
    const Career& c = career();
    Random random(1);
    CareerStore store;
    std::size_t next = 0;
    // The copy is made and the last match's state freed outside the timing.
    MatchState s;
    for (auto _ : st) {
        st.PauseTiming();
        s = c.pairings[next++ % c.pairings.size()];
        st.ResumeTiming();
        MatchEventLog log;
        playHidden(s, random, c, store, log);
    }
}
BENCHMARK(BM_CareerHiddenMatch)->Unit(benchmark::kMillisecond);

// The same matches with only some of the hooks on, to show what each adds
// to the bare engine: the argument's bits are the coach (1), injuries (2),
// reports (4) and the event log (8).
void BM_CareerHiddenMatchHooks(benchmark::State& st) {
    const Career& c = career();
    const int on = static_cast<int>(st.range(0));
    Random random(1);
    CareerStore store;
    std::size_t next = 0;
    MatchState s;
    for (auto _ : st) {
        st.PauseTiming();
        s = c.pairings[next++ % c.pairings.size()];
        st.ResumeTiming();
        NullObserver observer;
        ComputerCoach coach;
        MatchInjuries injuries(GameFolder(c.root).data(), &store);
        MatchReports reports(GameFolder(c.root).data(), &store);
        MatchEventLog log;
        MatchEngine engine(s, random, observer, c.settings, c.outline,
                           MatchHooks{(on & 1) != 0 ? &coach : nullptr, (on & 2) != 0 ? &injuries : nullptr,
                                      (on & 4) != 0 ? &reports : nullptr, (on & 8) != 0 ? &log : nullptr});
        engine.setupGame();
        benchmark::DoNotOptimize(engine.playMatch());
    }
}
BENCHMARK(BM_CareerHiddenMatchHooks)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

struct SideTotals {
    double score = 0, goals = 0, behinds = 0, kicks = 0, handballs = 0, marks = 0, contestedMarks = 0, tackles = 0,
           hitOuts = 0;
};

void BM_DefaultLeagueAverages(benchmark::State& st) {
    const Career& c = career();
    const int matches = static_cast<int>(st.range(0));
    SideTotals sum;
    double margin = 0, decided = 0, strongerWon = 0, over240 = 0, maxScore = 0;
    CareerStore store;
    for (auto _ : st) {
        sum = {};
        margin = decided = strongerWon = over240 = maxScore = 0;
        for (int m = 0; m < matches; ++m) {
            MatchState s = c.pairings[static_cast<std::size_t>(m) % c.pairings.size()];
            Random random(static_cast<std::uint64_t>(m) + 1);
            MatchEventLog log;
            playHidden(s, random, c, store, log);
            int points[2] = {};
            for (Side side : {Side::Team1, Side::Team2}) {
                const TeamState& t = s.team(side);
                const int score = t.score.goals * 6 + t.score.behinds;
                points[sideIndex(side)] = score;
                sum.score += score;
                sum.goals += t.score.goals;
                sum.behinds += t.score.behinds;
                over240 += score > 240;
                maxScore = std::max(maxScore, static_cast<double>(score));
                for (int e = 0; e < kTeamEntries; ++e) sum.contestedMarks += log.analysis(side, e).markCon;
                for (const PlayerRecord& p : t.players) {
                    sum.kicks += p.kicks;
                    sum.handballs += p.hballs;
                    sum.marks += p.marks;
                    sum.tackles += p.tackles;
                    sum.hitOuts += p.hitOuts;
                }
            }
            margin += std::abs(points[0] - points[1]);
            if (points[0] != points[1]) {
                ++decided;
                const double s1 = c.strengthOf(s.club(Side::Team1));
                const double s2 = c.strengthOf(s.club(Side::Team2));
                strongerWon += (points[0] > points[1]) == (s1 > s2);
            }
        }
    }
    const double sides = 2.0 * matches;
    st.counters["score"] = sum.score / sides;
    st.counters["goals"] = sum.goals / sides;
    st.counters["behinds"] = sum.behinds / sides;
    st.counters["kicks"] = sum.kicks / sides;
    st.counters["handballs"] = sum.handballs / sides;
    st.counters["marks"] = sum.marks / sides;
    st.counters["contestedMarks"] = sum.contestedMarks / sides;
    st.counters["tackles"] = sum.tackles / sides;
    st.counters["hitOuts"] = sum.hitOuts / sides;
    st.counters["margin"] = margin / matches;
    st.counters["strongerWins%"] = decided > 0 ? 100.0 * strongerWon / decided : 0;
    st.counters["scoresOver240"] = over240;
    st.counters["maxScore"] = maxScore;
}
BENCHMARK(BM_DefaultLeagueAverages)->Arg(1000)->Arg(3000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
