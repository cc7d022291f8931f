// A hidden match of two fixed clubs with the stand-in contests: the cost of
// the engine's own share (clock, movement, zone lists, ball) per quarter and
// per match.

#include <benchmark/benchmark.h>

#include "match/engine/MatchEngine.h"
#include "support/MatchFixtures.h"

namespace {

using namespace quendara;

struct Fixture {
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    MatchState loaded;
    Fixture() { test::loadFixtureMatch(loaded, config, MatchStage::Season, 20); }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

void BM_HiddenQuarter(benchmark::State& st) {
    const Fixture& f = fixture();
    Random random(1);
    NullObserver observer;
    for (auto _ : st) {
        st.PauseTiming();
        MatchState s = f.loaded;
        MatchEngine engine(s, random, observer, f.config, f.outline, {}, test::standin::table());
        engine.setupGame();
        st.ResumeTiming();
        benchmark::DoNotOptimize(engine.playQuarter());
    }
}
BENCHMARK(BM_HiddenQuarter);

void BM_HiddenMatch(benchmark::State& st) {
    const Fixture& f = fixture();
    Random random(1);
    NullObserver observer;
    for (auto _ : st) {
        st.PauseTiming();
        MatchState s = f.loaded;
        st.ResumeTiming();
        MatchEngine engine(s, random, observer, f.config, f.outline, {}, test::standin::table());
        engine.setupGame();
        benchmark::DoNotOptimize(engine.playMatch());
    }
}
BENCHMARK(BM_HiddenMatch);

}  // namespace
