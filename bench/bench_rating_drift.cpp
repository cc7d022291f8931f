// Where the league's ratings go over many crazy-sim seasons of the default
// league: per season the listed players' overall (mean, spread, the share
// at either end), their potential and age, goals per match and the career
// folder's size. Seasons:
// QUENDARA_SEASONS (default 10).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "DefaultLeagueCareer.h"
#include "career/tasks/CareerWeek.h"
#include "data/db/Database.h"
#include "support/OvalRounds.h"
#include "tables/GameTableAssets.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

// Plays a default-league career season by season and prints one table row after each, read back
// from the career's databases. The figures come from the current season's statistics, the history
// database of the year just played and the size of the career folder. This shared clause keeps the
// overall, young and old queries on the same set of players; it ends inside its WHERE, so a
// further condition can be appended with AND.
constexpr const char* kListed = "FROM Ratings WHERE Team <> 'Extras' AND Contract > 0 AND LineupType <> 'ret'";

// Counts in units of a million bytes, so 2,500,000 bytes give 2.5.
double folderMegabytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) bytes += e.file_size();
    return static_cast<double>(bytes) / 1e6;
}

void printSeason(const fs::path& career, int season, int year) {
    Database stats(career / kCurrentFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    // A comparison yields 1 or 0, so its SUM counts the matching players. The averages of squares
    // are fetched for the spreads worked out below. Age is the difference of calendar years: born
    // in 2001, a player counts as 19 throughout 2020.
    RecordSet o = stats.query(std::string("SELECT count(*) AS n, AVG(overall) AS m, AVG(overall * overall) AS s, "
                                          "SUM(overall >= 70) AS hi, SUM(overall <= 30) AS lo, AVG(Potential) AS p, "
                                          "AVG(Potential * Potential) AS ps, "
                                          "AVG(?1 - CAST(substr(DOB, 1, 4) AS INTEGER)) AS age ") +
                                  kListed,
                              {year});
    const double n = o.getInt("n");
    const double mean = o.getDouble("m");
    const double pmean = o.getDouble("p");
    RecordSet young = stats.query(std::string("SELECT AVG(overall) AS m, count(*) AS n ") + kListed +
                                      " AND ?1 - CAST(substr(DOB, 1, 4) AS INTEGER) <= 19",
                                  {year});
    RecordSet old = stats.query(std::string("SELECT AVG(overall) AS m, count(*) AS n ") + kListed +
                                    " AND ?1 - CAST(substr(DOB, 1, 4) AS INTEGER) >= 30",
                                {year});
    Database data(career / kHistoryFolder / yearDataDb(year), OpenMode::ReadOnly);
    const double matches = data.scalar("SELECT count(*) FROM TeamResults").toInt();
    const double goals =
        data.scalar("SELECT COALESCE(SUM(HTeamGoalFinal + ATeamGoalFinal), 0) FROM TeamResults").toInt();
    // The spread is the root of the mean square less the squared mean: ratings 40 and 60 give 2600
    // - 2500 = 100, so 10. The floor at zero stops a rounding error from putting a negative number
    // under the root. An age group with no players has a null average and prints as 0.
    std::printf(
        "%6d  %4d  %6.0f  %7.2f  %6.2f  %5.1f%%  %5.1f%%  %7.2f  %6.2f  %5.1f  %4d %6.2f  %4d %6.2f  %11.2f  %9.1f\n",
        season, year, n, mean, std::sqrt(std::max(0.0, o.getDouble("s") - mean * mean)), 100.0 * o.getInt("hi") / n,
        100.0 * o.getInt("lo") / n, pmean, std::sqrt(std::max(0.0, o.getDouble("ps") - pmean * pmean)),
        o.getDouble("age"), young.getInt("n"), young.isNull("m") ? 0.0 : young.getDouble("m"), old.getInt("n"),
        old.isNull("m") ? 0.0 : old.getDouble("m"), matches > 0 ? goals / matches : 0, folderMegabytes(career));
    // Flushing after each row shows progress during a long run even when the output is piped.
    std::fflush(stdout);
}

void BM_RatingDrift(benchmark::State& state) {
    const char* env = std::getenv("QUENDARA_SEASONS");
    // Text that isn't a number, zero and negative values fall back to 10.
    const int seasons = env != nullptr && std::atoi(env) > 0 ? std::atoi(env) : 10;
    bench::DefaultLeagueCareer l;
    installGameTableFiles(l.root / kDataFolder);
    for (auto _ : state) {
        bench::OpenedCopy c(l, test::gameTasksWithOvalRounds());
        const fs::path& career = c.path;
        c.week.setCrazySim(true);
        const int firstYear = c.firstYear;
        std::printf(
            "season  year  listed  overall      sd   >=70    <=30  potential  pot-sd    age  <=19 overall "
            ">=30 overall  goals/match  folder-MB\n");
        for (int s = 1; s <= seasons; ++s) {
            // An empty string means the season was played; otherwise the run stops here, with the
            // rows already printed left standing.
            if (const std::string fault = c.playSeason(s); !fault.empty()) {
                std::printf("%s\n", fault.c_str());
                state.SkipWithError("a season failed");
                return;
            }
            // Season 1 is the first year itself, so from 2020 season 10 is 2029.
            printSeason(career, s, firstYear + s - 1);
        }
    }
}
BENCHMARK(BM_RatingDrift)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
