/*
 * Drafts players in a league of four clubs and checks what reaches the disk. DraftCareer presents
 * the league as a career's state; draftSetup turns that into a pick order, a Draft is played out
 * in memory, and storeDraft then writes the ratings, rosters and draft history. The later tests
 * stop the storing before and after the database commit, to show that a draft is stored whole or
 * not at all and that finishWeekFiles completes one whose files were still waiting.
 */
#include <gtest/gtest.h>

#include "career/CareerState.h"
#include "career/tasks/DraftTasks.h"
#include "career/week/WeekCommit.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/ImprovementCodes.h"
#include "data/records/SettingsRecord.h"
#include "data/schema/CareerSchemas.h"
#include "market/DraftFile.h"
#include "support/DraftFixtures.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// The small draft league as the career's state sees it.
struct DraftCareer {
    // The order of the members matters: league is built in this folder, and stats is copied from
    // league.
    test::TempDir dir;
    test::DraftLeague league{dir.path()};
    CareerState state;
    Settings settings;
    fs::path stats = league.stats;

    DraftCareer() {
        state.careerRoot = league.careerRoot;
        state.careerFolder = league.careerFolder;
        state.rosterPath = league.rosterPath;
        // An empty entry at each end, so that the clubs count from 1.
        state.teamNames = {""};
        for (const auto& c : league.clubs) state.teamNames.push_back(c);
        state.teamNames.push_back("");
        state.controlledTeam = "Swans";
        state.seasonYear = league.seasonYear;
        state.weekIndex = 9;
        state.weekDate = league.weekDate;
    }

    WeekContext context(Random& random) {
        // Static, so that the observer still exists after this function returns and the context is
        // in use. The career and the random source passed in must outlive the context as well.
        static WeekObserver silent;
        return WeekContext{state, dir.path(), settings, random, silent};
    }

    DraftFile history(DraftKind kind) const {
        return readDraftFile(draftHistoryPath(state.careerRoot, state.seasonYear, kind));
    }
    TeamListFile list(const std::string& club) const { return readTeamList(nullptr, state.rosterPath, club); }
    // Opens its own read-only connection and closes it again, so it sees what has been committed
    // and holds nothing open while a draft is stored.
    int count(const std::string& sql, const SqlParams& p = {}) {
        Database db(stats, OpenMode::ReadOnly);
        return db.scalar(sql, p).toInt();
    }
};

TEST(DraftSetupFromCareer, TheLadderBottomPicksFirstAndTheUserClubIsAParameter) {
    DraftCareer career;
    Random random(1);
    WeekContext ctx = career.context(random);
    const DraftSetup user = draftSetup(ctx, DraftKind::National, false);
    EXPECT_EQ(user.worstFirst, (std::vector<std::string>{"Tigers", "Cats", "Swans", "Blues"}));
    EXPECT_EQ(user.userClub, "Swans");
    // The last argument hands the user's picks to the computer by leaving userClub empty.
    const DraftSetup computer = draftSetup(ctx, DraftKind::National, true);
    EXPECT_EQ(computer.userClub, "");
    EXPECT_EQ(career.state.controlledTeam, "Swans");  // the career's club is left alone

    // Level on points and percentage: the ladder's name order, read bottom up.
    {
        Database data(ctx.seasonDataDb());
        data.exec("UPDATE LadderNormal SET Points = 0, Percentage = 90 WHERE TeamName IN ('Cats', 'Tigers')");
    }
    // Cats and Tigers are now level. By name the Cats stand above the Tigers, so reading upwards
    // the Tigers pick first.
    EXPECT_EQ(draftSetup(ctx, DraftKind::National, true).worstFirst,
              (std::vector<std::string>{"Tigers", "Cats", "Swans", "Blues"}));
}

TEST(DraftStore, ANationalPickBecomesTheClubsPlayer) {
    DraftCareer career;
    Random random(7);
    WeekContext ctx = career.context(random);
    const DraftSummary sum = runNational(draftSetup(ctx, DraftKind::National, true), random);
    // Four clubs and 20 picks make five rounds. A forfeited pick still uses up its number.
    EXPECT_EQ(sum.drafted + sum.forfeits, 20);

    // Pick 3 is the Swans': the third prospect, nobody having taken him.
    const DraftFile h = career.history(DraftKind::National);
    ASSERT_TRUE(h.pickedNames && h.pickedTeams);
    // Pick n is stored at entry n and entry 0 stays empty, so 20 picks need 21 entries.
    ASSERT_EQ(h.pickedNames->size(), 21u);
    EXPECT_EQ((*h.pickedNames)[3], "Rookie 3");
    EXPECT_EQ((*h.pickedTeams)[3], "Swans");
    EXPECT_EQ((*h.pickedNames)[0], "");

    Database db(career.stats, OpenMode::ReadOnly);
    RecordSet row = db.query("SELECT * FROM Ratings WHERE Name = 'Rookie 3'");
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.getText("team"), "Swans");
    EXPECT_EQ(row.getInt("contract"), 2);
    EXPECT_EQ(row.getDouble("Salary"), 50000);
    EXPECT_EQ(row.getText("lineupType"), "n");
    EXPECT_EQ(row.getInt("Debut"), 0);
    // Improvements are stored as codes, so the expected values go through the same encoder.
    EXPECT_EQ(row.getInt("impr_c"), encodeImpr(0.3));
    EXPECT_EQ(row.getInt("impr_b"), encodeImpr(-0.4));
    EXPECT_EQ(row.getDouble("Potential"), 70);
    RecordSet plim = db.query("SELECT * FROM Plim WHERE Name = 'Rookie 3'");
    ASSERT_FALSE(plim.eof());
    EXPECT_EQ(plim.getDouble("c"), 140);
    EXPECT_EQ(plim.getDouble("r"), 20);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Plim WHERE Name = 'Rookie 3'").toInt(), 1);

    const TeamListFile swans = career.list("Swans");
    const int at = findPlayerIndex(swans, "Rookie 3");
    // findPlayerIndex gives 0 for a player who is not on the list, since the players start at 1.
    ASSERT_GT(at, 0);
    EXPECT_EQ(swans.players[static_cast<std::size_t>(at)].contract, 2);
    // The crop keeps him, marked with his club.
    EXPECT_EQ(getPlayerFromList(career.list(rookieClub), "Rookie 3").team, "Swans");
    // Nobody went twice.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM (SELECT Name FROM Ratings GROUP BY Name HAVING COUNT(*) > 1)").toInt(),
              0);
}

TEST(DraftStore, APreseasonFreeAgentMovesFromHisSeasonStartClub) {
    DraftCareer career;
    Random random(3);
    WeekContext ctx = career.context(random);
    DraftSetup setup = draftSetup(ctx, DraftKind::Preseason, false);
    // The Tigers head the pick order, so runToUser stops at pick 1 before the computer can take
    // the free agent.
    setup.userClub = "Tigers";  // first to pick
    Draft draft(setup, random);
    ASSERT_EQ(draft.runToUser(), Draft::Step::UserTurn);
    ASSERT_TRUE(draft.userDraft("Free Agent"));
    // Plays out the rest of the draft, because storeDraft throws for one that is not finished.
    draft.runToUser();
    ASSERT_TRUE(storeDraft(draft));

    Database db(career.stats, OpenMode::ReadOnly);
    RecordSet row = db.query("SELECT * FROM Ratings WHERE Name = 'Free Agent'");
    EXPECT_EQ(row.getText("team"), "Tigers");
    EXPECT_EQ(row.getInt("contract"), 1);
    EXPECT_EQ(row.getDouble("Salary"), 100000);
    EXPECT_EQ(row.getInt("pno"), 0);
    EXPECT_EQ(row.getDouble("Long Kick"), 77);  // his ratings stay
    // The move has two halves: he must be gone from the Cats, where 0 means not found, and present
    // with the Tigers.
    EXPECT_EQ(findPlayerIndex(career.list("Cats"), "Free Agent"), 0);
    EXPECT_GT(findPlayerIndex(career.list("Tigers"), "Free Agent"), 0);
    EXPECT_EQ((*career.history(DraftKind::Preseason).pickedNames)[1], "Free Agent");
}

TEST(DraftStore, EveryRookieRoundIsRecordedAndAQuitDraftStoresNothing) {
    DraftCareer career;
    Random random(5);
    WeekContext ctx = career.context(random);
    const DraftSetup setup = draftSetup(ctx, DraftKind::Rookie, false);
    {
        Draft quit(setup, random);
        quit.runToUser();  // the user's pick is waiting when he leaves
        // A draft still waiting for a pick is refused whole, and the picks already made by the
        // computer are dropped with it.
        EXPECT_THROW(storeDraft(quit), GameError);
    }
    // The league starts with two players in Ratings, so 2 means nothing was added.
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Ratings"), 2);
    EXPECT_FALSE(fs::exists(draftHistoryPath(career.state.careerRoot, 2021, DraftKind::Rookie)));

    runRookieDraft(setup, random);
    const DraftFile h = career.history(DraftKind::Rookie);
    // Six rounds of four clubs make 24 picks, plus the empty entry 0.
    ASSERT_EQ(h.pickedNames->size(), 25u);
    // Clubs without veterans have room for all six rounds.
    EXPECT_FALSE((*h.pickedNames)[24].empty());
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Ratings WHERE Name = ? AND lineupType = 'r' AND contract = 1 AND "
                           "Salary = 0",
                           {(*h.pickedNames)[24]}),
              1);
}

TEST(DraftStore, AFailureBeforeTheCommitLeavesNothing) {
    DraftCareer career;
    Random random(2);
    WeekContext ctx = career.context(random);
    const DraftSetup setup = draftSetup(ctx, DraftKind::National, true);
    Draft draft(setup, random);
    // The draft is complete before the roster file is damaged, so the error can only come from
    // storing it.
    draft.runToUser();
    // A damaged roster file of a drafting club: the save stops inside its transaction.
    writeFileAtomic(teamListPath(career.state.rosterPath, "Blues"), std::string("\x07"));
    EXPECT_THROW(storeDraft(draft), RecordFileError);
    // Back to the two players of the start: the rows written before the error went with the
    // transaction.
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Ratings"), 2);
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Plim"), 0);
    EXPECT_FALSE(draftStored(setup));
    // False means that no files were waiting to be written, so loading this career later would not
    // bring back part of the draft.
    EXPECT_FALSE(finishWeekFiles(career.state.careerRoot));
    EXPECT_EQ(findPlayerIndex(career.list("Swans"), "Rookie 3"), 0);
}

TEST(DraftStore, AKillAfterTheCommitIsFinishedOnLoadWithoutDraftingAgain) {
    DraftCareer career;
    Random random(11);
    WeekContext ctx = career.context(random);
    const DraftSetup setup = draftSetup(ctx, DraftKind::National, true);
    {
        Draft draft(setup, random);
        draft.runToUser();
        // A type of its own, so that the expectation cannot be met by an ordinary error from the
        // store.
        struct Killed {};
        EXPECT_THROW(storeDraft(draft,
                                [](DraftStorePoint p) {
                                    if (p == DraftStorePoint::Committed) throw Killed{};
                                }),
                     Killed);
    }
    // The database has the picks; the files wait in the commit's list.
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Ratings WHERE team = 'Swans'"), 5);
    EXPECT_FALSE(fs::exists(draftHistoryPath(career.state.careerRoot, 2021, DraftKind::National)));
    EXPECT_EQ(findPlayerIndex(career.list("Swans"), "Rookie 3"), 0);

    // The load writes them; the task, pressed again, counts without a draft.
    EXPECT_TRUE(finishWeekFiles(career.state.careerRoot));
    EXPECT_GT(findPlayerIndex(career.list("Swans"), "Rookie 3"), 0);
    WeekTaskTable taskTable;
    addDraftTasks(taskTable);
    taskTable.tasks[Task::NationalDraft].computer(ctx);
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Ratings WHERE team = 'Swans'"), 5);
    // The two players of the start have no Plim row and each drafted player has one, hence the
    // difference of 2.
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Plim"), career.count("SELECT COUNT(*) FROM Ratings") - 2);
    Draft again(setup, random);
    again.runToUser();
    // False means that this draft was already stored, so the second set of picks is not written.
    EXPECT_FALSE(storeDraft(again));
}

}  // namespace
}  // namespace quendara
