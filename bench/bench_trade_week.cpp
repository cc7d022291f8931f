// Trade week on the default league as crazy sim plays it: every club's
// flags set and written, fifteen trading times of proposals and answers,
// and the week stored. A fresh copy of the new career for every run.
//
// BM_TradeWeekSeeds plays 20 seeded weeks and reports what they did, and
// fails when a club ends over 37 signed players for next season or over the
// cap when it was not before.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "DefaultLeagueCareer.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/SeasonRecord.h"
#include "career/start/CareerBuilder.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/RosterListUpkeep.h"
#include "data/records/SettingsRecord.h"
#include "editors/factory/DefaultLeague.h"
#include "market/TradeWeek.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

// Adds the trade week's settings to the shared league career. The paths come from the career copy
// passed in, the names and year from the career as built.
struct League : bench::DefaultLeagueCareer {
    TradeWeekSetup setup(const fs::path& careerRoot) const {
        TradeWeekSetup s;
        s.careerRoot = careerRoot;
        s.careerFolder = careerRoot / kCurrentFolder;
        s.rosterFolder = s.careerFolder / kListsFolder;
        s.teamNames = teamNames;
        s.seasonYear = built.seasonYear;
        s.seasonLength = 23;
        const fs::path lists = s.rosterFolder;
        // The folder is captured by value because the function outlives this call. It reads the
        // club's file whenever it is asked, and returns the captain first, then the three
        // vice-captains.
        s.leaders = [lists](const std::string& club) {
            const ClubRecord r = readClubRecord(clubRecordPath(lists, club));
            return std::vector<std::string>{r.captain, r.viceCaptains[0], r.viceCaptains[1], r.viceCaptains[2]};
        };
        return s;
    }
};

const League& league() {
    static const League l;
    return l;
}

void BM_RunTradeOnDefaultLeague(benchmark::State& state) {
    const League& l = league();
    // One generator serves all iterations, so the five weeks differ although each starts from a
    // fresh copy. The copying is kept off the clock.
    Random random(7);
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path career = l.copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(runTrade(l.setup(career), random));
    }
}
BENCHMARK(BM_RunTradeOnDefaultLeague)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

struct ClubState {
    int signedNext = 0;
    double payroll = 0;
};

// Reads each club's position from the stored files, so a call before and one after runTrade show
// what the week changed.
std::map<std::string, ClubState> clubStates(const TradeWeekSetup& s) {
    std::map<std::string, ClubState> out;
    Database db(s.careerFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    // The first and last entries of teamNames are passed over: 20 names give clubs 1 to 18.
    // Writing i + 1 < size also avoids the unsigned wrap of size - 1 on an empty list.
    for (std::size_t i = 1; i + 1 < s.teamNames.size(); ++i) {
        const std::string& club = s.teamNames[i];
        out[club].signedNext = countListPlayers(s.careerFolder, club, false);
        // Type 'n' counts in full, 'v' at half and others not at all: salaries of 300, 100 and 200
        // for n, v and another type make 350. Dividing by 2.0 keeps the half of an odd salary.
        out[club].payroll = db.scalar(
                                  "SELECT SUM(CASE WHEN lineupType = 'n' THEN Salary WHEN lineupType = 'v' THEN "
                                  "Salary / 2.0 ELSE 0 END) FROM Ratings WHERE team = ? AND contract > 0",
                                  {club})
                                .toDouble();
    }
    return out;
}

void BM_TradeWeekSeeds(benchmark::State& state) {
    const League& l = league();
    const int weeks = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TradeWeekResult total;
        int overList = 0, overCap = 0, startOverList = 0;
        for (int seed = 1; seed <= weeks; ++seed) {
            // Each seed starts from its own copy, so no week builds on another. Timing is not
            // paused, so the copying and both clubStates reads are part of the reported time.
            const TradeWeekSetup setup = l.setup(l.copy());
            // Must be taken before runTrade, which changes the files it reads.
            const auto before = clubStates(setup);
            Random random(static_cast<std::uint64_t>(seed));
            const TradeWeekResult r = runTrade(setup, random);
            total.proposals += r.proposals;
            total.accepted += r.accepted;
            total.playersMoved += r.playersMoved;
            total.picksMoved += r.picksMoved;
            for (const auto& [club, after] : clubStates(setup)) {
                // Both maps are keyed from the same teamNames, so at() finds each club.
                const ClubState& was = before.at(club);
                startOverList += was.signedNext > 37;
                // A club counts only if it is over the limit and has also grown. From 36 to 38
                // counts, 38 to 39 counts too, but 38 to 38 or 39 to 38 does not. The cap test
                // below works the same way on payroll.
                overList += after.signedNext > 37 && after.signedNext > was.signedNext;
                overCap += after.payroll > setup.salaryCap && after.payroll > was.payroll;
            }
        }
        // The counters are sums over all seeds, so a club pushed over in three weeks counts three
        // times.
        state.counters["proposals"] = total.proposals;
        state.counters["accepted"] = total.accepted;
        state.counters["playersMoved"] = total.playersMoved;
        state.counters["picksMoved"] = total.picksMoved;
        state.counters["clubsStartingOver37"] = startOverList;
        state.counters["clubsPushedOver37"] = overList;
        state.counters["clubsPushedOverCap"] = overCap;
        // Comes after the counters are set. One club over either limit in any seeded week is
        // enough to fail the run.
        if (overList + overCap > 0) state.SkipWithError("a trade took a club over the list limit or the cap");
    }
}
BENCHMARK(BM_TradeWeekSeeds)->Arg(20)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
