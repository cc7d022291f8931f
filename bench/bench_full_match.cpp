// Whole background matches with every contest: one match between two fixed
// clubs, a round of nine, and the averages per team over a thousand seeded
// matches (reported as counters) to compare the engine's game with the
// real one.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "match/engine/MatchEngine.h"
#include "support/LeagueFixtures.h"
#include "support/MatchFixtures.h"

namespace {

using namespace quendara;

// Writes a test league to a temporary folder, loads its clubs in pairs into nine match states and
// keeps those for the whole process. The benchmarks play copies, because a match is played in
// place and the shared states must stay at their starting point. The first two time one pairing
// and a full round with the copying off the clock; the third sums the team and player records of
// its matches into counters.
constexpr int kClubs = 18;

// The league's clubs loaded once into match states, ready to copy.
struct Fixture {
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    std::filesystem::path folder;
    std::vector<MatchState> pairings;  // round of nine: 0 v 1, 2 v 3, ...

    // The folder is cleared first so that files left by an interrupted run can't mix with the new
    // league, and removed once the states are loaded. The last pairing, m = 8, takes clubs 16 and
    // 17.
    Fixture() {
        folder = std::filesystem::temp_directory_path() / "quendara_bench_full_match";
        std::filesystem::remove_all(folder);
        test::writeLeague(folder, kClubs);
        for (int m = 0; m < kClubs / 2; ++m) {
            MatchState s;
            test::loadLeagueMatch(s, config, folder, 2 * m, 2 * m + 1);
            pairings.push_back(std::move(s));
        }
        std::filesystem::remove_all(folder);
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

void playHidden(MatchState& s, Random& random, const Fixture& f) {
    NullObserver observer;
    MatchEngine engine(s, random, observer, f.config, f.outline);
    engine.setupGame();
    benchmark::DoNotOptimize(engine.playMatch());
}

void BM_BackgroundMatch(benchmark::State& st) {
    const Fixture& f = fixture();
    // The generator lives across iterations, so each one starts from the same state but draws on
    // from where the last match stopped.
    Random random(1);
    for (auto _ : st) {
        st.PauseTiming();
        MatchState s = f.pairings[0];
        st.ResumeTiming();
        playHidden(s, random, f);
    }
}
BENCHMARK(BM_BackgroundMatch)->Unit(benchmark::kMillisecond);

void BM_RoundOfNine(benchmark::State& st) {
    const Fixture& f = fixture();
    Random random(2);
    for (auto _ : st) {
        st.PauseTiming();
        std::vector<MatchState> round = f.pairings;
        st.ResumeTiming();
        for (MatchState& s : round) playHidden(s, random, f);
    }
}
BENCHMARK(BM_RoundOfNine)->Unit(benchmark::kMillisecond);

// Averages per team and match over a thousand seeded matches.
void BM_ThousandMatchAverages(benchmark::State& st) {
    const Fixture& f = fixture();
    constexpr int kMatches = 1000;
    double goals = 0, behinds = 0, kicks = 0, handballs = 0, marks = 0, tackles = 0, hitOuts = 0, frees = 0;
    for (auto _ : st) {
        // Starting from zero on each pass keeps the sums to one thousand matches, which is what
        // the fixed divisor below expects.
        goals = behinds = kicks = handballs = marks = tackles = hitOuts = frees = 0;
        for (int m = 0; m < kMatches; ++m) {
            MatchState s = f.pairings[static_cast<std::size_t>(m % (kClubs / 2))];
            // A fresh generator per match ties its result to m alone: m = 10 replays pairing 1
            // with seed 11, whatever was played before.
            Random random(static_cast<std::uint64_t>(m) + 1);
            playHidden(s, random, f);
            for (const TeamState& t : s.teams) {
                goals += t.score.goals;
                behinds += t.score.behinds;
                for (const PlayerRecord& p : t.players) {
                    kicks += p.kicks;
                    handballs += p.hballs;
                    marks += p.marks;
                    tackles += p.tackles;
                    hitOuts += p.hitOuts;
                    frees += p.freeF;
                }
            }
        }
    }
    // Two teams a match make 2000 shares, so 24000 goals in total would report as 12.
    const double teams = 2.0 * kMatches;
    st.counters["goals"] = goals / teams;
    st.counters["behinds"] = behinds / teams;
    st.counters["score"] = (goals * 6 + behinds) / teams;
    st.counters["kicks"] = kicks / teams;
    st.counters["handballs"] = handballs / teams;
    st.counters["marks"] = marks / teams;
    st.counters["tackles"] = tackles / teams;
    st.counters["hitOuts"] = hitOuts / teams;
    st.counters["freeKicks"] = frees / teams;
}
BENCHMARK(BM_ThousandMatchAverages)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
