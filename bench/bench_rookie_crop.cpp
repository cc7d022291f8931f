// The season's rookie crop with every club's ranking, and one computer
// scouting turn of the whole league, on a career of 18 clubs.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "data/Random.h"
#include "support/RookieFixtures.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

void BM_GenerateRookieCrop(benchmark::State& state) {
    const test::TempDir folder;
    test::RookieCareer career(folder.path());
    Random random(2020);
    for (auto _ : state) {
        const RookieCrop crop = generateRookieCrop(career.request, random);
        benchmark::DoNotOptimize(crop.entries.data());
    }
}
BENCHMARK(BM_GenerateRookieCrop)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ComputerScoutingTurn(benchmark::State& state) {
    const test::TempDir folder;
    test::RookieCareer career(folder.path());
    Random random(2020);
    generateRookieCrop(career.request, random);
    int week = 1;
    for (auto _ : state) {
        // A new week each time, so every club sends its scouts.
        ScoutingWeek w = career.week("Blues", week++);
        ai_scoutAll(w, random);
    }
}
// At most 3 visits a prospect: a board runs dry after some 200 weeks.
BENCHMARK(BM_ComputerScoutingTurn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

}  // namespace
