// A computer-only redraft of the default league (18 clubs, every listed
// player picked) and a stats conversion of all its players. Target: each
// under 1 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "editors/factory/DefaultLeague.h"
#include "editors/players/StatsToRatings.h"
#include "editors/roster/Redraft.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace quendara;

namespace {

// The member order matters: root is initialised from dir, and the constructor body installs the
// league only once both exist.
struct DefaultLeague {
    test::TempDir dir;
    fs::path root = dir.path();

    DefaultLeague() { installDefaultLeague(GameFolder(root)); }
    fs::path lists() const { return GameFolder(root).lists(); }
    fs::path listDb() const { return lists() / pathFromName(kDefaultRosterList) / pathFromName(kSeasonStatsDb); }
    // The players the league lists, every one of them drafted or converted.
    std::size_t players() const {
        Database list(listDb(), OpenMode::ReadOnly);
        return static_cast<std::size_t>(list.scalar("SELECT count(*) FROM Ratings").toInt());
    }
};

// Built on the first call and shared by both benchmarks, so the install is paid once and outside
// their timing loops.
DefaultLeague& league() {
    static DefaultLeague l;
    return l;
}

void BM_ComputerRedraftOfTheDefaultLeague(benchmark::State& state) {
    DefaultLeague& l = league();
    const std::size_t players = l.players();
    Random random(2020);
    int n = 0;
    for (auto _ : state) {
        // The counter gives each draft a folder of its own: redraft_0, then redraft_1 and so on.
        const std::string name = "redraft_" + std::to_string(n++);
        Redraft draft(l.lists(), {name, std::string(kDefaultRosterList), std::nullopt, 2020}, random);
        const PickResult result = draft.runComputer(random, true);
        // A draft that stops early would look fast, so the run counts only if the picks equal the
        // rows of Ratings and the draft reports its end.
        if (result.picked.size() != players || !draft.finished()) {
            state.SkipWithError("the draft did not run to its end");
            break;  // a skipped run takes no more timing calls
        }
        state.PauseTiming();
        // The drafted list is deleted off the clock, so lists do not pile up in the shared league
        // folder.
        fs::remove_all(l.lists() / name);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ComputerRedraftOfTheDefaultLeague)->Unit(benchmark::kMillisecond)->UseRealTime();

// A season of per-game statistics for every player of the league.
fs::path makeStats(const DefaultLeague& l) {
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count. The file lives in the shared league's folder, so later calls find it and
    // skip the CREATE TABLE and the inserts.
    const fs::path file = l.root / "stats.mdb";
    if (fs::exists(file)) return file;
    Database stats(file, OpenMode::Create);
    stats.execScript(
        "CREATE TABLE season (Player TEXT, Disposals REAL, Marks REAL, Clearances REAL, Handballs REAL, "
        "Tackles REAL, HitOuts REAL, Goals REAL, shotsAtGoal REAL, Points REAL, freesFor REAL, freesAgainst REAL, "
        "Games INTEGER, contestedMarks REAL, disposalEfficiency REAL, kickEfficiency REAL, metresGained REAL, "
        "bounces REAL)");
    Database list(l.listDb(), OpenMode::ReadOnly);
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0, 1);
    // All rows go in under one transaction and are kept by the single commit after the loop.
    Transaction t = stats.transaction();
    RecordSet rs = list.query("SELECT Name FROM Ratings");
    for (; !rs.eof(); rs.moveNext()) {
        // Disposals are drawn first, from 8 up to 30, because handballs are a share of them: a
        // draw of 0.5 gives 19 disposals, and another 0.5 gives 19 * 0.5 = 9.5 handballs. Games
        // come out as 1 to 22, since the draw stays below 1 before it is cut to an integer.
        const double d = 8 + 22 * u(gen);
        stats.exec("INSERT INTO season VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {rs.value(0), d, 2 + 6 * u(gen), 5 * u(gen), d * (0.3 + 0.4 * u(gen)), 6 * u(gen), 30 * u(gen),
                    2 * u(gen), 3 * u(gen), 1.5 * u(gen), 2 * u(gen), 2 * u(gen), 1 + static_cast<int>(22 * u(gen)),
                    2 * u(gen), 60 + 25 * u(gen), 55 + 30 * u(gen), 200 + 400 * u(gen), 3 * u(gen)});
    }
    t.commit();
    return file;
}

void BM_StatsConversionOfTheDefaultLeague(benchmark::State& state) {
    DefaultLeague& l = league();
    const std::size_t players = l.players();
    const fs::path stats = makeStats(l);
    ConversionRequest request;
    request.table = "season";
    // The mapping is worked out once from the table's own columns, so the loop times the
    // conversion without it.
    request.mapping = proposeMapping(statsColumns(stats, "season"));
    Random random(2020);
    for (auto _ : state) {
        const ConversionResult result = changeRatings(l.listDb(), stats, request, random);
        // Skipped players count towards the sum, so this catches only players that are in neither
        // figure.
        if (static_cast<std::size_t>(result.converted + result.skipped) != players) {
            state.SkipWithError("not every player was matched");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_StatsConversionOfTheDefaultLeague)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
