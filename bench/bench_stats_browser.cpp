// The statistics browser over a ten-season career: the players table of the
// running season and of a finished one, and the player screen's Go for a
// player listed in every season.
//
// The career is made once by this program (same schema as a real career,
// figures drawn at random) and kept in the working folder as
// bench_stats_career/, so later runs reuse it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "devtools/CareerStats.h"
#include "stats/BrowserData.h"
#include "stats/ClubRegistry.h"
#include "stats/PlayerGames.h"
#include "stats/PlayersTable.h"
#include "stats/RatingsHistory.h"
#include "stats/SeasonLines.h"

namespace fs = std::filesystem;
using namespace quendara;
using namespace quendara::stats;

namespace {

constexpr int kStartYear = 2020;
constexpr int kSeasons = 10;
// The running season is 2030, following the ten finished ones, 2020 to 2029.
constexpr int kCurrentYear = kStartYear + kSeasons;
constexpr int kPlayersPerClub = 44;
constexpr int kRounds = 22;

// Gives names such as "Player 3x5 O'K". The apostrophe and spaces matter because the name is also
// used as a table name, so it has to go through quoteIdentifier.
std::string playerName(int club, int i) { return "Player " + std::to_string(club) + "x" + std::to_string(i) + " O'K"; }

// Writes one season's database: a totals row, two ratings rows and a game table for each player.
// The generator is the caller's, so each season continues the same random sequence.
void fillSeason(const fs::path& file, int year, int rounds, std::mt19937& rng) {
    Database db(file, OpenMode::Create);
    schema::createSeasonStatsDb(db);
    auto t = db.transaction();
    const auto clubs = clubsOfSeason(3000);
    std::uniform_int_distribution<int> stat(0, 30), rating(30, 99);
    for (int c = 0; c < static_cast<int>(clubs.size()); ++c) {
        for (int i = 0; i < kPlayersPerClub; ++i) {
            const std::string name = playerName(c, i);
            // The first 30 of a club's 44 players play every round and the other 14 none, so the
            // tables also hold listed players with zero games.
            const int games = i < 30 ? rounds : 0;
            db.exec(
                "INSERT INTO AllPlayerStats (team, Name, Games, gametime, kicks, marks, hballs, disp, goals, "
                "tack, FreeF, FreeA, win, loss) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {clubs[c], name, games, games * 80, games * stat(rng), games * stat(rng) / 3, games * stat(rng) / 2,
                 games * 20, games * stat(rng) / 10, games * 3, games, games, games / 2, games - games / 2});
            // Each table gets its own draws, so a player's starting and current ratings differ. A
            // table name cannot be a bound parameter, so it is joined in from these two literals.
            for (const char* table : {"Ratings", "Ratings_Start"})
                db.exec(std::string("INSERT INTO ") + table +
                            " (team, Name, overall, crumbs, clearance, \"Long Kick\", discipline, Speed) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                        {clubs[c], name, rating(rng), rating(rng) + 0.25, rating(rng), rating(rng), rating(rng),
                         rating(rng)});
            // Called for players without games too, which leaves them an empty table.
            schema::ensurePlayerGameTable(db, name);
            // These figures are drawn anew for each round and do not add up to the totals in
            // AllPlayerStats.
            for (int r = 1; r <= games; ++r)
                db.exec("INSERT INTO " + quoteIdentifier(name) +
                            " (Type, Team, Year, Rnd, Opp, GameTime, Kicks, Marks, HBalls, Disp, Goals) "
                            "VALUES ('Season', ?, ?, ?, ?, 80, ?, ?, ?, ?, ?)",
                        {clubs[c], year, r, clubs[(c + r) % clubs.size()], stat(rng), stat(rng) / 3, stat(rng) / 2,
                         stat(rng), stat(rng) / 10});
        }
    }
    t.commit();
}

const fs::path& careerFolder() {
    static const fs::path folder = [] {
        const fs::path f = fs::current_path() / "bench_stats_career";
        // The marker is written last, so a build that was cut short has none and is started again
        // from an empty folder. Nothing else is checked: after a change to the schema, the
        // constants or fillSeason, delete the folder by hand to get new data.
        if (!fs::exists(f / "done")) {
            fs::remove_all(f);
            fs::create_directories(f / "history");
            fs::create_directories(f / "current");
            std::mt19937 rng(2020);
            for (int y = kStartYear; y < kCurrentYear; ++y) fillSeason(f / "history" / yearDb(y), y, kRounds, rng);
            // The running season stops after 8 rounds, where the finished ones have 22.
            fillSeason(f / "current" / kSeasonStatsDb, kCurrentYear, 8, rng);
            Database hist(f / kCareerStatsDb, OpenMode::Create);
            // Only the schema call fills this database; no career rows are added here.
            careerstats::createCareerStatsDb(hist);
            std::ofstream(f / "done") << "ok\n";
        }
        return f;
    }();
    return folder;
}

BrowserData career() {
    BrowserData d;
    d.mode = BrowserMode::Career;
    d.currentDb = careerFolder() / "current" / kSeasonStatsDb;
    d.careerStatsDb = careerFolder() / kCareerStatsDb;
    d.historyFolder = careerFolder() / "history";
    d.startYear = kStartYear;
    d.seasonYear = kCurrentYear;
    d.seasonPhase = SeasonPhase::Season;
    // The same club list as in fillSeason, so that the names match the stored team column.
    d.teamNames = clubsOfSeason(3000);
    return d;
}

void BM_PlayersTableCurrent(benchmark::State& state) {
    const BrowserData d = career();
    const auto view = static_cast<PlayersView>(state.range(0));
    // Passes 0 for the year, where the next benchmark names a season.
    for (auto _ : state) benchmark::DoNotOptimize(loadPlayersTable(d, view, 0, kAllPlayers));
}
BENCHMARK(BM_PlayersTableCurrent)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PlayersTableCareerYear(benchmark::State& state) {
    const BrowserData d = career();
    const auto view = static_cast<PlayersView>(state.range(0));
    // 2025 lies among the finished seasons, so its data is in the history folder.
    for (auto _ : state) benchmark::DoNotOptimize(loadPlayersTable(d, view, 2025, kAllPlayers));
}
BENCHMARK(BM_PlayersTableCareerYear)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Go on the player screen with every view on, for a player of all ten seasons.
void BM_PlayerGo(benchmark::State& state) {
    const BrowserData d = career();
    const BrowserOptions options;
    // Index 5 is below 30, so this player has games in every season: 10 * 22 + 8 = 228 rows to
    // load.
    const std::string name = playerName(3, 5);
    for (auto _ : state) {
        // Loaded once per pass and shared by the three steps below; its flags also steer the
        // ratings history.
        const PlayerGames games = loadPlayerGames(d, options, name, false);
        benchmark::DoNotOptimize(games.gameTable());
        benchmark::DoNotOptimize(buildSeasonLines(games, true).table(false));
        benchmark::DoNotOptimize(
            loadRatingsHistory(d, options, name, games.flags.pastListed, games.flags.currentListed));
    }
}
BENCHMARK(BM_PlayerGo)->Unit(benchmark::kMillisecond);

}  // namespace
