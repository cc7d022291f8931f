// A round of nine hidden career matches as the match screen plays it under
// a simulation: both sides picked by the computer, the engine with the
// coach, injuries, reports and the event log, and every match's full time
// stored (one connection to the career's databases for the round).

#include <benchmark/benchmark.h>

#include "career/RoundFixtures.h"
#include "career/round/MatchRound.h"

namespace {

using namespace quendara;

void BM_HiddenRoundWithFullTime(benchmark::State& st) {
    Random random(1);
    for (auto _ : st) {
        st.PauseTiming();
        // A fresh copy of the career each time: the round starts unplayed.
        auto c = std::make_unique<test::RoundCareer>();
        c->state.simRestOfWeek = true;
        c->state.quarterLength = 20;
        st.ResumeTiming();
        MatchRound round(c->state, c->gameRoot, c->settings, random, c->outline);
        round.load();
        round.playRestHidden();
        benchmark::DoNotOptimize(round.matchesPlayed());
        st.PauseTiming();
        c.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_HiddenRoundWithFullTime)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
