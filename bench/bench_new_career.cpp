// Building a new career on the default league, as "Begin" does: folders,
// copied lists, club, season and coach records, the three databases and the
// first fixture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "career/start/CareerBuilder.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "data/files/RecordIO.h"
#include "data/records/SettingsRecord.h"
#include "editors/factory/DefaultLeague.h"
#include "support/TempDir.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

struct League {
    test::TempDir dir;
    fs::path root = dir.path();
    League() { installDefaultLeague(GameFolder(root)); }
};

void BM_NewCareerOnDefaultLeague(benchmark::State& state) {
    static League league;
    Settings settings;
    settings.startYear = 2020;
    Random random(2020);
    SilentCareerBuild silent;
    NewCareer career;
    career.teamListName = std::string(kDefaultRosterList);
    for (auto _ : state) {
        const BuiltCareer built = buildCareer(league.root, career, settings, random, silent, standardSeasonMakers());
        state.PauseTiming();
        fs::remove_all(built.careerRoot);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewCareerOnDefaultLeague)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
