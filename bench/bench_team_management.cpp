// The weekly team management of a Season week over a new career on the
// default league: every listed player's mood, suspensions, injured list and
// medal odds, the level-up logs, and the one commit of every roster and club
// file. The weekly development is not part of it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "DefaultLeagueCareer.h"
#include "career/records/SeasonRecord.h"
#include "career/start/CareerBuilder.h"
#include "career/week/TeamManagement.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "data/records/SettingsRecord.h"
#include "editors/factory/DefaultLeague.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

struct Career : bench::DefaultLeagueCareer {};

void BM_TeamManagementDefaultLeague(benchmark::State& state) {
    static Career career;
    const fs::path copy = career.root / "season" / "bench";
    const SeasonRecord record = readSeasonRecord(seasonRecordPath(career.built.careerRoot));
    TeamManagementWeek week;
    week.phase = SeasonPhase::Season;
    week.seasonYear = record.year;
    week.weekIndex = 30;
    week.currentRound = 8;
    week.seasonLength = record.seasonLength;
    week.controlledTeam = record.controlledTeam;
    week.weekTeams.push_back("");
    week.teamNames.assign(record.teamNames->begin(), record.teamNames->end());
    for (std::size_t i = 1; i + 1 < week.teamNames.size(); ++i) week.weekTeams.push_back(week.teamNames[i]);
    Random random(7);
    int players = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(copy, ec);
        fs::copy(career.built.careerRoot, copy, fs::copy_options::recursive);
        week.careerRoot = copy;
        state.ResumeTiming();
        players = updateTeamManagement(week, random).players;
    }
    state.counters["players"] = players;
}
BENCHMARK(BM_TeamManagementDefaultLeague)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
