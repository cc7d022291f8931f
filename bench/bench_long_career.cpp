// A career of twenty played seasons against a new one: the load of each,
// the statistics browser's player page (first open and opened again) for
// the player listed in most seasons, and the process's peak memory after
// each.
//
// The long career is played once by the game's own season driver (crazy
// sim, every match hidden, seed 11) in a child process, so that playing it
// adds nothing to the figures, and kept in the working folder as
// long_career_game/ (a game folder; not named as the program, which it would
// replace when run from its own folder), so later runs reuse it. Playing it
// takes minutes in a release build.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "DefaultLeagueCareer.h"
#include "career/fixture/SeasonCalendar.h"
#include "career/tasks/GameTasks.h"
#include "data/db/Database.h"
#include "devtools/CareerStats.h"
#include "stats/BrowserData.h"
#include "stats/PlayerGames.h"
#include "stats/RatingsHistory.h"
#include "stats/SeasonLines.h"
#include "support/OvalRounds.h"
#include "tables/GameTableAssets.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

constexpr int kSeasons = 20;

// The process's largest resident size so far, in megabytes.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The game folder of the played career, the career named as the new one.
void playLongCareer(const fs::path& to) {
    bench::DefaultLeagueCareer l;
    installGameTableFiles(l.root / kDataFolder);
    bench::OpenedCopy c(l, test::gameTasksWithOvalRounds(), 11);
    c.week.setCrazySim(true);
    for (int s = 1; s <= kSeasons; ++s) {
        const std::string fault = c.playSeason(s);
        if (!fault.empty()) throw std::runtime_error(fault);
        std::fprintf(stderr, "long career: season %d of %d played\n", s, kSeasons);
    }
    l.saveTo(to);
    // The played copy takes the built career's place.
    const fs::path season = to / kSeasonFolder;
    fs::remove_all(season / l.built.careerName);
    fs::rename(season / "week", season / l.built.careerName);
}

const fs::path& longCareer() {
    static const fs::path folder = [] {
        const fs::path f = fs::current_path() / "long_career_game";
        if (fs::exists(f / "done")) return f;
        fs::remove_all(f);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            int code = 0;
            try {
                playLongCareer(f);
                std::ofstream(f / "done") << "ok\n";
            } catch (const std::exception& e) {
                std::fprintf(stderr, "long career: %s\n", e.what());
                code = 1;
            }
            std::fflush(nullptr);
            ::_exit(code);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!fs::exists(f / "done")) throw std::runtime_error("the long career could not be played");
        return f;
    }();
    return folder;
}

std::string careerName(const fs::path& gameRoot) {
    for (const auto& e : fs::directory_iterator(gameRoot / kSeasonFolder))
        if (e.is_directory() && fs::exists(e.path() / kSeasonDataFile)) return e.path().filename().string();
    throw std::runtime_error("no career in " + gameRoot.string());
}

void openCareer(const fs::path& gameRoot, const std::string& name) {
    CareerState state;
    state.careerName = name;
    Settings settings;
    Random random(11);
    WeekObserver silent;
    CareerWeek week(state, gameRoot, settings, random, silent, test::gameTasksWithOvalRounds());
    benchmark::DoNotOptimize(week.open());
}

void BM_LoadNewCareer(benchmark::State& state) {
    static bench::DefaultLeagueCareer l;
    for (auto _ : state) openCareer(l.root, l.built.careerName);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_LoadNewCareer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadLongCareer(benchmark::State& state) {
    const fs::path& root = longCareer();
    const std::string name = careerName(root);
    // The first load after the career was copied checks its archives in full.
    openCareer(root, name);
    for (auto _ : state) openCareer(root, name);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_LoadLongCareer)->Unit(benchmark::kMillisecond)->UseRealTime();

stats::BrowserData browserData(const fs::path& gameRoot) {
    const fs::path career = gameRoot / kSeasonFolder / careerName(gameRoot);
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(career));
    stats::BrowserData d;
    d.mode = stats::BrowserMode::Career;
    d.currentDb = career / kCurrentFolder / kDataFolder / kSeasonStatsDb;
    d.careerStatsDb = gameRoot / kDataFolder / kCareerStatsDb;
    // The game makes it at start-up.
    if (!fs::exists(d.careerStatsDb)) {
        Database db(d.careerStatsDb, OpenMode::Create);
        careerstats::createCareerStatsDb(db);
    }
    d.historyFolder = career / kHistoryFolder;
    d.startYear = r.year - r.seasonNumber + 1;
    d.seasonYear = r.year;
    d.seasonPhase = r.calendar.weekPhases[static_cast<std::size_t>(r.weekIndex)];
    d.seasonLength = r.seasonLength;
    for (const std::string& club : *r.teamNames)
        if (!club.empty()) d.teamNames.push_back(club);
    return d;
}

// The player listed in most of the career's seasons.
std::string longestListed(const stats::BrowserData& d) {
    std::map<std::string, int> seasons;
    for (int year : d.pastSeasons(0)) {
        Database db(d.archive(year), OpenMode::ReadOnly);
        for (RecordSet rs = db.query("SELECT Name FROM AllPlayerStats"); !rs.eof(); rs.moveNext())
            ++seasons[rs.value(0).toText()];
    }
    std::string best;
    for (const auto& [name, n] : seasons)
        if (best.empty() || n > seasons[best]) best = name;
    return best;
}

void showPlayer(const stats::BrowserData& d, const std::string& player) {
    const stats::BrowserOptions options;
    const stats::PlayerGames games = stats::loadPlayerGames(d, options, player, false);
    benchmark::DoNotOptimize(games.gameTable());
    benchmark::DoNotOptimize(stats::buildSeasonLines(games, true).table(false));
    benchmark::DoNotOptimize(
        stats::loadRatingsHistory(d, options, player, games.flags.pastListed, games.flags.currentListed));
}

// A browser opened afresh for each page.
void BM_PlayerPageFirst(benchmark::State& state) {
    const fs::path& root = longCareer();
    const std::string player = longestListed(browserData(root));
    // The first page after the career was copied (or played by an older
    // game) reads every archive and writes its players' summary beside it.
    showPlayer(browserData(root), player);
    for (auto _ : state) showPlayer(browserData(root), player);
    state.SetLabel(player);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_PlayerPageFirst)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same player's page again in one browser.
void BM_PlayerPageAgain(benchmark::State& state) {
    const fs::path& root = longCareer();
    const stats::BrowserData d = browserData(root);
    const std::string player = longestListed(d);
    showPlayer(d, player);
    for (auto _ : state) showPlayer(d, player);
    state.SetLabel(player);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_PlayerPageAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
