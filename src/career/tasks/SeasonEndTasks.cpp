/*
 * Scores the user's coach through the season, stores the ladder and records the premiers, as jobs
 * of the week's table. The coach jobs all go through updateCoach, which reads the record, lets the
 * job's own function change it in memory, and commits the new bytes with a step mark before the
 * file is replaced. Each scoring step has its own mark, so a job repeated after a stop skips what
 * is already counted. Winner screens are optional and only show results.
 */
#include "career/tasks/SeasonEndTasks.h"

#include <memory>

#include "career/lists/NewSeasonLists.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/CoachRecord.h"
#include "career/season/ClubChampions.h"
#include "career/season/SeasonCoachScore.h"
#include "career/season/SeasonLadder.h"
#include "career/week/WeekCommit.h"
#include "data/FileNames.h"
#include "data/UserClub.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "data/files/RecordIO.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

bool simulating(const CareerState& st) { return st.crazySim || st.simEntirePhase || st.simRestOfWeek; }

WeekStepKey stepKey(const CareerState& st, std::string step) { return {st.seasonYear, st.weekIndex, std::move(step)}; }

// Changes this season's coach items and writes the record in the same unit
// as the step's mark, so a rerun after a stop adds nothing.
// `count` is the week's counter when this is the job's one commit.
void updateCoach(WeekContext& ctx, const std::string& step,
                 const std::function<void(CoachRecord&, int, Database&)>& change, StepCount* count = nullptr) {
    const CareerState& st = ctx.state;
    // The coach record is scored on the user's club, so without one nothing is read or marked.
    if (!hasUserClub(st.controlledTeam)) return;
    Database stats(ctx.store, weekCommitDb(st.careerRoot));
    const WeekStepKey key = stepKey(st, step);
    if (weekStepDone(stats, key)) {
        // The step is already counted, but a stop after its commit may have left the record's file
        // unwritten, so the listed files are written now.
        writeWeekFiles(stats, st.careerRoot);
        return;
    }
    const fs::path file = coachRecordPath(st.careerRoot, st.userName);
    CoachRecord record = readCoachRecord(file);
    // Seasons are numbered from 1 and the record's counters from 0: season 3 uses index 2, and a
    // record holding 3 seasons refuses season 4.
    const int season = st.seasonNumber - 1;
    if (season < 0 || season >= record.seasons()) {
        throw RecordFileError(file.string(), "no counters for season " + std::to_string(st.seasonNumber));
    }
    // Works on the copy in memory before the transaction opens, so an exception here leaves
    // neither a mark nor a changed file.
    change(record, season, stats);
    Transaction t = stats.transaction();
    markWeekStep(stats, key);
    // The encoded record is listed in the same commit as the mark; the file itself is replaced
    // only afterwards, by writeWeekFiles.
    listWeekFiles(stats, st.careerRoot, {{file, encodeCoachRecord(record)}}, count);
    t.commit();
    writeWeekFiles(stats, st.careerRoot);
}

// Returns null when that year has no archive, as in a career's early years, so callers must allow
// for it.
std::unique_ptr<Database> archiveOf(const CareerState& st, int year) {
    const fs::path file = CareerPaths(st.careerRoot).dataArchive(year);
    if (!fs::exists(file)) return nullptr;
    return std::make_unique<Database>(file, OpenMode::ReadOnly);
}

}  // namespace

void calcCoachRound(WeekContext& ctx, int round) {
    // Starts true because updateCoach may return without scoring, for want of a user club or
    // because the step is marked; neither case should report missing data.
    bool found = true;
    updateCoach(
        ctx, "CalcCoachRound",
        [&](CoachRecord& record, int season, Database& stats) {
            Database data(ctx.store, ctx.seasonDataDb());
            found = scoreCoachRound(record, season, data, stats, ctx.state.controlledTeam, round);
        },
        ctx.count);
    if (!found && !simulating(ctx.state)) ctx.observer.message("Error", "Could not find rounds data");
}

// Two steps with a mark each: after a stop between them, a rerun skips the last round and scores
// only the ladder. With two commits neither is the job's only one, so the week's counter is not
// passed.
void calcCoach(WeekContext& ctx) {
    // The last home-and-away round is scored here, before the final ladder.
    updateCoach(ctx, "CalcCoachLastRound", [&](CoachRecord& record, int season, Database& stats) {
        Database data(ctx.store, ctx.seasonDataDb());
        const RecordSet last = data.query("SELECT Max(Rnd) AS R FROM TeamResults WHERE Type = 'season'");
        // Max over no rows gives null, so a season without home-and-away results scores no round
        // here.
        if (!last.isNull("R")) scoreCoachRound(record, season, data, stats, ctx.state.controlledTeam, last.getInt("R"));
    });
    updateCoach(ctx, "CalcCoach", [&](CoachRecord& record, int season, Database& stats) {
        Database data(ctx.store, ctx.seasonDataDb());
        scoreCoachLadder(record, season, data, stats, ctx.state.controlledTeam);
    });
}

void calcCoachFinal(WeekContext& ctx) {
    const CareerState& st = ctx.state;
    updateCoach(ctx, "CalcCoachFinal", [&](CoachRecord& record, int season, Database&) {
        Database data(ctx.store, ctx.seasonDataDb());
        // For the 2024 season these are the archives of 2023 and 2022. They are held here so the
        // pointers passed below stay valid during the scoring; a missing year goes in as null.
        const auto lastYear = archiveOf(st, st.seasonYear - 1);
        const auto yearBefore = archiveOf(st, st.seasonYear - 2);
        const double rating = readClubRecord(clubRecordPath(st.rosterPath, st.controlledTeam)).clubRating;
        scoreCoachFinals(record, season, data, lastYear.get(), yearBefore.get(), st.controlledTeam, rating);
    });
}

// Each assignment replaces an entry already in the table, so a part added later, such as
// addHonourTasks with its club champions, takes precedence.
void addSeasonEndTasks(WeekTaskTable& taskTable, WinnerScreens screens) {
    taskTable.jobs[Job::StoreLadder] = [](WeekContext& ctx) {
        Database data(ctx.store, ctx.seasonDataDb());
        storeLadder(data);
    };
    // The current round is the one still to come: at round 6 this scores round 5.
    taskTable.jobs[Job::CalcCoachRound] = [](WeekContext& ctx) { calcCoachRound(ctx, ctx.state.currentRound - 1); };
    taskTable.jobs[Job::CalcCoach] = calcCoach;
    taskTable.jobs[Job::CalcCoachFinal] = calcCoachFinal;
    taskTable.jobs[Job::ProcessNewLists] = [](WeekContext& ctx) { processNewLists(ctx); };
    // Until the user's club counts its votes on a screen of its own, it is
    // counted with the others.
    taskTable.jobs[Job::ClubChampions] = [](WeekContext& ctx) { getClubChampions(ctx, true); };
    taskTable.jobs[Job::GetPreWinner] = [screens](WeekContext& ctx) {
        Database data(ctx.store, ctx.seasonDataDb());
        const auto final = preseasonFinal(data);
        if (final && !ctx.state.crazySim && screens.cupWinner) screens.cupWinner(ctx, *final);
    };
    taskTable.jobs[Job::FlagWinner] = [screens](WeekContext& ctx) {
        Database data(ctx.seasonDataDb());
        Database stats(weekCommitDb(ctx.state.careerRoot));
        // The recording runs in crazy sim too, where only the screen is left out. Its result may
        // be empty, and then no screen is shown either.
        const auto news = recordPremiers(data, stats, stepKey(ctx.state, "FlagWinner"));
        if (news && !ctx.state.crazySim && screens.premiers) screens.premiers(ctx, *news);
    };
}

}  // namespace quendara
