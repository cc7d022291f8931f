// Many crazy-sim seasons of the default league from a new career (or from
// one a run kept), the user's club played by the computer too, with the
// career's invariants checked after each season and one line of figures
// printed per season (among them the listed players' mean age and potential
// and the share of marks contested), then a line of what the season cost:
// CPU and wall seconds, instructions, bytes written, the heap, and the
// largest tables' row counts.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <malloc.h>
#ifdef QUENDARA_WITH_JEMALLOC
#include <jemalloc/jemalloc.h>
#endif
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUENDARA_CALLGRIND 1
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DefaultLeagueCareer.h"
#include "career/round/MatchRound.h"
#include "career/start/RosterCheck.h"
#include "career/tasks/CareerWeek.h"
#include "career/tasks/GameTasks.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/PlayerRecord.h"
#include "data/records/TeamList.h"
#include "market/Draft.h"
#include "market/DraftFile.h"
#include "support/CareerInvariants.h"
#include "support/MatchFixtures.h"
#include "support/OvalRounds.h"
#include "tables/GameTableAssets.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

// The rounds get an oval: the ground outline is drawn from a picture by the
// forms. The marks of every match played are counted into `marks`.
WeekTaskTable taskTable(MatchRound::MarkCounts& marks) {
    WeekTaskTable p = test::gameTasksWithOvalRounds();
    p.tasks[Task::PlayWeeksGames].computer = [&marks](WeekContext& ctx) {
        MatchRound round(ctx, test::ovalOutline());
        round.load();
        round.playRestHidden();
        marks.contested += round.hiddenMarks().contested;
        marks.all += round.hiddenMarks().all;
    };
    return p;
}

std::uintmax_t folderBytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) bytes += e.file_size();
    return bytes;
}

struct DraftCounts {
    int draftees = 0, forfeits = 0;
};

// Every draft history file not counted before.
DraftCounts countNewDrafts(const fs::path& careerRoot, int fromYear, int toYear, std::set<fs::path>& counted) {
    DraftCounts c;
    for (int year = fromYear; year <= toYear; ++year) {
        for (DraftKind kind : {DraftKind::National, DraftKind::Preseason, DraftKind::Rookie}) {
            const fs::path file = draftHistoryPath(careerRoot, year, kind);
            if (!fs::exists(file) || !counted.insert(file).second) continue;
            const DraftFile d = readDraftFile(file);
            if (!d.pickedTeams) continue;
            const std::vector<std::string> names = d.pickedNames.value_or(std::vector<std::string>{});
            for (std::size_t i = 0; i < d.pickedTeams->size(); ++i) {
                if ((*d.pickedTeams)[i].empty()) continue;
                const std::string name = i < names.size() ? names[i] : std::string();
                if (name.empty() || name == kForfeitPick)
                    ++c.forfeits;
                else
                    ++c.draftees;
            }
        }
    }
    return c;
}

struct LeagueFigures {
    int minList = 0, maxList = 0;
    double meanOverall = 0, spreadOverall = 0, meanAge = 0, meanPotential = 0;
};

LeagueFigures leagueFigures(const fs::path& careerRoot, int year) {
    Database stats(careerRoot / kCurrentFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    LeagueFigures f;
    f.minList = 1000;
    for (const std::string& club : leagueClubs()) {
        const int n = stats
                          .scalar(
                              "SELECT count(*) FROM Ratings WHERE Team = ? AND Contract > 0 AND "
                              "LineupType <> 'cr' AND LineupType <> 'ret'",
                              {club})
                          .toInt();
        f.minList = std::min(f.minList, n);
        f.maxList = std::max(f.maxList, n);
    }
    RecordSet o = stats.query(
        "SELECT AVG(overall) AS m, AVG(overall * overall) AS s, AVG(Potential) AS p, "
        "AVG(?1 - CAST(substr(DOB, 1, 4) AS INTEGER)) AS age FROM Ratings WHERE Team <> 'Extras' AND "
        "Contract > 0 AND LineupType <> 'ret'",
        {year});
    f.meanOverall = o.getDouble("m");
    f.meanAge = o.getDouble("age");
    f.meanPotential = o.getDouble("p");
    f.spreadOverall = std::sqrt(std::max(0.0, o.getDouble("s") - f.meanOverall * f.meanOverall));
    return f;
}

double goalsPerMatch(const fs::path& careerRoot, int year) {
    Database data(careerRoot / kHistoryFolder / yearDataDb(year), OpenMode::ReadOnly);
    const double matches = data.scalar("SELECT count(*) FROM TeamResults").toInt();
    const double goals =
        data.scalar("SELECT COALESCE(SUM(HTeamGoalFinal + ATeamGoalFinal), 0) FROM TeamResults").toInt();
    return matches > 0 ? goals / matches : 0;
}

// Each club's payroll as the career checker counts it, for the trace of
// which week and task takes a club over the cap.
std::map<std::string, double> payrolls(const fs::path& careerRoot) {
    Database stats(careerRoot / kCurrentFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    std::map<std::string, double> pay;
    for (RecordSet rs = stats.query("SELECT Team, SUM(Salary) AS pay FROM Ratings WHERE Contract > 0 AND "
                                    "LineupType <> 'ret' AND LineupType <> 'cr' GROUP BY Team");
         !rs.eof(); rs.moveNext())
        pay[rs.getText("Team")] = rs.isNull("pay") ? 0 : rs.getDouble("pay");
    return pay;
}

// The clubs' roster files: their bytes and the injury and report entries
// their players carry (the blank element 0 of each list not counted).
struct RosterFigures {
    std::uintmax_t bytes = 0;
    std::uintmax_t entryBytes = 0, textBytes = 0;
    int records = 0, players = 0, injuries = 0, reports = 0;
};

RosterFigures rosterFigures(const fs::path& careerRoot) {
    const fs::path lists = careerRoot / kCurrentFolder / kListsFolder;
    RosterFigures r;
    for (const std::string& club : leagueClubs()) {
        r.bytes += fs::file_size(lists / club / clubListFile(club));
        const TeamListFile file = readTeamList(nullptr, lists, club);
        r.records += static_cast<int>(file.players.size()) - 1;
        for (std::size_t i = 1; i < file.players.size(); ++i) {
            const PlayerRecord& p = file.players[i];
            if (p.name.empty()) continue;
            RecordWriter w;
            for (std::size_t k = 1; k < p.injuries.size(); ++k) writeInjuryEntry(w, p.injuries[k]);
            for (std::size_t k = 1; k < p.reports.size(); ++k) writeReportEntry(w, p.reports[k]);
            r.entryBytes += w.take().size();
            for (const auto* texts : {&p.scoutStrengths, &p.scoutWeaknesses})
                for (const std::string& t : *texts) r.textBytes += t.size();
            for (const std::string& t : p.lastReserveGames) r.textBytes += t.size();
            ++r.players;
            r.injuries += std::max<int>(0, static_cast<int>(p.injuries.size()) - 1);
            r.reports += std::max<int>(0, static_cast<int>(p.reports.size()) - 1);
        }
    }
    return r;
}

// The instructions this thread runs in user space: unlike CPU seconds they
// hardly move with the load of a shared machine. -1 where the kernel does
// not count them (no hardware counters in a virtual machine, say).
class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = static_cast<int>(::syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (fd_ >= 0) ::close(fd_);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;
    long long read() const {
        long long n = 0;
        if (fd_ < 0 || ::read(fd_, &n, sizeof(n)) != static_cast<ssize_t>(sizeof(n))) return -1;
        return n;
    }

private:
    int fd_ = -1;
};

// This process's write counters: bytes handed to write calls, bytes sent
// to the storage device (none for files in memory) and write calls.
struct WriteCounts {
    std::uint64_t chars = 0, device = 0, calls = 0;
};

WriteCounts writeCounts() {
    WriteCounts w;
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "wchar:")
            w.chars = value;
        else if (key == "write_bytes:")
            w.device = value;
        else if (key == "syscw:")
            w.calls = value;
    }
    return w;
}

// Seasons whose instructions callgrind counts, from QUENDARA_COUNTED_SEASONS
// ("1,20"): run under `valgrind --tool=callgrind --instr-atstart=no` and each
// listed season is dumped apart ("season N"), a figure no other load on the
// machine changes. Outside valgrind nothing is counted.
struct CountedSeasons {
    std::set<int> seasons;
    CountedSeasons() {
        const char* given = std::getenv("QUENDARA_COUNTED_SEASONS");
        for (const char* p = given; p != nullptr && *p != '\0';) {
            char* end = nullptr;
            const long n = std::strtol(p, &end, 10);
            if (end == p) break;
            seasons.insert(static_cast<int>(n));
            p = *end == ',' ? end + 1 : end;
        }
    }
    void begin(int season) const {
        if (!seasons.contains(season)) return;
#ifdef QUENDARA_CALLGRIND
        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
#endif
    }
    void end(int season) const {
        if (!seasons.contains(season)) return;
#ifdef QUENDARA_CALLGRIND
        CALLGRIND_STOP_INSTRUMENTATION;
        const std::string name = "season " + std::to_string(season);
        CALLGRIND_DUMP_STATS_AT(name.c_str());
#endif
    }
};

// The career's largest tables (the players' own game tables counted as one
// kind) by rows, the largest first.
std::string largestTables(const fs::path& careerRoot, std::size_t shown) {
    struct Count {
        std::string name;
        long long rows;
    };
    std::vector<Count> counts;
    const fs::path data = careerRoot / kCurrentFolder / kDataFolder;
    const std::pair<fs::path, std::string> dbs[] = {{data / kSeasonStatsDb, "seasonStats"},
                                                    {data / kSeasonDataDb, "seasonData"},
                                                    {careerRoot / kHistoryFolder / kPlayerHistoryDb, "playerHistory"}};
    for (const auto& [file, label] : dbs) {
        if (!fs::exists(file)) continue;
        Database db(file, OpenMode::ReadOnly);
        long long gameTables = 0, gameRows = 0;
        for (RecordSet t = db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
             !t.eof(); t.moveNext()) {
            const std::string name = t.getText("name");
            const long long rows = db.scalar("SELECT count(*) FROM " + quoteIdentifier(name)).toInt64();
            // the players' game tables are named by a full name: a space in it
            if (name.find(' ') != std::string::npos) {
                ++gameTables;
                gameRows += rows;
            } else {
                counts.push_back({label + "." + name, rows});
            }
        }
        if (gameTables > 0)
            counts.push_back({label + ": " + std::to_string(gameTables) + " players' game tables", gameRows});
    }
    std::sort(counts.begin(), counts.end(), [](const Count& a, const Count& b) { return a.rows > b.rows; });
    std::string out;
    for (std::size_t i = 0; i < counts.size() && i < shown; ++i)
        out += (i ? ", " : "") + counts[i].name + " " + std::to_string(counts[i].rows);
    return out;
}

// The process's CPU in user space and in the kernel: a season's file
// writes and flushes cost kernel time that no instruction count shows.
struct CpuSplit {
    double user = 0;
    double system = 0;
};
CpuSplit cpuSplit() {
    struct rusage u {};
    ::getrusage(RUSAGE_SELF, &u);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(u.ru_utime), seconds(u.ru_stime)};
}

// The heap's bytes in use and held from the system, by whichever allocator
// the program runs with.
struct HeapFigures {
    double inUse = 0;
    double held = 0;
};
HeapFigures heapFigures() {
#ifdef QUENDARA_WITH_JEMALLOC
    std::uint64_t epoch = 1;
    std::size_t size = sizeof epoch;
    ::mallctl("epoch", &epoch, &size, &epoch, size);
    std::size_t allocated = 0, resident = 0;
    size = sizeof allocated;
    ::mallctl("stats.allocated", &allocated, &size, nullptr, 0);
    ::mallctl("stats.resident", &resident, &size, nullptr, 0);
    return {static_cast<double>(allocated), static_cast<double>(resident)};
#else
    const struct mallinfo2 heap = mallinfo2();
    return {static_cast<double>(heap.uordblks), static_cast<double>(heap.arena + heap.hblkhd)};
#endif
}

int retireLogRows(const fs::path& careerRoot) {
    Database data(careerRoot / kCurrentFolder / kDataFolder / kSeasonDataDb, OpenMode::ReadOnly);
    return data.scalar("SELECT count(*) FROM Retire_log").toInt();
}

void BM_CrazySimSeasons(benchmark::State& state) {
    const int seasons = static_cast<int>(state.range(0));
    // QUENDARA_SAVE_CAREER keeps the game folder as the last season left it;
    // QUENDARA_FROM_CAREER plays on from one so kept. Season twenty of a
    // long career and season one of a new one can then be timed in turn on
    // one core, where the clock of a single long run drifts.
    const char* from = std::getenv("QUENDARA_FROM_CAREER");
    const char* saveTo = std::getenv("QUENDARA_SAVE_CAREER");
    bench::DefaultLeagueCareer l =
        from != nullptr ? bench::DefaultLeagueCareer(fs::path(from)) : bench::DefaultLeagueCareer();
    installGameTableFiles(l.root / kDataFolder);
    for (auto _ : state) {
        MatchRound::MarkCounts marks;
        // QUENDARA_SEED plays the same league from another seed.
        const char* given = std::getenv("QUENDARA_SEED");
        const unsigned long long seed = given != nullptr ? std::strtoull(given, nullptr, 10) : 11ULL;
        bench::OpenedCopy c(l, taskTable(marks), seed);
        std::printf("seed %llu\n", seed);
        const fs::path& career = c.path;
        c.week.setCrazySim(true);
        const int firstYear = c.firstYear;
        std::set<fs::path> countedDrafts;
        const InstructionCounter instructions;
        const CountedSeasons countedSeasons;
        const bool trace = std::getenv("QUENDARA_CAP_TRACE") != nullptr;
        const double cap = c.settings.salaryCap;
        std::map<std::string, double> lastPay;
        std::printf(
            "season  year  seconds  cpu-s  draftees  forfeits  retired  list-min  list-max  overall-mean  "
            "overall-sd  goals/match  folder-MB  age  potential  contested-marks%%\n");
        std::vector<double> seasonCpu;
        for (int s = 1; s <= seasons; ++s) {
            const auto began = std::chrono::steady_clock::now();
            const CpuSplit splitBegan = cpuSplit();
            const WriteCounts writesBefore = writeCounts();
            const long long instructionsBefore = instructions.read();
            int retired = 0;
            countedSeasons.begin(s);
            // The log is emptied by the new lists: its most rows are the season's.
            const std::string fault = c.playSeason(s, [&] {
                retired = std::max(retired, retireLogRows(career));
                if (!trace) return;
                const auto now = payrolls(career);
                for (const auto& [club, pay] : now) {
                    const double before = lastPay.contains(club) ? lastPay[club] : 0;
                    if (club != "Extras" && pay != before && pay > cap)
                        std::printf("  trace: %d week %d step %d %s: %s %.0f -> %.0f\n", c.state.seasonYear,
                                    c.state.weekIndex, c.state.taskStep, c.state.weekEvent.c_str(), club.c_str(),
                                    before, pay);
                }
                lastPay = now;
            });
            countedSeasons.end(s);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            const CpuSplit splitEnded = cpuSplit();
            const double userSeconds = splitEnded.user - splitBegan.user;
            const double systemSeconds = splitEnded.system - splitBegan.system;
            const double cpuSeconds = userSeconds + systemSeconds;
            seasonCpu.push_back(cpuSeconds);
            const WriteCounts writesAfter = writeCounts();
            const long long instructionsAfter = instructions.read();
            const HeapFigures heap = heapFigures();
            if (!fault.empty()) {
                std::printf("%s\n", fault.c_str());
                state.SkipWithError("a season failed");
                return;
            }
            // The figures and checks read every closed season's archives. They run
            // on a thread of their own: what they open is then neither kept in the
            // pool of connections the simulation reuses (which is per thread), so
            // the next season does not open its own again, nor taken from the
            // heap the simulation allocates from.
            std::thread report([&] {
                const DraftCounts d = countNewDrafts(career, firstYear + s - 1, firstYear + s, countedDrafts);
                // Ages and potential as the new season's lists stand.
                const LeagueFigures f = leagueFigures(career, c.state.seasonYear);
                const double contested = marks.all > 0 ? 100.0 * static_cast<double>(marks.contested) / marks.all : 0;
                marks = {};
                std::printf(
                    "%6d  %4d  %7.1f  %5.1f  %8d  %8d  %7d  %8d  %8d  %12.2f  %10.2f  %11.2f  %9.1f  %4.1f  %9.2f  "
                    "%16.1f\n",
                    s, firstYear + s - 1, seconds, cpuSeconds, d.draftees, d.forfeits, retired, f.minList, f.maxList,
                    f.meanOverall, f.spreadOverall, goalsPerMatch(career, firstYear + s - 1),
                    static_cast<double>(folderBytes(career)) / 1e6, f.meanAge, f.meanPotential, contested);
                const RosterFigures r = rosterFigures(career);
                std::printf(
                    "        roster files %.1f KB a club, %d records, %d players, %.0f bytes a player, %.0f of them "
                    "injury and report entries, %.0f scout and reserves texts, %.2f injuries and %.2f reports a "
                    "player\n",
                    static_cast<double>(r.bytes) / 1024.0 / leagueClubs().size(), r.records, r.players,
                    static_cast<double>(r.bytes) / std::max(1, r.players),
                    static_cast<double>(r.entryBytes) / std::max(1, r.players),
                    static_cast<double>(r.textBytes) / std::max(1, r.players),
                    static_cast<double>(r.injuries) / std::max(1, r.players),
                    static_cast<double>(r.reports) / std::max(1, r.players));
                char counted[64] = "instructions not counted here";
                if (instructionsBefore >= 0 && instructionsAfter >= 0)
                    std::snprintf(counted, sizeof(counted), "%.2f G instructions",
                                  static_cast<double>(instructionsAfter - instructionsBefore) / 1e9);
                std::printf(
                    "        season %d: cpu %.2f s (user %.2f, system %.2f), wall %.2f s, %s, written %.1f MB in %llu "
                    "writes (%.1f MB to the device); "
                    "heap %.1f MB in use, %.1f MB held; largest tables: %s\n",
                    s, cpuSeconds, userSeconds, systemSeconds, seconds, counted,
                    static_cast<double>(writesAfter.chars - writesBefore.chars) / 1e6,
                    static_cast<unsigned long long>(writesAfter.calls - writesBefore.calls),
                    static_cast<double>(writesAfter.device - writesBefore.device) / 1e6, heap.inUse / 1e6,
                    heap.held / 1e6, largestTables(career, 6).c_str());
                for (const std::string& broken : test::checkCareerInvariants(career))
                    std::printf("  fault: %s\n", broken.c_str());
                std::fflush(stdout);
            });
            report.join();
        }
        // One season's clock moves by more than a long career's growth; the
        // means of the first three and the last five move less.
        if (seasonCpu.size() >= 8) {
            const auto mean = [](auto first, auto last) {
                return std::accumulate(first, last, 0.0) / static_cast<double>(last - first);
            };
            const double early = mean(seasonCpu.begin(), seasonCpu.begin() + 3);
            const double late = mean(seasonCpu.end() - 5, seasonCpu.end());
            std::printf("cpu: season %zu over season 1 %.3f; the last five seasons over the first three %.3f\n",
                        seasonCpu.size(), seasonCpu.back() / seasonCpu.front(), late / early);
            state.counters["late_over_early"] = late / early;
        }
        if (saveTo != nullptr) l.saveTo(saveTo);
    }
}
BENCHMARK(BM_CrazySimSeasons)
    ->Arg(1)
    ->Arg(3)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
