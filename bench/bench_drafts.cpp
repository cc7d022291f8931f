// The three drafts on the default league with a crop, computer-only as
// crazy sim plays them: set-up from the career's files, every pick, and the
// store (one transaction, then the roster and history files). A fresh copy
// of the career for every run; the rookie draft's copy has had its national
// draft first. Each club has eight places free.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "DefaultLeagueCareer.h"
#include "career/season/SeasonLadder.h"
#include "career/tasks/DraftTasks.h"
#include "data/FileNames.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "development/generation/RookieCrop.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

struct League : bench::DefaultLeagueCareer {
    League() {
        RookieCropRequest r;
        r.dataFolder = root / kDataFolder;
        r.rosterPath = built.careerRoot / kCurrentFolder / kListsFolder;
        r.seasonStatsDb = built.careerRoot / kCurrentFolder / kDataFolder / kSeasonStatsDb;
        r.historyDb = built.careerRoot / kHistoryFolder / kPlayerHistoryDb;
        r.seasonYear = built.seasonYear;
        r.clubs = clubs();
        Random random(3);
        generateRookieCrop(r, random);
        // A new league has every list full; as after a year's delistings,
        // each club's eight weakest are club-less, which leaves room to draft.
        Database db(r.seasonStatsDb);
        for (const std::string& club : clubs()) {
            db.exec(
                "UPDATE Ratings SET team = 'Extras', contract = 0 WHERE rowid IN (SELECT rowid FROM Ratings WHERE "
                "team = ? ORDER BY overall, rowid LIMIT 8)",
                {club});
        }
    }
    std::vector<std::string> clubs() const {
        std::vector<std::string> c;
        for (std::size_t i = 1; i + 1 < teamNames.size(); ++i) c.push_back(teamNames[i]);
        return c;
    }
    DraftSetup setup(const fs::path& careerRoot, DraftKind kind) const {
        DraftSetup s;
        s.kind = kind;
        s.careerRoot = careerRoot;
        s.careerFolder = careerRoot / kCurrentFolder;
        s.rosterFolder = s.careerFolder / kListsFolder;
        s.clubs = clubs();
        Database data(s.careerFolder / kDataFolder / kSeasonDataDb, OpenMode::ReadOnly);
        s.worstFirst = ladderClubs(data);
        std::reverse(s.worstFirst.begin(), s.worstFirst.end());
        s.seasonYear = built.seasonYear;
        s.weekIndex = 9;
        s.weekDate = 44500;
        return s;
    }
};

const League& league() {
    static const League l;
    return l;
}

void runDraftBench(benchmark::State& state, DraftKind kind) {
    const League& l = league();
    Random random(7);
    DraftSummary sum;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path career = l.copy();
        if (kind == DraftKind::Rookie) runNational(l.setup(career, DraftKind::National), random);
        const DraftSetup setup = l.setup(career, kind);
        state.ResumeTiming();
        sum = runDraftFor(setup, random);
    }
    state.counters["drafted"] = sum.drafted;
    state.counters["forfeits"] = sum.forfeits;
}

void BM_NationalDraft(benchmark::State& state) { runDraftBench(state, DraftKind::National); }
void BM_PreseasonDraft(benchmark::State& state) { runDraftBench(state, DraftKind::Preseason); }
void BM_RookieDraft(benchmark::State& state) { runDraftBench(state, DraftKind::Rookie); }
BENCHMARK(BM_NationalDraft)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PreseasonDraft)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_RookieDraft)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
