// The close of a career year: archives, veterans, the new fixture and the
// turn to week 1, resumed after a stop at any part.
#include <gtest/gtest.h>

#include "career/RoundFixtures.h"
#include "career/records/ArchiveChecks.h"
#include "career/records/SeasonRecord.h"
#include "career/season/YearEnd.h"
#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/db/KeptConnections.h"
#include "data/files/Staging.h"
#include "market/DraftFile.h"
#include "support/OpenFiles.h"

#include <map>

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// A career in its last calendar week, ready to be closed. The context is built from the state, the
// settings, the random source and the observer, so it is declared after the members it uses.
struct YearEndCareer : test::RoundCareer {
    WeekObserver silent;
    Random random{7};
    CareerStore store;
    WeekContext ctx{state, gameRoot, settings, random, silent};
    int year = 0;
    int seasonNumber = 0;

    YearEndCareer() : RoundCareer("Break", 0) {
        ctx.store = &store;
        SeasonRecord s = season();
        s.weekIndex = kCalendarWeeks;
        s.seasonLength = 23;  // a first year of 23 rounds
        writeSeasonRecord(seasonRecordPath(root), s);
        year = s.year;
        seasonNumber = s.seasonNumber;
        state.weekIndex = kCalendarWeeks;
        state.teamNames = {""};
        for (const std::string& club : leagueClubs()) state.teamNames.push_back(club);
        state.teamNames.push_back("");
        Database db = stats();
        // A third of the rows become 'v' and another third 'iv', so the tests can see that the
        // first group is gone after the turn while the second is still there.
        db.exec("UPDATE Ratings SET lineupType = 'v' WHERE rowid % 3 = 0");
        db.exec("UPDATE Ratings SET lineupType = 'iv' WHERE rowid % 3 = 1");
        vets = db.scalar("SELECT count(*) FROM Ratings WHERE lineupType = 'v'").toInt();
    }
    // The initialiser runs before the constructor's body, so the count stored there is kept.
    int vets = 0;
    fs::path history() const { return root / kHistoryFolder; }
    int count(const std::string& where) {
        return stats().scalar("SELECT count(*) FROM Ratings WHERE " + where).toInt();
    }
};

// The state that a completed turn must leave, whether it ran straight through or was resumed.
void expectTurned(YearEndCareer& c) {
    const SeasonRecord s = c.season();
    EXPECT_EQ(s.year, c.year + 1);
    EXPECT_EQ(s.seasonNumber, c.seasonNumber + 1);
    EXPECT_EQ(s.weekIndex, 1);
    EXPECT_EQ(s.taskStep, 0);
    EXPECT_EQ(s.calendar, buildCalendar(c.year + 1));
    EXPECT_TRUE(fs::exists(c.history() / yearDataDb(c.year)));
    EXPECT_TRUE(fs::exists(c.history() / yearDb(c.year)));
    // A name that parses as a working name would be a half-finished file left behind in the
    // history.
    for (const auto& e : fs::directory_iterator(c.history()))
        EXPECT_FALSE(parseWorkingName(e.path().filename().string())) << e.path();
    EXPECT_EQ(c.count("lineupType = 'v'"), 0);
    EXPECT_GT(c.count("lineupType = 'iv'"), 0);
    EXPECT_TRUE(fs::exists(draftPickFilePath(c.root, c.year + 1)));
    const FixtureFile f = readFixtureFile(c.ctx.fixtureFile());
    ASSERT_NE(findRound(f.seasonRounds, 22), nullptr);
    // The count of finished parts goes back to 0, or the next year end would take its parts as
    // done already.
    EXPECT_EQ(yearEndPartsDone(c.root), 0);
    EXPECT_EQ(c.state.seasonYear, c.year + 1);
}

TEST(YearEnd, ArchivesTheYearAndTurnsToWeekOne) {
    YearEndCareer c;
    ASSERT_GT(c.vets, 0);
    processNewYear(c.ctx);
    expectTurned(c);
    // The archive is the finished season, veterans and all.
    Database archived(c.history() / yearDb(c.year), OpenMode::ReadOnly);
    // The veterans are gone from the live table but present here, so the archive must be written
    // before they are removed.
    EXPECT_EQ(archived.scalar("SELECT count(*) FROM Ratings WHERE lineupType = 'v'").toInt(), c.vets);
    // Checked as written: the stamps of both archives are kept for later loads.
    const ArchiveStamps kept = readArchiveStamps(c.history());
    EXPECT_EQ(kept.size(), 2u);
    for (const std::string& name : {yearDb(c.year), yearDataDb(c.year)}) {
        const std::optional<ArchiveStamp> now = stampArchive(c.history() / name);
        ASSERT_TRUE(now.has_value()) << name;
        EXPECT_TRUE(stampKept(kept, *now)) << name;
    }
}

// A new career is used for each stopping point. The callback throws after a part is recorded, and
// the second call has to go on from there.
TEST(YearEnd, AStopAfterAnyPartResumesWithNothingDoneTwice) {
    for (int stopAt = 1; stopAt <= kNewYearParts; ++stopAt) {
        YearEndCareer c;
        struct Stop {};
        EXPECT_THROW(processNewYear(c.ctx,
                                    [stopAt](int part) {
                                        if (part == stopAt) throw Stop{};
                                    }),
                     Stop);
        EXPECT_EQ(yearEndPartsDone(c.root), stopAt);
        // This holds even after the last part, so the season record turns to the new year after
        // all the parts are done. Until then a stopped career still stands in the old year's last
        // week.
        EXPECT_EQ(c.season().year, c.year) << stopAt;
        EXPECT_EQ(c.season().weekIndex, kCalendarWeeks);
        processNewYear(c.ctx);
        expectTurned(c);
        Database archived(c.history() / yearDb(c.year), OpenMode::ReadOnly);
        EXPECT_EQ(archived.scalar("SELECT count(*) FROM Ratings WHERE lineupType = 'v'").toInt(), c.vets) << stopAt;
    }
}

// What later screens read of the archive is made within its part, once both
// archives are checked and stamped; a stop after the part makes it no more.
TEST(YearEnd, TheArchivedYearIsHandedOnOnceItsArchivesAreChecked) {
    YearEndCareer c;
    std::vector<int> years;
    // The stamps are compared inside the callback, because checking after the call would not show
    // that the archives were already stamped when the year was handed on.
    const auto archived = [&](WeekContext&, int year) {
        years.push_back(year);
        const ArchiveStamps kept = readArchiveStamps(c.history());
        for (const std::string& name : {yearDb(year), yearDataDb(year)}) {
            const std::optional<ArchiveStamp> now = stampArchive(c.history() / name);
            ASSERT_TRUE(now.has_value()) << name;
            EXPECT_TRUE(stampKept(kept, *now)) << name;
        }
    };
    struct Stop {};
    EXPECT_THROW(processNewYear(
                     c.ctx,
                     [](int part) {
                         if (part == 1) throw Stop{};
                     },
                     0, archived),
                 Stop);
    // Part 1 was finished before the stop, so resuming must not call the handler again. A repeat
    // would leave two entries in years.
    processNewYear(c.ctx, {}, 0, archived);
    expectTurned(c);
    EXPECT_EQ(years, std::vector<int>{c.year});
}

// A simulation keeps the season's connections from week to week; the year's
// archives are written and checked with none of them open, the store keeps
// again after, and the year's games are counted for later awards.
TEST(YearEnd, TheYearIsArchivedWithNothingOfTheSeasonKeptOpenAndItsGamesCounted) {
    YearEndCareer c;
    const fs::path liveStats = c.root / kCurrentFolder / kDataFolder / kSeasonStatsDb;
    // While this object lives the store keeps connections for reuse, so the one opened and dropped
    // on the next line stays open as a parked connection.
    const DatabaseReuse keeps(c.store);
    { Database parked(&c.store, liveStats); }
    // Stands for a result kept along with the file's connection. It has to be let go as well
    // before the archive is made.
    keepOpen(&c.store, "season's questions", {liveStats}, std::make_shared<int>(1));
    ASSERT_EQ(test::descriptorsOpenOn(liveStats), 1);
    // Both start with values that fail the checks below, so a handler that is never called can't
    // pass the test.
    int openWhenArchived = -1;
    bool keptWhenArchived = true;
    processNewYear(c.ctx, {}, 0, [&](WeekContext&, int) {
        openWhenArchived = test::descriptorsOpenOn(liveStats);
        keptWhenArchived = takeKept(&c.store, "season's questions", {liveStats}) != nullptr;
    });
    expectTurned(c);
    EXPECT_EQ(openWhenArchived, 0);
    EXPECT_FALSE(keptWhenArchived);
    EXPECT_EQ(test::descriptorsOpenOn(liveStats), 1) << "the veterans' open kept again";
    EXPECT_TRUE(fs::exists(c.history() / yearGamesFile(c.year)));
}

TEST(YearEnd, AFailedArchiveStopsBeforeTheYearChanges) {
    YearEndCareer c;
    // A folder with something in it stands where the archive file should go, so the archive can't
    // be put in place.
    fs::create_directories(c.history() / yearDb(c.year) / "in the way");
    try {
        processNewYear(c.ctx);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(yearDb(c.year)), std::string::npos) << e.what();
    }
    EXPECT_EQ(c.season().year, c.year);
    EXPECT_EQ(c.season().weekIndex, kCalendarWeeks);
    // No part is recorded as done and the veterans are still in the live table, so the close can
    // start again from the beginning.
    EXPECT_EQ(yearEndPartsDone(c.root), 0);
    EXPECT_EQ(c.count("lineupType = 'v'"), c.vets);
}

TEST(YearEnd, TheWholeYearEndRunsEachJobOnceThroughAStopAtAnyPart) {
    // The jobs and the parts of the new year share one run of numbers, jobs first, so this range
    // covers a stop after any of them.
    for (int stopAt = 1; stopAt <= kCloseYearJobs + kNewYearParts; ++stopAt) {
        YearEndCareer c;
        WeekTaskTable taskTable;
        std::map<Job, int> runs;
        int heard = 0;
        // The four jobs are replaced by counters. They run on across both calls of closeYear, so a
        // job repeated after the stop would count 2.
        for (Job j : {Job::FlagWinner, Job::ClubChampions, Job::CalcCoachFinal, Job::CheckTribunal})
            taskTable.jobs[j] = [&runs, &heard, j](WeekContext& ctx) {
                ++runs[j];
                if (j == Job::CheckTribunal) heard = ctx.state.currentRound;
            };
        struct Stop {};
        EXPECT_THROW(closeYear(c.ctx, taskTable,
                               [stopAt](int part) {
                                   if (part == stopAt) throw Stop{};
                               }),
                     Stop);
        EXPECT_EQ(c.season().year, c.year) << stopAt;
        closeYear(c.ctx, taskTable);
        expectTurned(c);
        for (const auto& [job, n] : runs) EXPECT_EQ(n, 1) << stopAt;
        // The loop above sees only jobs that ran at all, so the size is needed to catch one that
        // was skipped.
        EXPECT_EQ(runs.size(), 4u);
        EXPECT_EQ(heard, c.state.currentRound + 1);  // the round after the week's
    }
}

}  // namespace
