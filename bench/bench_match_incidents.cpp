// Hidden matches with the computer coach, injuries, reports and the match
// analysis switched on, using the shipped injury and report tables and players whose injury and
// report tendencies spread as the player factory's do (5..95, mean 50).
// Besides the cost per match it reports how many injuries and reports a
// match produces: run with --benchmark_filter=Incidents to see the rates
// over a thousand matches.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "data/OleDate.h"
#include "match/analysis/MatchEventLog.h"
#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchEngine.h"
#include "match/results/MatchInjuries.h"
#include "match/results/MatchReports.h"
#include "support/MatchFixtures.h"
#include "tables/GameTableAssets.h"

namespace {

using namespace quendara;

std::string readAsset(const std::string& name) {
    std::ifstream in(defaultAssetsFolder() / "gametables" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real contests once they are all there, else the engine's stand-ins.
ContestTable contests() {
    ContestTable standard = ContestTable::standard();
    for (std::size_t i = 1; i < kContestCount; ++i) {
        if (!standard.has(static_cast<ContestId>(i))) return test::standin::table();
    }
    return standard;
}

struct League {
    Settings settings = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    InjuryTable injuries = parseInjuryText(readAsset("injuries.txt"), "injuries.txt");
    ReportTable reports = parseReportText(readAsset("reports.txt"), "reports.txt");
    ContestTable table = contests();
    MatchState loaded;
    League() {
        test::loadFixtureMatch(loaded, settings, MatchStage::Season, 20);
        loaded.injuriesOn = true;
        loaded.reportsOn = true;
        loaded.matchDate = oleFromYmd(2021, 4, 3);
        Random spread(2020);
        for (TeamState& t : loaded.teams) {
            for (int e = 0; e < kLineupSlots; ++e) {
                t.player(e).injTend = static_cast<std::int16_t>(spread.random(95, 5));
                t.player(e).repTend = static_cast<float>(spread.random(95, 5));
            }
        }
    }
};

const League& league() {
    static const League l;
    return l;
}

void BM_HiddenMatchIncidents(benchmark::State& st) {
    const League& l = league();
    Random random(1);
    NullObserver observer;
    ComputerCoach coach;
    MatchInjuries injuries(l.injuries);
    MatchReports reports(l.reports);
    MatchEventLog log;
    double injured = 0;
    double offMatch = 0;
    double reported = 0;
    double charges = 0;
    for (auto _ : st) {
        st.PauseTiming();
        MatchState s = l.loaded;
        st.ResumeTiming();
        MatchEngine engine(s, random, observer, l.settings, l.outline, MatchHooks{&coach, &injuries, &reports, &log},
                           l.table);
        engine.setupGame();
        benchmark::DoNotOptimize(engine.playMatch());
        st.PauseTiming();
        for (const TeamState& t : s.teams) {
            for (int e = 0; e < kLineupSlots; ++e) {
                const PlayerRecord& p = t.player(e);
                for (std::size_t i = 1; i < p.injuries.size(); ++i) {
                    if (p.injuries[i].injuryDate != s.matchDate) continue;
                    ++injured;
                    // what full time stores: injuries that keep him out
                    if (p.injuries[i].injuryLength > 0) ++offMatch;
                }
                for (std::size_t i = 1; i < p.reports.size(); ++i) {
                    ++charges;
                    // a melee's participants are charged along with the offender
                    if (p.reports[i].oppName != "multiple") ++reported;
                }
            }
        }
        st.ResumeTiming();
    }
    st.counters["injuries/match"] = benchmark::Counter(injured, benchmark::Counter::kAvgIterations);
    st.counters["stored injuries/match"] = benchmark::Counter(offMatch, benchmark::Counter::kAvgIterations);
    st.counters["reports/match"] = benchmark::Counter(reported, benchmark::Counter::kAvgIterations);
    st.counters["charges/match"] = benchmark::Counter(charges, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HiddenMatchIncidents)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
