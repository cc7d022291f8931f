// A season of the default league under crazy sim, from the start of the
// pre-season to the next one (matches, drafts, year end and the new lists),
// and the year end with the new season's lists on their own.
#include <benchmark/benchmark.h>

#include "DefaultLeagueCareer.h"
#include "career/fixture/SeasonCalendar.h"
#include "career/lists/NewSeasonLists.h"
#include "career/round/MatchRound.h"
#include "career/season/YearEnd.h"
#include "career/tasks/CareerWeek.h"
#include "career/tasks/GameTasks.h"
#include "career/week/WeekTasks.h"
#include "support/MatchFixtures.h"
#include "support/OvalRounds.h"
#include "tables/GameTableAssets.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

const bench::DefaultLeagueCareer& league() {
    static const bench::DefaultLeagueCareer l;
    static const bool tables = (installGameTableFiles(l.root / kDataFolder), true);
    (void)tables;
    return l;
}

// The game's week tasks; the rounds get an oval, as the ground outline is
// drawn from a picture by the forms.
WeekTaskTable taskTable() { return test::gameTasksWithOvalRounds(); }

void setWeek(const fs::path& careerRoot, int week) {
    SeasonRecord r = readSeasonRecord(seasonRecordPath(careerRoot));
    r.weekIndex = static_cast<std::int16_t>(week);
    r.taskStep = 0;
    r.reservedInteger = 0;
    writeSeasonRecord(seasonRecordPath(careerRoot), r);
}

void BM_CrazySimSeason(benchmark::State& state) {
    const bench::DefaultLeagueCareer& l = league();
    for (auto _ : state) {
        state.PauseTiming();
        bench::OpenedCopy c(l, taskTable());
        CareerState& st = c.state;
        CareerWeek& week = c.week;
        const int startYear = st.seasonYear;
        const int startWeek = st.weekIndex;
        state.ResumeTiming();
        week.setCrazySim(true);
        for (int turns = 0; turns < 20000; ++turns) {
            if (st.seasonYear > startYear && st.weekIndex >= startWeek) break;
            if (!week.turn()) week.simulateEntirePhase();
        }
        if (st.seasonYear == startYear) state.SkipWithError("the season did not finish");
    }
}
BENCHMARK(BM_CrazySimSeason)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_YearEndAndNewLists(benchmark::State& state) {
    const bench::DefaultLeagueCareer& l = league();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path career = l.copy();
        setWeek(career, kCalendarWeeks);
        CareerState st;
        st.careerName = career.filename().string();
        Settings settings;
        Random random(11);
        WeekObserver silent;
        const WeekTaskTable game = taskTable();
        CareerWeek week(st, l.root, settings, random, silent, game);
        week.open();
        WeekContext ctx{st, l.root, settings, random, silent};
        ctx.store = &week.store();
        state.ResumeTiming();
        closeYear(ctx, game);
        st.weekIndex = findEventWeek(readSeasonRecord(seasonRecordPath(career)).calendar, kChristmasWeek1);
        processNewLists(ctx);
    }
}
BENCHMARK(BM_YearEndAndNewLists)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
