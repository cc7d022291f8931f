// A week's development of every listed player of the default league (about
// 800), as the week's job runs it: each club's rows developed in one
// transaction and its roster list made new. The transaction is rolled back
// so that every iteration develops the same league.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "career/start/RosterCheck.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "development/ClubDevelopment.h"
#include "editors/factory/DefaultLeague.h"
#include "support/TempDir.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

struct League {
    test::TempDir dir;
    fs::path root = dir.path();
    fs::path list;
    std::vector<std::pair<std::string, TeamListFile>> clubs;
    League() {
        installDefaultLeague(GameFolder(root));
        list = root / kListsFolder / kDefaultRosterList;
        for (const std::string& club : leagueClubs()) clubs.emplace_back(club, readTeamList(nullptr, list, club));
    }
};

void BM_WeeklyDevelopmentOfTheDefaultLeague(benchmark::State& state) {
    static League league;
    Database db(league.list / kSeasonStatsDb);
    const DevelopmentSettings settings;
    Random random(2020);
    std::size_t players = 0;
    std::vector<std::string> skipped;
    for (auto _ : state) {
        Transaction work = db.transaction();
        players = 0;
        for (const auto& [club, roster] : league.clubs) {
            TeamListFile list = roster;
            benchmark::DoNotOptimize(developClub(db, club, list, settings, random, skipped));
            benchmark::DoNotOptimize(encodeTeamList(list));
            players += list.players.size() - 1;
        }
        work.rollback();
    }
    state.counters["players"] = static_cast<double>(players);
}
BENCHMARK(BM_WeeklyDevelopmentOfTheDefaultLeague)->Unit(benchmark::kMillisecond);

}  // namespace
