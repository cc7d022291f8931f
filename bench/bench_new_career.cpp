// Building a new career on the default league, as "Begin" does: folders,
// copied lists, club, season and coach records, the three databases and the
// first fixture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "data/GameFolder.h"
#include "career/start/CareerBuilder.h"
#include "data/FileNames.h"
#include "data/RecordIO.h"
#include "data/Random.h"
#include "data/SettingsRecord.h"
#include "editors/factory/DefaultLeague.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

struct League {
    fs::path root;
    League() {
        std::string tmpl = (fs::temp_directory_path() / "quendara-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        root = tmpl;
        installDefaultLeague(GameFolder(root));
    }
    ~League() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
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
