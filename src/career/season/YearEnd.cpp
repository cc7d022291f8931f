#include "career/season/YearEnd.h"

#include "career/season/SeasonRatings.h"
#include "data/files/CareerPaths.h"
#include "data/files/Staging.h"
#include "data/records/RatingsTable.h"

#include "career/fixture/FixtureGenerator.h"
#include "career/fixture/SeasonCalendar.h"
#include "career/records/ArchiveChecks.h"
#include "career/records/SeasonRecord.h"
#include "career/season/SeasonAwards.h"
#include "data/FileNames.h"
#include "data/FreedMemory.h"
#include "data/GameError.h"
#include "data/db/Database.h"
#include "data/db/KeptConnections.h"
#include "market/DraftFile.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

void countPart(const fs::path& file, int part) {
    SeasonRecord record = readSeasonRecord(file);
    record.reservedInteger = static_cast<std::int16_t>(-part);
    writeSeasonRecord(file, record);
}

// Copied beside the archive first, so a failed copy leaves no half file.
void archive(const fs::path& live, const fs::path& target) {
    try {
        StagedPath partial(target);
        Database(live, OpenMode::ReadOnly).backupTo(partial.path());
        partial.commit();
    } catch (const std::exception& e) {
        throw GameError("The season could not be archived to " + target.string() + ": " + e.what());
    }
}

// Checked in full once, as written: later loads check only their stamps.
void checkArchives(const fs::path& history, int year) {
    ArchiveStamps checked;
    for (const ArchiveKind& a : archivesOfYear(year)) {
        const fs::path file = history / a.name;
        const ArchiveCheck check = checkArchive(file, a.tables, {}, checked);
        if (check.problem)
            throw GameError("The season's archive " + file.string() +
                            (check.noAccess ? " cannot be opened: " : " is damaged: ") + *check.problem + ".");
    }
    keepArchiveStamps(history, checked);
}

// Every later season's awards ask the year's games: counted now, while
// little else is held, rather than with the season's connections open. The
// awards count them themselves if this cannot.
void countArchivedGames(WeekContext& ctx, int year) {
    const CareerPaths paths(ctx.state.careerRoot);
    try {
        if (ctx.store != nullptr)
            (void)keptArchivedGames(*ctx.store, paths.archive(year), paths.archiveGames(year));
        else
            (void)summarisedArchivedGames(paths.archive(year), paths.archiveGames(year));
    } catch (const std::exception&) {
        // The awards read the archive again, and say what fails there.
    }
}

}  // namespace

int yearEndPartsDone(const fs::path& careerRoot) {
    const SeasonRecord record = readSeasonRecord(seasonRecordPath(careerRoot));
    return record.weekIndex == kCalendarWeeks && record.reservedInteger < 0 ? -record.reservedInteger : 0;
}

void processNewYear(WeekContext& ctx, const std::function<void(int part)>& afterPart, int firstPart,
                    const std::function<void(WeekContext&, int year)>& archived) {
    CareerState& st = ctx.state;
    const fs::path recordFile = ctx.seasonRecordFile();
    const fs::path data = st.careerFolder / kDataFolder;
    const fs::path liveStats = pathNoCase(data, kSeasonStatsDb);
    const int year = readSeasonRecord(recordFile).year;
    int done = yearEndPartsDone(st.careerRoot) - firstPart;
    auto finished = [&](int part) {
        countPart(recordFile, firstPart + part);
        done = part;
        if (afterPart) afterPart(firstPart + part);
    };

    if (done < 1) {
        const fs::path history = CareerPaths(st.careerRoot).history();
        fs::create_directories(history);
        // Written and checked with nothing of the season held open, and
        // what that held handed back: the check reads every table of the
        // archive at once.
        letGoOfKept(ctx.store);
        returnFreedMemory();
        archive(ctx.seasonDataDb(), history / yearDataDb(year));
        archive(liveStats, history / yearDb(year));
        checkArchives(history, year);
        countArchivedGames(ctx, year);
        if (archived) archived(ctx, year);
        finished(1);
    }
    if (done < 2) {
        {
            Database db(ctx.store, liveStats);
            seasonratings::veteransToSenior(db);
        }
        finished(2);
    }
    const SeasonCalendar calendar = buildCalendar(year + 1);
    if (done < 3) {
        const SeasonRecord record = readSeasonRecord(recordFile);
        std::vector<std::string> clubs;
        for (std::size_t i = 1; i + 1 < st.teamNames.size(); ++i) clubs.push_back(st.teamNames[i]);
        const int matchesPerRound = static_cast<int>(clubs.size()) / 2;
        // Every later year is drawn from 22 rounds, whatever the first had.
        generateSchedule(record.blockbusterSchedule != 0, ctx.fixtureFile(), matchesPerRound, clubs, 22, calendar,
                         ctx.random);
        clearDraftFile(st.careerRoot, year + 1, static_cast<int>(st.teamNames.size()) - 1);
        finished(3);
    }

    // The turn: one write, with the new week's jobs pending.
    SeasonRecord record = readSeasonRecord(recordFile);
    record.calendar = calendar;
    record.year = static_cast<std::int16_t>(year + 1);
    record.seasonNumber = static_cast<std::int16_t>(record.seasonNumber + 1);
    record.weekIndex = 1;
    record.taskStep = 0;
    record.matchesPlayed = 0;
    record.reservedInteger = 1;
    writeSeasonRecord(recordFile, record);
    st.seasonYear = record.year;
    st.seasonNumber = record.seasonNumber;
}

void closeYear(WeekContext& ctx, const WeekTaskTable& taskTable, const std::function<void(int part)>& afterPart) {
    static constexpr Job jobs[kCloseYearJobs] = {Job::FlagWinner, Job::ClubChampions, Job::CalcCoachFinal,
                                                 Job::CheckTribunal, Job::Retirements};
    const fs::path recordFile = ctx.seasonRecordFile();
    for (int part = yearEndPartsDone(ctx.state.careerRoot) + 1; part <= kCloseYearJobs; ++part) {
        // The tribunal hears the grand final: the round after the last.
        if (jobs[part - 1] == Job::CheckTribunal) ++ctx.state.currentRound;
        taskTable.runJob(jobs[part - 1], ctx);
        if (jobs[part - 1] == Job::CheckTribunal) --ctx.state.currentRound;
        countPart(recordFile, part);
        if (afterPart) afterPart(part);
    }
    processNewYear(ctx, afterPart, kCloseYearJobs, taskTable.yearArchived);
}

WeekTaskTable withYearEnd(WeekTaskTable taskTable) {
    taskTable.yearEnd = [p = taskTable](WeekContext& ctx) { closeYear(ctx, p); };
    return taskTable;
}

}  // namespace quendara
