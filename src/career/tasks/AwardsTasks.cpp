/*
 * Runs the two honours jobs of a career week: judging the season's awards and holding the medal
 * count. The awards job gathers statistics, clubs and earlier seasons into one input, has them
 * judged, then encodes the changed records in memory. Those bytes and the step's done mark are
 * committed together in the week's database before the record files themselves are written. The
 * medal count works on the career state, through a screen or by simulation.
 */
#include "career/tasks/AwardsTasks.h"

#include <map>
#include <memory>

#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "career/season/MedalCount.h"
#include "career/season/SeasonAwards.h"
#include "career/week/WeekCommit.h"
#include "data/FileNames.h"
#include "data/UserClub.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// The error code overload keeps a failed lookup from throwing, so an absent or unreachable file
// gives null.
std::unique_ptr<Database> openIfThere(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    return std::make_unique<Database>(file, OpenMode::ReadOnly);
}

}  // namespace

void runSeasonAwards(WeekContext& ctx) {
    const CareerState& st = ctx.state;
    Database stats(ctx.store, weekCommitDb(st.careerRoot));
    const WeekStepKey key{st.seasonYear, st.weekIndex, "SeasonAwards"};
    // Mark and goal of the year are drawn: a rerun must not draw again.
    if (weekStepDone(stats, key)) {
        // A run stopped after its commit may have left record files unwritten; they are written
        // from the stored list.
        writeWeekFiles(stats, st.careerRoot);
        return;
    }
    Database data(ctx.store, ctx.seasonDataDb(), OpenMode::ReadOnly);
    const std::string userClub = userClubOf(st.controlledTeam);
    // Counts from zero: season number 3 in 2027 gives 2 here, and a start year of 2025 below.
    const int season = st.seasonNumber - 1;

    const auto careerStats = openIfThere(pathNoCase(ctx.gameRoot / kDataFolder, kCareerStatsDb));
    std::map<int, std::shared_ptr<const ArchivedGames>> archives;
    AwardsInput in;
    in.seasonStats = &stats;
    in.seasonData = &data;
    in.rosterPath = st.rosterPath;
    in.clubs = careerClubs(st);
    in.userClub = userClub;
    in.userName = st.userName;
    in.earlier.careerStats = careerStats.get();
    in.earlier.startYear = st.seasonYear - season;
    in.earlier.seasonYear = st.seasonYear;
    // Each year is fetched once, a null result included. The map owns the archives, so the
    // pointers handed out last only until this function returns.
    in.earlier.archive = [&](int year) -> const ArchivedGames* {
        auto it = archives.find(year);
        if (it == archives.end()) {
            const CareerPaths paths(st.careerRoot);
            it = archives
                     .emplace(year, keptArchivedGames(ctx.careerStore(), paths.archive(year), paths.archiveGames(year)))
                     .first;
        }
        return it->second.get();
    };
    const SeasonAwards awards = judgeSeasonAwards(in, ctx.random);

    const fs::path recordFile = ctx.seasonRecordFile();
    SeasonRecord record = readSeasonRecord(recordFile);
    storeSeasonAwards(awards, season, record);
    std::vector<FileToWrite> files{{recordFile, encodeSeasonRecord(record)}};
    if (!userClub.empty()) {
        const fs::path coachFile = coachRecordPath(st.careerRoot, st.userName);
        CoachRecord coach = readCoachRecord(coachFile);
        storeCoachAwards(awards, season, userClub, coach);
        files.push_back({coachFile, encodeCoachRecord(coach)});
    }
    // Mark and file list share one transaction: stopped before the commit, a rerun judges afresh;
    // after it, the awards stand.
    Transaction t = stats.transaction();
    markWeekStep(stats, key);
    listWeekFiles(stats, st.careerRoot, files);
    t.commit();
    writeWeekFiles(stats, st.careerRoot);
}

void runMedalCount(WeekContext& ctx, const MedalCountScreen& screen) {
    MedalCount count(ctx.state);
    if (count.done()) return;
    const bool simulated = ctx.state.simEntirePhase || ctx.state.crazySim;
    if (!simulated && screen) screen(ctx, count);
    // Also finishes a count the screen left part way.
    if (!count.finished()) count.simAll();
}

void addAwardsTasks(WeekTaskTable& taskTable, MedalCountScreen screen) {
    taskTable.jobs[Job::SeasonAwards] = runSeasonAwards;
    taskTable.jobs[Job::MedalCount] = [screen = std::move(screen)](WeekContext& ctx) { runMedalCount(ctx, screen); };
}

}  // namespace quendara
