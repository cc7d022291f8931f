// The weekly development as it runs: the team management's pass with the
// development hook, inside the pass's one transaction.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>

#include "career/PortalFixtures.h"
#include "career/records/CareerClubRecords.h"
#include "career/round/WeekManagementTasks.h"
#include "career/start/RosterCheck.h"
#include "career/week/WeekCommit.h"
#include "career/week/WeeklyDevelopment.h"
#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/db/Database.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

struct DevCareer {
    DevCareer() : built(test::copyPortalCareer(tmp.path())) {
        // Sam O'Brien reached two ruck levels since last week.
        TeamListFile cats = readTeamList(nullptr, built.rosterPath, "Cats");
        PlayerRecord& sam = cats.players[static_cast<std::size_t>(findPlayerIndex(cats, "Sam O'Brien"))];
        sam.prevPlimR = 400;
        sam.plimR = 1200;
        writeTeamList(nullptr, built.rosterPath, "Cats", cats);

        state.careerName = built.careerName;
        state.careerRoot = built.careerRoot;
        state.careerFolder = built.careerFolder;
        state.rosterPath = built.rosterPath;
        state.teamNames = {""};
        for (const std::string& club : leagueClubs()) state.teamNames.push_back(club);
        state.teamNames.push_back("");
        state.seasonYear = 2020;
        state.seasonPhase = SeasonPhase::Season;
        state.currentRound = 8;
        state.seasonLength = 23;
        state.weekIndex = 30;
    }
    Database stats() const { return Database(built.careerFolder / kDataFolder / kSeasonStatsDb); }
    double leadership(const std::string& name) const {
        return stats().scalar("SELECT Leadership FROM Ratings WHERE Name = ?", {name}).toDouble();
    }
    // What the development changes of every Ratings row, as text.
    std::string ratings() const {
        return stats()
            .scalar(
                "SELECT group_concat(r, '|') FROM (SELECT Name || ':' || Crumbs || ':' || Potential || "
                "':' || Leadership || ':' || impr_c AS r FROM Ratings ORDER BY rowid)")
            .toText();
    }
    // The bytes of every roster file and club record, by their place under the career.
    std::map<fs::path, std::string> files() const {
        std::map<fs::path, std::string> out;
        for (const std::string& club : leagueClubs()) {
            for (const fs::path& f : {teamListPath(built.rosterPath, club), clubRecordPath(built.rosterPath, club)}) {
                std::ifstream in(f, std::ios::binary);
                out[f.lexically_relative(tmp.path())] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return out;
    }
    // The week's job as the game wires it.
    void runJob(Random& random, WeekObserver& observer) {
        WeekTaskTable taskTable;
        addWeekManagementTasks(taskTable, clubDevelopmentHook);
        CareerStore store;
        WeekContext ctx{state, tmp.path(), settings, random, observer};
        ctx.store = &store;
        taskTable.runJob(Job::UpdateTeamManagement, ctx);
    }
    // The same pass, with a seam at its commit.
    TeamManagementResult runPass(Random& random, const std::function<void(bool)>& hook = {}) {
        WeekObserver silent;
        WeekContext ctx{state, tmp.path(), settings, random, silent};
        TeamManagementOptions options;
        options.develop = clubDevelopmentHook(ctx);
        options.hook = hook;
        return updateTeamManagement(teamManagementWeek(ctx), random, options);
    }

    test::TempDir tmp;
    BuiltCareer built;
    CareerState state;
    Settings settings;
};

TEST(WeeklyDevelopment, EveryClubOnceAWeekWithItsLevelUpsInItsRecord) {
    DevCareer c;
    const double before = c.leadership("Sam O'Brien");
    Random random(3);
    test::RecordingObserver observer;
    c.runJob(random, observer);
    EXPECT_TRUE(observer.messages.empty());
    EXPECT_DOUBLE_EQ(c.leadership("Sam O'Brien"), before + 1.5);
    EXPECT_EQ(readClubLevelUps(c.built.rosterPath, "Cats"),
              (std::vector<LevelUp>{{"Sam O'Brien", "Cats", "Level 1 Ruck"}, {"Sam O'Brien", "Cats", "Level 2 Ruck"}}));
    const ClubRecord blues = readClubRecord(clubRecordPath(c.built.rosterPath, "Blues"));
    ASSERT_TRUE(blues.levelUps.names.has_value());  // sized, with the blank row 0 only
    EXPECT_EQ(blues.levelUps.names->size(), 1u);
    const DevelopmentSource source = developmentSource(c.state);
    EXPECT_EQ(source.clubs.size(), leagueClubs().size());
    EXPECT_EQ(source.weekLevelUps().size(), 2u);

    // Every listed player's roster record carries the week.
    Database stats = c.stats();
    for (const std::string& club : leagueClubs()) {
        const TeamListFile list = readTeamList(nullptr, c.built.rosterPath, club);
        for (std::size_t i = 1; i < list.players.size(); ++i) {
            const PlayerRecord& p = list.players[i];
            EXPECT_DOUBLE_EQ(p.potential,
                             stats.scalar("SELECT Potential FROM Ratings WHERE Name = ?", {p.name}).toDouble())
                << p.name;
            EXPECT_LT(p.potential, 70) << p.name;
            EXPECT_EQ(p.prevPlimC, p.plimC) << p.name;
        }
    }

    // The same week again changes nothing; the next week develops, and a
    // break week does not.
    const std::string rows = c.ratings();
    const auto files = c.files();
    c.runJob(random, observer);
    EXPECT_EQ(c.ratings(), rows);
    EXPECT_EQ(c.files(), files);
    c.state.weekIndex = 31;
    c.state.seasonPhase = SeasonPhase::Break;
    c.runJob(random, observer);
    EXPECT_EQ(c.ratings(), rows);
    c.state.weekIndex = 32;
    c.state.seasonPhase = SeasonPhase::Season;
    c.runJob(random, observer);
    EXPECT_NE(c.ratings(), rows);
    // Last week's level-ups make way for this week's (none).
    EXPECT_TRUE(readClubLevelUps(c.built.rosterPath, "Cats").empty());
}

// A damaged row (an empty share) leaves its player as he was and the player
// is told; the week commits for everyone else, so the career moves on.
TEST(WeeklyDevelopment, ADamagedRowSkipsItsPlayerAndTheWeekCommits) {
    DevCareer c;
    c.stats().exec("UPDATE Ratings SET \"Run Per\" = NULL WHERE Name = 'TigersFirst Player2'");
    const std::string rows = c.ratings();
    const double crumbs = c.stats().scalar("SELECT Crumbs FROM Ratings WHERE Name = 'TigersFirst Player2'").toDouble();
    Random random(3);
    test::RecordingObserver observer;
    c.runJob(random, observer);
    ASSERT_EQ(observer.messages.size(), 1u);
    EXPECT_EQ(observer.messages[0].rfind("Cycle Ratings Error: ", 0), 0u) << observer.messages[0];
    for (const char* part : {"TigersFirst Player2", "Tigers", "Run Per"})
        EXPECT_NE(observer.messages[0].find(part), std::string::npos) << observer.messages[0];
    EXPECT_NE(c.ratings(), rows);
    EXPECT_DOUBLE_EQ(c.stats().scalar("SELECT Crumbs FROM Ratings WHERE Name = 'TigersFirst Player2'").toDouble(),
                     crumbs);
    EXPECT_FALSE(c.runPass(random).ran) << "the week is kept as done";
    EXPECT_FALSE(finishWeekFiles(c.built.careerRoot));
}

// Whether the process died before or after the commit, the week develops
// exactly once: a stop before it leaves nothing and the week runs again; a
// stop after it leaves files that opening the career writes.
TEST(WeeklyDevelopment, KilledAtTheCommitEveryPlayerDevelopsOnce) {
    std::string expected;
    std::map<fs::path, std::string> expectedFiles;
    {
        DevCareer clean;
        Random random(21);
        ASSERT_TRUE(clean.runPass(random).ran);
        expected = clean.ratings();
        expectedFiles = clean.files();
    }
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "after the commit" : "before the commit");
        DevCareer c;
        const double before = c.leadership("Sam O'Brien");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Random random(21);
            try {
                c.runPass(random, [committed](bool now) {
                    if (now == committed) _exit(0);
                });
            } catch (...) {
                _exit(2);
            }
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        // Opening the career writes a committed week's files; the week's
        // job then runs only if nothing was committed.
        EXPECT_EQ(finishWeekFiles(c.built.careerRoot), committed);
        Random again(21);
        EXPECT_EQ(c.runPass(again).ran, !committed);
        EXPECT_DOUBLE_EQ(c.leadership("Sam O'Brien"), before + 1.5);
        EXPECT_EQ(readClubLevelUps(c.built.rosterPath, "Cats").size(), 2u);
        EXPECT_EQ(readTeamList(nullptr, c.built.rosterPath, "Cats").players[1].prevPlimR, 1200);
        EXPECT_EQ(c.ratings(), expected);
        EXPECT_EQ(c.files(), expectedFiles);
        EXPECT_FALSE(finishWeekFiles(c.built.careerRoot));
        EXPECT_EQ(c.stats().scalar("PRAGMA integrity_check").toText(), "ok");
    }
}

}  // namespace
}  // namespace quendara
