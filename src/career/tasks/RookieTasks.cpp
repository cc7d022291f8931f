/*
 * Translates the running week into the plain requests that crop generation and scouting take, and
 * enters both in the week's table. The requests copy paths, clubs and settings from the context,
 * while their progress callbacks report back to its observer. The random source is passed beside
 * the request, not inside it.
 */
#include "career/tasks/RookieTasks.h"

#include "data/FileNames.h"
#include "data/files/CareerPaths.h"
#include "data/records/SettingsRecord.h"

namespace quendara {

namespace fs = std::filesystem;

RookieCropRequest rookieCropRequest(const WeekContext& ctx, bool addToDatabase) {
    const CareerState& st = ctx.state;
    RookieCropRequest r;
    r.dataFolder = ctx.gameRoot / kDataFolder;
    r.rosterPath = st.rosterPath;
    r.seasonStatsDb = pathNoCase(st.careerFolder / kDataFolder, kSeasonStatsDb);
    r.historyDb = CareerPaths(st.careerRoot).playerHistoryDb();
    r.seasonYear = st.seasonYear;
    r.clubs = careerClubs(st);
    r.homeStateBonus = ctx.settings.homeStateBonus;
    r.addToDatabase = addToDatabase;
    // Holds the context by reference, so the request must not outlive it; the callers here use it
    // up within a single call.
    r.progress = [&ctx](int percent) { ctx.observer.status("Generating Rookie Crop", percent); };
    return r;
}

ScoutingWeek scoutingWeek(const WeekContext& ctx) {
    const CareerState& st = ctx.state;
    ScoutingWeek w;
    w.rosterPath = st.rosterPath;
    w.store = ctx.store;
    w.seasonDataDb = ctx.seasonDataDb();
    w.clubs = careerClubs(st);
    w.controlledTeam = st.controlledTeam;
    w.simRestOfWeek = st.simRestOfWeek;
    w.scoutHomeStateChance = ctx.settings.scoutHomeStateChance;
    w.seasonYear = st.seasonYear;
    w.weekIndex = st.weekIndex;
    w.progress = [&ctx](int percent) { ctx.observer.status("Simulating CPU Scouting", percent); };
    return w;
}

void addRookieTasks(WeekTaskTable& p) {
    // The job passes false for addToDatabase; the developer's GenerateRookies button passes true.
    p.jobs[Job::GenerateRooks] = [](WeekContext& ctx) {
        ctx.observer.status("Generating Rookie Crop", 0);
        generateRookieCrop(rookieCropRequest(ctx, false), ctx.random);
    };
    p.tasks[Task::ScoutPlayers].computer = [](WeekContext& ctx) { ai_scoutAll(scoutingWeek(ctx), ctx.random); };
}

}  // namespace quendara
