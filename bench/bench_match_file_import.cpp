// The statistics converter's match file: an invented season of 9,000 lines
// (about 640 players, each new to the database) into per-player tables.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/db/Database.h"
#include "devtools/CareerStats.h"
#include "devtools/ConverterJobs.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

// Builds a quoted, comma-separated season text, writes it to a temporary file and times its
// conversion into a newly created database. The line count includes the header, so 9000 gives 8999
// player rows, cycling through 640 players.
std::string inventedSeason(int lines) {
    static const char* const codes[] = {"AD", "BR", "CA", "CW", "ES", "FR", "GE", "GC", "GW",
                                        "HW", "ME", "NM", "PA", "RI", "SK", "SY", "WC", "WB"};
    static const char* const rounds[] = {"QF", "EF", "SF", "PF", "GF"};
    std::string text =
        "\"Player\",\"ID\",\"Team\",\"Opp\",\"Rnd\",\"K\",\"M\",\"HB\",\"D\",\"G\",\"B\",\"HO\",\"T\","
        "\"RB\",\"I50\",\"CL\",\"CG\",\"FF\",\"FA\"\n";
    for (int i = 1; i < lines; ++i) {
        const int player = i % 640;
        const int match = i / 640;
        // The round advances after each 640 rows: 8999 / 640 is 14, so 9000 lines reach round 15,
        // and the named rounds would start at row 14720.
        const std::string round = match < 23 ? std::to_string(match + 1) : rounds[match % 5];
        text += "\"Pla" + std::to_string(player) + " Yer" + std::to_string(player % 37) + "\"," +
                std::to_string(player) + ",\"" + codes[player % 18] + "\",\"" + codes[(player + match + 1) % 18] +
                "\",\"" + round + "\"";
        // Fourteen figures follow the five leading fields to fill the header's 19 columns; row 29
        // starts 29, 0, 1.
        for (int s = 0; s < 14; ++s) text += "," + std::to_string((i + s) % 30);
        text += "\n";
    }
    return text;
}

void BM_ConvertMatchFile(benchmark::State& state) {
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("quendara-bench-import-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "season.txt";
    std::ofstream(file, std::ios::binary) << inventedSeason(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Removing the last pass's database makes the players new again, so each pass does the
        // same inserting work.
        fs::remove(folder / "careerStats.mdb");
        Database db(folder / "careerStats.mdb", OpenMode::Create);
        careerstats::createCareerStatsDb(db);
        state.ResumeTiming();
        benchmark::DoNotOptimize(devtools::convertMatchFile(db, file).stored);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_ConvertMatchFile)->Arg(9000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
