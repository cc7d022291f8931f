// The full time of one career match with every write (per-player rows,
// totals, ladder, club results, votes, records and the match counter),
// beside the hidden match itself.

#include <benchmark/benchmark.h>

#include "career/FullTime.h"
#include "career/FullTimeFixtures.h"
#include "match/engine/MatchEngine.h"

namespace {

using namespace quendara;

MatchState playedMatch(const test::FullTimeCareer& c, Random& random) {
    MatchState s = c.match();
    NullObserver observer;
    const OvalOutline outline = test::ovalOutline();
    MatchEngine engine(s, random, observer, c.config, outline);
    engine.setupGame();
    engine.playMatch();
    return s;
}

void BM_HiddenMatch(benchmark::State& st) {
    test::FullTimeCareer c;
    Random random(1);
    for (auto _ : st) benchmark::DoNotOptimize(playedMatch(c, random));
}
BENCHMARK(BM_HiddenMatch)->Unit(benchmark::kMillisecond);

void BM_FullTimeOfOneMatch(benchmark::State& st) {
    test::FullTimeCareer c;
    Random random(2);
    const MatchState match = playedMatch(c, random);
    FullTimeOptions options;
    options.odds = std::pair(1.9, 1.9);
    for (auto _ : st) {
        st.PauseTiming();
        // Each store counts one more match of the week; keep the week open.
        SeasonRecord s = c.season();
        s.matchesPlayed = 0;
        writeSeasonRecord(seasonRecordPath(c.root), s);
        st.ResumeTiming();
        benchmark::DoNotOptimize(storeFullTime(c.root, match, 30000, random, options));
    }
}
BENCHMARK(BM_FullTimeOfOneMatch)->Unit(benchmark::kMillisecond);

}  // namespace
