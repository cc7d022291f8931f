// The full time of one career match with every write (per-player rows,
// totals, ladder, club results, votes, records and the match counter),
// beside the hidden match itself.

#include <benchmark/benchmark.h>

#include <optional>

#include "career/FullTimeFixtures.h"
#include "career/round/FullTime.h"
#include "career/start/RosterCheck.h"
#include "data/CareerStore.h"
#include "data/db/Database.h"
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
    options.odds = MatchOdds{190, 190};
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

// A round's nine hidden matches stored on one connection: /1 as the round
// stores them (one batch, one commit), /0 each match committed on its own,
// /2 as a running simulation stores them (one batch, on the connection and
// statements kept from the round before).
// The figure is the round's; a match's share is a ninth.
void BM_FullTimeOfARound(benchmark::State& st) {
    test::FullTimeCareer c;
    Random random(3);
    const std::vector<std::string>& clubs = leagueClubs();
    std::vector<MatchState> matches;
    for (std::size_t k = 0; k + 1 < clubs.size(); k += 2) {
        MatchState s = c.match(MatchStage::Season, clubs[k], clubs[k + 1]);
        NullObserver observer;
        const OvalOutline outline = test::ovalOutline();
        MatchEngine engine(s, random, observer, c.config, outline);
        engine.setupGame();
        engine.playMatch();
        matches.push_back(std::move(s));
    }
    FullTimeOptions options;
    options.odds = MatchOdds{190, 190};
    CareerStore store;
    std::optional<DatabaseReuse> reuse;
    if (st.range(0) == 2) reuse.emplace(store);
    for (auto _ : st) {
        st.PauseTiming();
        SeasonRecord s = c.season();
        s.matchesPlayed = 0;
        writeSeasonRecord(seasonRecordPath(c.root), s);
        st.ResumeTiming();
        FullTimeSession session(c.root, &store);
        for (const MatchState& m : matches) {
            benchmark::DoNotOptimize(session.add(m, 30000, random, options));
            if (st.range(0) == 0) session.commit();
        }
        session.commit();
    }
    st.SetItemsProcessed(st.iterations() * static_cast<std::int64_t>(matches.size()));
}
BENCHMARK(BM_FullTimeOfARound)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
