// The computer clubs' re-signing turn on the default league.
//
// BM_AiContractsSeasonWeek: one turn in a Season week (round 10), every club
// decided, last season's games read once per turn. A fresh copy each run.
//
// BM_ContractYears plays the contract weeks of three years on one copy (every
// Season week, two Off weeks, then the roll-over and new re-sign orders) and
// reports signings per club and the next season's payroll against the cap; it
// fails when re-signing takes a club past 36 signed for next season.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "DefaultLeagueCareer.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/SeasonRecord.h"
#include "career/start/CareerBuilder.h"
#include "career/week/ContractMood.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/RosterListUpkeep.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "editors/factory/DefaultLeague.h"
#include "market/ContractFinance.h"
#include "market/ContractResign.h"
#include "market/ContractRollOver.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

// Runs the computer clubs' re-signing on throwaway copies of the default league's career.
// League::week ties a copy, a phase, a year and a round into a ContractWeek whose callbacks read
// and write the club records inside that copy, leaving the built career alone. For each week the
// moods must be refreshed before ai_contracts runs. Every copy lands in the same folder and
// replaces the one before, so only one can be in use at a time. In the three-year run each year
// starts from the contracts and re-sign orders that the last one left on disk.
struct League : bench::DefaultLeagueCareer {
    ContractWeek week(const fs::path& careerRoot, SeasonPhase phase, int year, int round) const {
        ContractWeek w;
        w.careerRoot = careerRoot;
        w.careerFolder = careerRoot / kCurrentFolder;
        w.rosterFolder = w.careerFolder / kListsFolder;
        w.gameFolder = root;
        w.teamNames = teamNames;
        w.week = {phase, year, built.seasonYear, 23, round};
        const fs::path lists = w.rosterFolder;
        // The callbacks capture the folder by value because they outlive this call inside the
        // returned week; a reference to the local would dangle. A club record without a priority
        // list gives a list holding one empty name, not an empty list.
        w.resignOrder = [lists](const std::string& club) {
            const ClubRecord r = readClubRecord(clubRecordPath(lists, club));
            return r.resignPriority ? *r.resignPriority : std::vector<std::string>{""};
        };
        // Reads the record afresh and writes it straight back, so the next resignOrder call for
        // the club no longer finds the name.
        w.dropFromPriority = [lists](const std::string& club, const std::string& name) {
            const fs::path file = clubRecordPath(lists, club);
            ClubRecord r = readClubRecord(file);
            if (r.resignPriority) std::erase(*r.resignPriority, name);
            writeClubRecord(file, r);
        };
        return w;
    }
};

// A new career's players all "Prefer Another Time": the week's mood update
// (team management's, outside this benchmark) decides who talks.
void updateMoods(const ContractWeek& w) {
    for (const std::string& club : w.teamNames) {
        if (club.empty()) continue;
        TeamListFile list = readTeamList(nullptr, w.rosterFolder, club);
        // Entry 0 is skipped and goes back to the file unchanged; players are handled from index
        // 1.
        for (std::size_t i = 1; i < list.players.size(); ++i) {
            PlayerRecord& p = list.players[i];
            // A waiting player keeps that mood; recalculating would overwrite it.
            if (p.mood == kMoodWaiting) continue;
            // The rating is passed in tenths with the rest cut off, so an overall of 6.37 goes in
            // as 63.
            p.mood = static_cast<std::int16_t>(calcMood(p.contract, p.pendingContract, static_cast<int>(p.overall * 10),
                                                        9, w.week.phase, w.week.currentRound, w.week.seasonLength));
        }
        writeTeamList(nullptr, w.rosterFolder, club, list);
    }
}

const League& league() {
    static const League l;
    return l;
}

void BM_AiContractsSeasonWeek(benchmark::State& state) {
    const League& l = league();
    // Created outside the loop, so the five runs continue one random sequence and can sign
    // different numbers; the counter reports their mean.
    Random random(7);
    std::size_t signings = 0;
    for (auto _ : state) {
        // Copying the career and rewriting every club's list is file work that would otherwise be
        // counted in the turn's time.
        state.PauseTiming();
        const fs::path career = l.copy();
        const ContractWeek w = l.week(career, SeasonPhase::Season, l.built.seasonYear, 10);
        updateMoods(w);
        state.ResumeTiming();
        signings += ai_contracts(w, random).size();
    }
    state.counters["signingsPerTurn"] = static_cast<double>(signings) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AiContractsSeasonWeek)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ContractYears(benchmark::State& state) {
    const League& l = league();
    for (auto _ : state) {
        const fs::path career = l.copy();
        Random random(11);
        std::map<std::string, int> signedByClub;
        int overLimit = 0, overCap = 0;
        double worstPayroll = 0;
        // Each pass plays 25 weeks: 23 Season rounds under the year itself, then two Off weeks
        // already dated to the following year, before the contracts are rolled over.
        for (int year = l.built.seasonYear; year < l.built.seasonYear + 3; ++year) {
            std::vector<ContractWeek> weeks;
            for (int round = 1; round <= 23; ++round) weeks.push_back(l.week(career, SeasonPhase::Season, year, round));
            weeks.push_back(l.week(career, SeasonPhase::Off, year + 1, 1));
            weeks.push_back(l.week(career, SeasonPhase::Off, year + 1, 2));
            for (const ContractWeek& w : weeks) {
                updateMoods(w);
                Database db(w.careerFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
                std::map<std::string, int> before;
                // Counted before the turn, so that growth caused by this turn can be told from a
                // list that was already long.
                for (const std::string& club : l.teamNames)
                    if (!club.empty()) before[club] = countListPlayers(db, club, false);
                for (const ResignEntry& e : ai_contracts(w, random)) ++signedByClub[e.team];
                for (const auto& [club, was] : before) {
                    const int now = countListPlayers(db, club, false);
                    // A club counts only if it is above the limit and grew this week: with a limit
                    // of 36, going from 36 to 37 counts, while staying at 37 does not.
                    overLimit += now > kResignLimit && now > was;
                    const double payroll = calcFinance(db, club).byYear[2];
                    worstPayroll = std::max(worstPayroll, payroll);
                    // Adds one per club and week, so a club over the cap for three weeks adds
                    // three.
                    overCap += payroll > w.salaryCap;
                }
            }
            const ContractWeek& last = weeks.back();
            // The roll-over comes after the year's last turn and before the new orders are stored,
            // so those are drawn up from the rolled-over contracts and are ready for the next
            // year's first round.
            advanceContracts(last.careerFolder, last.rosterFolder, year + 1);
            for (const std::string& club : l.teamNames)
                if (!club.empty()) storeResignPriority(last.careerFolder, last.rosterFolder, club, 0.7);
        }
        int total = 0, most = 0, fewest = 1 << 30;
        for (const std::string& club : l.teamNames) {
            if (club.empty()) continue;
            // Indexing the map creates a zero for a club that signed nobody, so such a club brings
            // the fewest down to 0.
            const int n = signedByClub[club];
            total += n;
            most = std::max(most, n);
            fewest = std::min(fewest, n);
        }
        state.counters["signings"] = total;
        state.counters["mostByAClub"] = most;
        state.counters["fewestByAClub"] = fewest;
        state.counters["worstNextSeasonPayroll"] = worstPayroll;
        state.counters["clubWeeksOverCap"] = overCap;
        state.counters["clubsPushedOver36"] = overLimit;
        if (overLimit > 0) state.SkipWithError("re-signing took a club past 36 for next season");
    }
}
// One iteration is enough: the generator is seeded anew inside the loop, and each pass would
// overwrite the counters.
BENCHMARK(BM_ContractYears)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
