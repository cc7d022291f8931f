// A career of twenty played seasons against a new one: the load of each,
// the first load after the career was copied or restored from its backup,
// the statistics browser's player page (of a career nobody browsed, first
// open and opened again) for the player listed in most seasons; each case
// with its own peak memory.
//
// The long career is played once by the game's own season driver (crazy
// sim, every match hidden, seed 11) in a child process, so that playing it
// adds nothing to the figures, and kept in the working folder as
// long_career_game/ (a game folder; not named as the program, which it would
// replace when run from its own folder), so later runs reuse it. Playing it
// takes minutes in a release build. It is kept as played: every case works
// on a copy.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "DefaultLeagueCareer.h"
#include "app/CareerBackup.h"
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

// The process's largest resident size since the last resetPeak(), in
// megabytes.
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

// Each case reports its own peak: the kernel sets the peak back to the
// resident size now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5\n"; }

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

// A copy of the game folder `from` made afresh at `to`.
const fs::path& copyGame(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
    return to;
}

// The copies of the long career the cases work on, in a folder removed at
// the program's end.
const fs::path& scratch() {
    static const test::TempDir dir;
    return dir.path();
}

// A copy of the long career made once, loaded or browsed again and again.
const fs::path& workingCopy() {
    static const fs::path folder = copyGame(longCareer(), scratch() / "working");
    return folder;
}

void BM_LoadNewCareer(benchmark::State& state) {
    static bench::DefaultLeagueCareer l;
    resetPeak();
    for (auto _ : state) openCareer(l.root, l.built.careerName);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_LoadNewCareer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadLongCareer(benchmark::State& state) {
    const fs::path& root = workingCopy();
    const std::string name = careerName(root);
    // Its first load, after the copy, is a case of its own.
    openCareer(root, name);
    resetPeak();
    for (auto _ : state) openCareer(root, name);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_LoadLongCareer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first load of the long career just copied whole (0), or just restored
// from its backup (1), as a player does after either.
void BM_LoadLongCareerFirst(benchmark::State& state) {
    const bool restored = state.range(0) == 1;
    const fs::path root = scratch() / (restored ? "restored" : "copied");
    const std::string name = careerName(longCareer());
    CareerBackup backup(root / kSeasonFolder);
    if (restored) {
        copyGame(longCareer(), root);
        backup.backupCareer(name);
    }
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (restored)
            backup.restoreCareer(name);
        else
            copyGame(longCareer(), root);
        resetPeak();
        state.ResumeTiming();
        openCareer(root, name);
        state.PauseTiming();
        peak = std::max(peak, peakMegabytes());
        state.ResumeTiming();
    }
    state.SetLabel(restored ? "restored" : "copied");
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_LoadLongCareerFirst)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The first page of the career as played, nobody having browsed it: a
// fresh copy each time.
void BM_PlayerPageNeverBrowsed(benchmark::State& state) {
    const std::string player = longestListed(browserData(longCareer()));
    const fs::path root = scratch() / "unbrowsed";
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyGame(longCareer(), root);
        resetPeak();
        state.ResumeTiming();
        showPlayer(browserData(root), player);
        state.PauseTiming();
        peak = std::max(peak, peakMegabytes());
        state.ResumeTiming();
    }
    state.SetLabel(player);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_PlayerPageNeverBrowsed)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A browser opened afresh for each page, the career browsed before.
void BM_PlayerPageFirst(benchmark::State& state) {
    const fs::path& root = workingCopy();
    const std::string player = longestListed(browserData(root));
    // The career's first page is a case of its own.
    showPlayer(browserData(root), player);
    resetPeak();
    for (auto _ : state) showPlayer(browserData(root), player);
    state.SetLabel(player);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_PlayerPageFirst)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same player's page again in one browser.
void BM_PlayerPageAgain(benchmark::State& state) {
    const fs::path& root = workingCopy();
    const stats::BrowserData d = browserData(root);
    const std::string player = longestListed(d);
    showPlayer(d, player);
    resetPeak();
    for (auto _ : state) showPlayer(d, player);
    state.SetLabel(player);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_PlayerPageAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
