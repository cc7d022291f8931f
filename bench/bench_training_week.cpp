// The week's computer training over the default league: every club counted
// down and trained, one committed step per club, as a Season week's
// Training task runs it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "DefaultLeagueCareer.h"
#include "career/records/SeasonRecord.h"
#include "career/start/CareerBuilder.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "data/records/SettingsRecord.h"
#include "development/TrainingWeek.h"
#include "editors/factory/DefaultLeague.h"
#include "tables/GameTableAssets.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

struct LeagueCareer : bench::DefaultLeagueCareer {
    TrainingWeek week;
    LeagueCareer() {
        installGameTableFiles(root / kDataFolder);
        const SeasonRecord r = readSeasonRecord(seasonRecordPath(built.careerRoot));
        week.rosterFolder = built.rosterPath;
        week.seasonDataDb = built.careerFolder / kDataFolder / kSeasonDataDb;
        week.seasonStatsDb = built.careerFolder / kDataFolder / kSeasonStatsDb;
        week.dataFolder = root / kDataFolder;
        week.teamNames = *r.teamNames;
        week.teamNames.front().clear();
        week.teamNames.back().clear();
        week.controlledTeam = r.controlledTeam;
        week.phase = SeasonPhase::Season;
        week.simRestOfWeek = true;
        week.weekDate = r.calendar.weekDates[static_cast<std::size_t>(r.weekIndex)];
        week.year = r.year;
    }
};

void BM_AiTrainDefaultLeague(benchmark::State& state) {
    static LeagueCareer league;
    Random random(7);
    int week = 0;
    for (auto _ : state) {
        // A new week each time: a club trains once a week.
        league.week.weekIndex = ++week;
        benchmark::DoNotOptimize(ai_train(league.week, random));
    }
}
BENCHMARK(BM_AiTrainDefaultLeague)->Unit(benchmark::kMillisecond)->UseRealTime();

// A crazy-sim year of training with no matches: each calendar week as the
// career runs it (every club trained, the Break and Christmas weeks only
// healing; the finals with the first eight clubs). Prints the training
// injuries per club and the share of players injured each week.
void BM_TrainingYearReport(benchmark::State& state) {
    for (auto _ : state) {
        LeagueCareer league;
        const SeasonRecord r = readSeasonRecord(seasonRecordPath(league.week.rosterFolder.parent_path().parent_path()));
        Random random(2026);
        std::map<std::string, int> injuries;
        std::string shares;
        TrainingWeek& w = league.week;
        w.crazySim = true;
        std::vector<std::string> eight{""};
        for (std::size_t i = 1; i <= 8 && i < w.teamNames.size(); ++i) eight.push_back(w.teamNames[i]);
        for (int wk = 1; wk <= 52; ++wk) {
            const auto i = static_cast<std::size_t>(wk);
            w.weekIndex = wk;
            w.weekDate = r.calendar.weekDates[i];
            w.phase = r.calendar.weekPhases[i];
            w.weekEvent = r.calendar.weekEvents[i];
            w.round = r.calendar.weekRounds[i];
            w.finalsTeams = eight;
            for (const ClubTrainingReport& c : ai_train(w, random))
                injuries[c.club] += static_cast<int>(c.injuries.size());
            int players = 0;
            int hurt = 0;
            for (std::size_t c = 1; c + 1 < w.teamNames.size(); ++c) {
                for (const PlayerRecord& p : readTeamList(nullptr, w.rosterFolder, w.teamNames[c]).players) {
                    if (p.name.empty()) continue;
                    ++players;
                    hurt += p.injured != 0 ? 1 : 0;
                }
            }
            char line[96];
            std::snprintf(line, sizeof line, "%2d %-6s %5.1f%%\n", wk,
                          std::string(seasonPhaseName(r.calendar.weekPhases[i])).c_str(),
                          players == 0 ? 0.0 : 100.0 * hurt / players);
            shares += line;
        }
        std::fprintf(stderr, "Training injuries per club over the year:\n");
        int total = 0;
        for (const auto& [club, n] : injuries) {
            std::fprintf(stderr, "  %-10s %d\n", club.c_str(), n);
            total += n;
        }
        std::fprintf(stderr, "  total      %d\nInjured share by week:\n%s", total, shares.c_str());
        state.counters["injuries"] = total;
    }
}
BENCHMARK(BM_TrainingYearReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
