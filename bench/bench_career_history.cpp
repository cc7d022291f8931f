// The career's history screens over a ten-season career: the all-time
// leaders, career history's premiers, medal winners and one club's seasons
// (ten archives each), and the team rankings.
//
// The career is made once (same schema as a real one, figures drawn at
// random) and kept in the working folder as bench_history_career/.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "stats/CareerHistory.h"
#include "stats/CareerLeaders.h"
#include "stats/ClubRegistry.h"
#include "stats/TeamRankings.h"

namespace fs = std::filesystem;
using namespace quendara;
using namespace quendara::stats;

namespace {

// Times history queries against a made-up career on disk, which files() builds when its marker
// file is absent and otherwise reuses. fillSeason writes a statistics and a results database for
// each year, and files() then adds one all-time player database beside the archives. The
// benchmarks share the one CareerFiles value that files() returns and only query through it. The
// figures come from a single generator with a fixed seed, passed from year to year, so the order
// of the draws decides the data.
constexpr int kStartYear = 2020;
constexpr int kSeasons = 10;
// The running season follows the finished ones: 2020 to 2029 are archived and 2030 is in progress,
// which makes eleven calls of fillSeason.
constexpr int kCurrentYear = kStartYear + kSeasons;
constexpr int kPlayersPerClub = 44;

// Club 3 and index 7 give "Player 3x7 O'K". The name does not depend on the year, so the same
// player turns up in every season. The apostrophe needs no escaping because the inserts bind names
// as parameters.
std::string playerName(int club, int i) { return "Player " + std::to_string(club) + "x" + std::to_string(i) + " O'K"; }

// The generator is taken by reference so that each year continues the sequence; a copy would give
// every season the same figures. Adding or moving a draw changes all the figures after it.
void fillSeason(const fs::path& root, int year, std::mt19937& rng) {
    const auto clubs = clubsOfSeason(3000);
    std::uniform_int_distribution<int> votes(0, 25), rating(30, 99), score(40, 140);
    // Only the running year goes under current/data with the fixed file names; the others go into
    // history under names made from the year.
    const bool running = year == kCurrentYear;
    {
        Database db(running ? root / "current" / "data" / kSeasonStatsDb : root / "history" / yearDb(year),
                    OpenMode::Create);
        schema::createSeasonStatsDb(db);
        auto t = db.transaction();
        for (int c = 0; c < static_cast<int>(clubs.size()); ++c)
            for (int i = 0; i < kPlayersPerClub; ++i) {
                db.exec("INSERT INTO AllPlayerStats (team, Name, Games, \"Vorlane Votes Pro\") VALUES (?, ?, 20, ?)",
                        {clubs[c], playerName(c, i), votes(rng)});
                db.exec(
                    "INSERT INTO Ratings (team, Name, overall, crumbs, clearance, Speed, tack) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {clubs[c], playerName(c, i), rating(rng), rating(rng), rating(rng), rating(rng), rating(rng)});
            }
        t.commit();
    }
    Database db(running ? root / "current" / "data" / kSeasonDataDb : root / "history" / yearDataDb(year),
                OpenMode::Create);
    schema::createSeasonDataDb(db);
    auto t = db.transaction();
    // Wins are the club's index modulo 22, so they never exceed the 22 games played, and LastRound
    // gives each club its own number from 1 up.
    for (int c = 0; c < static_cast<int>(clubs.size()); ++c)
        db.exec("INSERT INTO LadderNormal (TeamName, Played, Wins, LastRound) VALUES (?, 22, ?, ?)",
                {clubs[c], c % 22, c + 1});
    // Rounds 1 to 22 are stored as Season and 23 to 27 as Finals numbered from 1 again, so r = 25
    // becomes Finals round 3. Match m pairs clubs 2m and 2m + 1, the same pairs each round; the
    // modulo keeps the index inside a shorter club list.
    for (int r = 1; r <= 27; ++r)
        for (int m = 0; m < 9; ++m)
            db.exec(
                "INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam, HTeamTotalFinal, ATeamTotalFinal) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {r > 22 ? "Finals" : "Season", r > 22 ? r - 22 : r, clubs[(m * 2) % clubs.size()],
                 clubs[(m * 2 + 1) % clubs.size()], score(rng), score(rng)});
    t.commit();
}

// The static local runs the builder once per process, on the first call; later calls return the
// same object.
const CareerFiles& files() {
    static const CareerFiles f = [] {
        const fs::path root = fs::current_path() / "bench_history_career";
        // The marker is written after everything else, so a build that was cut short has none and
        // is wiped and redone. An existing marker also keeps old data in use: after a change to
        // the schema or the figures here, delete the folder by hand.
        if (!fs::exists(root / "done")) {
            fs::remove_all(root);
            fs::create_directories(root / "history");
            fs::create_directories(root / "current" / "data");
            std::mt19937 rng(2020);
            for (int y = kStartYear; y <= kCurrentYear; ++y) fillSeason(root, y, rng);
            Database hist(root / "history" / kPlayerHistoryDb, OpenMode::Create);
            schema::createPlayerHistoryDb(hist);
            auto t = hist.transaction();
            // Each column makes its own draw and scales it, so 400 means 200 games, 2000 kicks or
            // 133 points, and a player's columns are unrelated to each other. The first 44 names
            // of each club match those in the season databases; the other 44 exist only here.
            std::uniform_int_distribution<int> stat(0, 400), debut(kStartYear, kCurrentYear);
            const auto clubs = clubsOfSeason(3000);
            // Ten seasons of lists and drafts: about twice the league's players.
            for (int c = 0; c < static_cast<int>(clubs.size()); ++c)
                for (int i = 0; i < kPlayersPerClub * 2; ++i)
                    hist.exec(
                        "INSERT INTO AllPlayerStats (team, Name, Debut, Games, kicks, hballs, marks, tack, "
                        "goals, Pts, FreeF, FreeA, ho) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {clubs[c] + "|", playerName(c, i), debut(rng), stat(rng) / 2, stat(rng) * 5, stat(rng) * 4,
                         stat(rng) * 2, stat(rng), stat(rng) / 2, stat(rng) / 3, stat(rng) / 4, stat(rng) / 5,
                         stat(rng)});
            t.commit();
            std::ofstream(root / "done") << "ok\n";
        }
        // Filled in whether the data was just made or found on disk, so these paths must agree
        // with the ones fillSeason writes to.
        CareerFiles f;
        f.careerRoot = root;
        f.careerFolder = root / "current";
        f.historyFolder = root / "history";
        f.startYear = kStartYear;
        f.seasonYear = kCurrentYear;
        f.seasonPhase = SeasonPhase::Season;
        f.teamNames = clubsOfSeason(3000);
        return f;
    }();
    return f;
}

// The argument picks the category: 0 is Fantasy with an amount of 0, while 1 and 2 are Games and
// Vorlane Votes with an amount of 100.
void BM_CareerLeaders(benchmark::State& state) {
    const char* categories[] = {"Fantasy", "Games", "Vorlane Votes"};
    LeadersQuery q;
    q.category = categories[state.range(0)];
    q.amount = state.range(0) == 0 ? 0 : 100;
    files();  // made once, outside the timing
    for (auto _ : state) benchmark::DoNotOptimize(careerLeaders(files(), q));
}
BENCHMARK(BM_CareerLeaders)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_HistoryPremiers(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(premiersTable(files()));
}
BENCHMARK(BM_HistoryPremiers)->Unit(benchmark::kMillisecond);

void BM_HistoryMedalWinners(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(medalWinnersTable(files()));
}
BENCHMARK(BM_HistoryMedalWinners)->Unit(benchmark::kMillisecond);

void BM_HistoryTeamPerformance(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(teamPerformanceTable(files(), "Cats"));
}
BENCHMARK(BM_HistoryTeamPerformance)->Unit(benchmark::kMillisecond);

void BM_TeamRankings(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(teamRankings(files().seasonStatsDb(), files().teamNames));
}
BENCHMARK(BM_TeamRankings)->Unit(benchmark::kMillisecond);

}  // namespace
