/*
 * Hands the career's week to ai_train. trainingWeekOf copies state, paths and settings into a
 * TrainingWeek, trainWeek adds the progress report, and addTrainingTasks registers it for the
 * training task and the injury week, which here differ only in their status text.
 */
#include "career/week/TrainingTasks.h"

#include "data/FileNames.h"
#include "data/records/SettingsRecord.h"

namespace quendara {

TrainingWeek trainingWeekOf(const WeekContext& ctx) {
    const CareerState& st = ctx.state;
    TrainingWeek w;
    w.rosterFolder = st.rosterPath;
    w.store = ctx.store;
    w.seasonDataDb = ctx.seasonDataDb();
    w.seasonStatsDb = pathNoCase(st.careerFolder / kDataFolder, kSeasonStatsDb);
    // The data folder under the game's root, while the stats database above lies in the folder of
    // that name under the career's.
    w.dataFolder = ctx.gameRoot / kDataFolder;
    w.teamNames = st.teamNames;
    w.controlledTeam = st.controlledTeam;
    w.phase = st.seasonPhase;
    w.weekEvent = st.weekEvent;
    w.round = st.currentRound;
    w.finalsTeams = st.finalsTeams;
    w.crazySim = st.crazySim;
    w.simRestOfWeek = st.simRestOfWeek;
    w.weekDate = st.weekDate;
    w.year = st.seasonYear;
    w.weekIndex = st.weekIndex;
    w.rules.injuryChance = ctx.settings.injuryChance;
    w.rules.trainingInjuryFactor = ctx.settings.trainingInjuryFactor;
    return w;
}

namespace {

void trainWeek(WeekContext& ctx, std::string_view message) {
    TrainingWeek w = trainingWeekOf(ctx);
    // ctx is held by reference, which works because w ends with this call; message views a literal
    // that outlives both.
    w.progress = [&ctx, message](int percent) { ctx.observer.status(message, percent); };
    ai_train(w, ctx.random);
}

}  // namespace

void addTrainingTasks(WeekTaskTable& taskTable) {
    taskTable.tasks[Task::Training].computer = [](WeekContext& ctx) { trainWeek(ctx, "Simulating CPU Training"); };
    // The Break and Christmas weeks: no club trains, every club heals.
    taskTable.jobs[Job::InjuryWeek] = [](WeekContext& ctx) { trainWeek(ctx, "Deducting Injuries for week"); };
}

}  // namespace quendara
