/*
 * Runs the weekly player development against a complete career copied to a temporary folder, then
 * compares the Ratings table of the stats database with the roster files and club records. The
 * rule under test is that a week develops exactly once: a repeated call, a damaged row or a
 * process that dies part-way must neither lose the week nor apply it twice. Tests take snapshots
 * of rows and files before a run and compare them afterwards, so a snapshot has to come before the
 * call it judges. The last test reaches the same code through the week's job table.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>

#include "PortalFixtures.h"
#include "career/records/CareerClubRecords.h"
#include "career/start/RosterCheck.h"
#include "career/WeeklyDevelopment.h"
#include "data/Database.h"
#include "data/FileNames.h"
#include "development/ClubDevelopment.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

struct DevCareer {
    // The gap between prevPlimR 400 and plimR 1200 is what the first developed week turns into two
    // ruck level-ups. It is written to the roster file because developWeek is given only folders,
    // clubs and dates.
    DevCareer() : built(test::copyPortalCareer(tmp.path())) {
        // Sam O'Brien reached two ruck levels since last week.
        TeamListFile cats = readTeamList(built.rosterPath, "Cats");
        PlayerRecord& sam = cats.players[static_cast<std::size_t>(findPlayerIndex(cats, "Sam O'Brien"))];
        sam.prevPlimR = 400;
        sam.plimR = 1200;
        writeTeamList(built.rosterPath, "Cats", cats);
    }
    // Week 30 is the default, so two plain calls name the same week and the second must do
    // nothing; week(31) stands for the following one.
    DevelopmentWeek week(int w = 30) const { return {built.careerFolder, leagueClubs(), 2020, w}; }
    // Opens a new connection on each call, so a check reads what the database file holds and not
    // the state of an earlier connection.
    Database stats() const { return Database(built.careerFolder / kDataFolder / kSeasonStatsDb); }
    double leadership(const std::string& name) const {
        return stats().scalar("SELECT Leadership FROM Ratings WHERE Name = ?", {name}).toDouble();
    }
    // Every Ratings row as text, and the bytes of every roster file and club record.
    std::string ratings() const {
        // The inner ORDER BY fixes the row order, so equal tables give equal strings. In SQL a
        // NULL operand makes the whole concatenation NULL and group_concat drops that row, so a
        // NULL in one of these columns would show up as a missing player.
        return stats().scalar("SELECT group_concat(r, '|') FROM (SELECT Name || ':' || Crumbs || ':' || Potential || "
                              "':' || Leadership || ':' || impr_c AS r FROM Ratings ORDER BY rowid)")
            .toText();
    }
    // Reads in binary so that the comparison is byte for byte. A file that can't be opened yields
    // an empty string, so one that appears with content between two snapshots counts as a change.
    // The keys are full paths under this career's temporary folder.
    std::map<fs::path, std::string> files() const {
        std::map<fs::path, std::string> out;
        for (const std::string& club : leagueClubs()) {
            for (const fs::path& f : {teamListPath(built.rosterPath, club), clubRecordPath(built.rosterPath, club)}) {
                std::ifstream in(f, std::ios::binary);
                out[f] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return out;
    }

    // Must stay declared before `built`: members are initialised in declaration order, and the
    // career is copied into tmp.path().
    test::TempDir tmp;
    BuiltCareer built;
    DevelopmentSettings settings;
};

TEST(WeeklyDevelopment, EveryClubOnceAWeekWithItsLevelUpsInItsRecord) {
    DevCareer c;
    const double before = c.leadership("Sam O'Brien");
    Random random(3);
    const DevelopmentWeekResult r = developWeek(c.week(), c.settings, random);
    EXPECT_TRUE(r.developed);
    // The order matters: a jump over two levels is reported as two entries, lowest level first.
    EXPECT_EQ(r.levelUps, (std::vector<LevelUp>{{"Sam O'Brien", "Cats", "Level 1 Ruck"},
                                                {"Sam O'Brien", "Cats", "Level 2 Ruck"}}));
    EXPECT_DOUBLE_EQ(c.leadership("Sam O'Brien"), before + 1.5);
    EXPECT_EQ(readClubLevelUps(c.built.rosterPath, "Cats"), r.levelUps);
    const ClubRecord blues = readClubRecord(clubRecordPath(c.built.rosterPath, "Blues"));
    ASSERT_TRUE(blues.levelUps.names.has_value());  // sized, with the blank row 0 only
    EXPECT_EQ(blues.levelUps.names->size(), 1u);

    // Every listed player's roster record carries the week.
    Database stats = c.stats();
    for (const std::string& club : leagueClubs()) {
        const TeamListFile list = readTeamList(c.built.rosterPath, club);
        // Starts at 1 because row 0 of a team list is not a player.
        for (std::size_t i = 1; i < list.players.size(); ++i) {
            const PlayerRecord& p = list.players[i];
            EXPECT_DOUBLE_EQ(p.potential, stats.scalar("SELECT Potential FROM Ratings WHERE Name = ?", {p.name}).toDouble())
                << p.name;
            EXPECT_LT(p.potential, 70) << p.name;
            // The week moves the comparison base up to the present value, so the same gain can't
            // be counted again next week.
            EXPECT_EQ(p.prevPlimC, p.plimC) << p.name;
        }
    }

    // The same week again changes nothing; the next week develops.
    const std::string rows = c.ratings();
    // Taken after the first run, so the repeated call is measured against an already developed
    // week.
    const auto files = c.files();
    EXPECT_FALSE(developWeek(c.week(), c.settings, random).developed);
    EXPECT_EQ(c.ratings(), rows);
    EXPECT_EQ(c.files(), files);
    // Sam's prevPlimR has caught up with his plimR of 1200, which is why week 31 changes ratings
    // yet finds no level-up.
    EXPECT_TRUE(developWeek(c.week(31), c.settings, random).developed);
    EXPECT_NE(c.ratings(), rows);
    // Last week's level-ups make way for this week's (none).
    EXPECT_TRUE(readClubLevelUps(c.built.rosterPath, "Cats").empty());
}

// A damaged row (an empty share) leaves its player as he was; the week
// commits for everyone else, so the career moves on.
TEST(WeeklyDevelopment, ADamagedRowSkipsItsPlayerAndTheWeekCommits) {
    DevCareer c;
    c.stats().exec("UPDATE Ratings SET \"Run Per\" = NULL WHERE Name = 'TigersFirst Player2'");
    const std::string rows = c.ratings();
    // Read before the run; ratings() as a whole must change while this one player's value stays.
    const double crumbs =
        c.stats().scalar("SELECT Crumbs FROM Ratings WHERE Name = 'TigersFirst Player2'").toDouble();
    Random random(3);
    const DevelopmentWeekResult r = developWeek(c.week(), c.settings, random);
    EXPECT_TRUE(r.developed);
    ASSERT_EQ(r.skipped.size(), 1u);
    // The skip message has to name the player, his club and the damaged column, so that the row
    // can be found.
    for (const char* part : {"TigersFirst Player2", "Tigers", "Run Per"})
        EXPECT_NE(r.skipped[0].find(part), std::string::npos) << r.skipped[0];
    EXPECT_NE(c.ratings(), rows);
    EXPECT_DOUBLE_EQ(c.stats().scalar("SELECT Crumbs FROM Ratings WHERE Name = 'TigersFirst Player2'").toDouble(),
                     crumbs);
    // The skipped player is not tried again for this week: the week counts as done for all clubs.
    EXPECT_FALSE(developWeek(c.week(), c.settings, random).developed) << "the week is kept as developed";
    EXPECT_FALSE(finishPendingDevelopment(c.built.careerFolder));
}

// Whatever point the process died at, the week develops exactly once: a
// stop before the commit leaves nothing and the week runs again; a stop
// after it leaves files that the next run writes instead of developing.
TEST(WeeklyDevelopment, KilledAtAnyPointEveryPlayerDevelopsOnce) {
    // Reference from an uninterrupted run with seed 21. The child below uses the same seed, so a
    // week it committed must match this text and these bytes.
    std::string expected;
    std::map<fs::path, std::string> expectedFiles;
    {
        DevCareer clean;
        Random random(21);
        developWeek(clean.week(), clean.settings, random);
        expected = clean.ratings();
        // Each DevCareer has its own temporary folder, so paths are stored relative to it; full
        // paths would never match between two careers.
        for (const auto& [f, bytes] : clean.files()) expectedFiles[f.lexically_relative(clean.tmp.path())] = bytes;
    }
    // Visits each stopping point by number, which relies on the enum running from 0 without gaps
    // and on Done being its last value.
    for (int p = 0; p <= static_cast<int>(DevelopmentPoint::Done); ++p) {
        const auto at = static_cast<DevelopmentPoint>(p);
        DevCareer c;
        const double before = c.leadership("Sam O'Brien");
        // The child works on the same files as the parent but on its own copy of memory, so only
        // what reached the disk is left for the parent to find.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Random random(21);
            try {
                developWeek(c.week(), c.settings, random, [at](DevelopmentPoint q) {
                    // _exit runs no destructors, so the child neither closes its objects in order
                    // nor cleans up the temporary folder the parent still needs.
                    if (q == at) _exit(0);
                });
            } catch (...) {
                // Exit codes tell the outcomes apart: 0 means the point was reached, 2 that
                // developWeek threw, 3 that it ended without passing the point.
                _exit(2);
            }
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << p;

        // The pending job runs again on load.
        Random again(22);
        developWeek(c.week(), c.settings, again);
        // Once only: a week applied twice would give before + 3, and a lost one would give before.
        EXPECT_DOUBLE_EQ(c.leadership("Sam O'Brien"), before + 1.5) << p;
        EXPECT_EQ(readClubLevelUps(c.built.rosterPath, "Cats").size(), 2u) << p;
        const TeamListFile cats = readTeamList(c.built.rosterPath, "Cats");
        EXPECT_EQ(cats.players[1].prevPlimR, 1200) << p;
        // A stop at Developed comes before the commit, so the rerun draws from seed 22 and its
        // rows need not equal the reference.
        if (at != DevelopmentPoint::Developed) {
            // Committed before the stop: what the stopped run made is what stays.
            EXPECT_EQ(c.ratings(), expected) << p;
            for (const auto& [f, bytes] : c.files()) EXPECT_EQ(bytes, expectedFiles[f.lexically_relative(c.tmp.path())]) << p;
        }
        EXPECT_FALSE(finishPendingDevelopment(c.built.careerFolder)) << p;
        EXPECT_EQ(c.stats().scalar("PRAGMA integrity_check").toText(), "ok");
    }
}

TEST(WeeklyDevelopment, TheWeekJobDevelopsExceptInABreak) {
    WeekTaskTable plugins;
    addDevelopmentPlugins(plugins);
    ASSERT_TRUE(plugins.jobs.count(Job::UpdateTeamManagement));
    // A team management already registered keeps its entry.
    WeekTaskTable other;
    bool ran = false;
    other.jobs[Job::UpdateTeamManagement] = [&ran](WeekContext&) { ran = true; };
    addDevelopmentPlugins(other);
    WeekObserver silent;
    DevCareer c;
    CareerState state;
    state.careerFolder = c.built.careerFolder;
    state.rosterPath = c.built.rosterPath;
    // The blank first and last names are there on purpose: the clubs taken from this list must
    // number the same as leagueClubs(), so neither blank may count as a club.
    state.teamNames = {""};
    for (const std::string& club : leagueClubs()) state.teamNames.push_back(club);
    state.teamNames.push_back("");
    state.seasonYear = 2020;
    state.weekIndex = 30;
    Settings settings;
    Random random(5);
    // The phase is changed on `state` after this line, so the test relies on ctx referring to that
    // object and not to a copy.
    WeekContext ctx{state, c.tmp.path(), settings, random, silent};
    other.runJob(Job::UpdateTeamManagement, ctx);
    EXPECT_TRUE(ran);

    const std::string rows = c.ratings();
    // The break must also leave the week unmarked, or the Season run below would find it already
    // developed and change nothing.
    state.seasonPhase = SeasonPhase::Break;
    plugins.runJob(Job::UpdateTeamManagement, ctx);
    EXPECT_EQ(c.ratings(), rows);
    state.seasonPhase = SeasonPhase::Season;
    plugins.runJob(Job::UpdateTeamManagement, ctx);
    EXPECT_NE(c.ratings(), rows);
    EXPECT_EQ(readClubLevelUps(c.built.rosterPath, "Cats").size(), 2u);

    const DevelopmentSource source = developmentSource(state);
    EXPECT_EQ(source.clubs.size(), leagueClubs().size());
    EXPECT_EQ(source.weekLevelUps().size(), 2u);
}

}  // namespace
}  // namespace quendara
