/*
 * Runs the national, pre-season and rookie drafts on a small career on disk and checks what they
 * leave in the statistics database, the club lists, the crop and the draft history. A setup is
 * taken from the career's context, a draft is run from it until it ends or waits for the user, and
 * only a finished draft can be stored. Storing commits the database first and writes the files
 * afterwards, so one test stops between the two and lets the load finish the job. Draft order and
 * boards are fixed by the fixture, which makes single picks predictable.
 */
#include <gtest/gtest.h>

#include "career/CareerState.h"
#include "career/DraftPlugins.h"
#include "career/WeekCommit.h"
#include "data/Database.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/SettingsRecord.h"
#include "data/schema/CareerSchemas.h"
#include "development/ImprovementCodes.h"
#include "market/DraftFile.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// Four clubs on disk: ladder Tigers (bottom), Cats, Swans, Blues (top), a
// crop of 40 that every club ranks alike, one club-less free agent whose
// season began at the Cats and a young Cats rookie out of contract.
struct DraftCareer {
    test::TempDir dir;
    CareerState state;
    Settings settings;
    fs::path stats;
    const std::vector<std::string> clubs = {"Blues", "Cats", "Swans", "Tigers"};

    DraftCareer() {
        state.careerRoot = dir.path() / kSeasonFolder / "Draft";
        state.careerFolder = state.careerRoot / kCurrentFolder;
        state.rosterPath = state.careerFolder / kListsFolder;
        // Club names sit between a blank first and a blank last entry, so clubs are counted from
        // 1.
        state.teamNames = {""};
        for (const auto& c : clubs) state.teamNames.push_back(c);
        state.teamNames.push_back("");
        state.controlledTeam = "Swans";
        state.seasonYear = 2021;
        state.weekIndex = 9;
        state.weekDate = *oleFromIso("2021-11-20");
        fs::create_directories(state.careerFolder / kDataFolder);
        fs::create_directories(state.careerRoot / kHistoryFolder);
        stats = state.careerFolder / kDataFolder / kSeasonStatsDb;
        Database db(stats, OpenMode::Create);
        schema::createSeasonStatsDb(db);
        Database data(state.careerFolder / kDataFolder / kSeasonDataDb, OpenMode::Create);
        schema::createSeasonDataDb(data);
        int points = 0;
        for (const char* c : {"Tigers", "Cats", "Swans", "Blues"}) {
            // Points go 0, 8, 16, 24 from Tigers up to Blues, and percentage is equal for all, so
            // points alone decide the draft order.
            data.exec("INSERT INTO LadderNormal (TeamName, Points, Percentage) VALUES (?, ?, 100)", {std::string(c), points});
            points += 8;
        }
        TeamListFile crop = newTeamList();
        for (int i = 1; i <= 40; ++i) {
            PlayerRecord p;
            p.name = "Rookie " + std::to_string(i);
            // A prospect carries the crop's own club until he is drafted; afterwards his entry in
            // the crop names the club that took him.
            p.team = rookieClub;
            p.overall = 5.0f;
            p.potential = 70;
            // The two rates differ in size and sign, and the two limits below differ as well, so a
            // value stored in the wrong column shows up in the checks.
            p.imprC = 0.3;
            p.imprB = -0.4;
            p.plimC = 140;
            p.plimR = 20;
            p.dob = *oleFromIso("2003-05-01");
            crop.players.push_back(p);
        }
        fs::create_directories(state.rosterPath / rookieClub);
        writeTeamList(state.rosterPath, rookieClub, crop);
        for (const auto& c : clubs) {
            fs::create_directories(state.rosterPath / c);
            writeTeamList(state.rosterPath, c, newTeamList());
            ClubRecord r;
            // Every board has the same order, so the best prospect left is the same for each club.
            for (int i = 1; i <= 40; ++i) r.prospectNames[static_cast<std::size_t>(i)] = "Rookie " + std::to_string(i);
            writeClubRecord(clubRecordPath(state.rosterPath, c), r);
        }
        fs::create_directories(state.rosterPath / "Extras");
        writeTeamList(state.rosterPath, "Extras", newTeamList());
        // Must follow the writing of the lists, because addPlayer reads the start club's file
        // before adding to it. He is in the Cats' file while Ratings has him at Extras, which is
        // the split the pre-season test relies on.
        addPlayer("Cats", "Extras", "Free Agent", "n", 0, "1995-01-01", 88);
        addPlayer("Cats", "Cats", "Young Kid", "cr", 0, "2002-01-01", 55);
    }

    // A player whose season began at `startClub` (roster file and
    // Ratings_Start) and whom Ratings now lists at `club`.
    void addPlayer(const std::string& startClub, const std::string& club, const std::string& name,
                   const std::string& type, int contract, const std::string& dob, double overall) {
        TeamListFile list = readTeamList(state.rosterPath, startClub);
        PlayerRecord p;
        p.name = name;
        p.team = startClub;
        // List files hold the overall rating at a tenth of the Ratings scale: 88 there is 8.8
        // here.
        p.overall = static_cast<float>(overall / 10);
        list.players.push_back(p);
        writeTeamList(state.rosterPath, startClub, list);
        Database db(stats);
        // Salary 300000, number 12 and Long Kick 77 are marks to look for later: a pre-season pick
        // changes the first two and must keep the third.
        db.exec("INSERT INTO Ratings (team, Name, lineupType, contract, DOB, overall, Salary, pno, \"Long Kick\") "
                "VALUES (?, ?, ?, ?, ?, ?, 300000, 12, 77)",
                {club, name, type, contract, dob, overall});
        db.exec("INSERT INTO Ratings_Start (team, Name) VALUES (?, ?)", {startClub, name});
    }

    WeekContext context(Random& random) {
        // Static so that the observer is still there after this call returns. The context is also
        // built on this career's members, so the career has to outlive it.
        static WeekObserver silent;
        return WeekContext{state, dir.path(), settings, random, silent};
    }

    DraftFile history(DraftKind kind) const { return readDraftFile(draftHistoryPath(state.careerRoot, state.seasonYear, kind)); }
    TeamListFile list(const std::string& club) const { return readTeamList(state.rosterPath, club); }
    // Opens its own read-only connection for each question, so it sees only what has been
    // committed to the file.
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
    // With true the user's club is left empty and the computer picks for everyone; with false it
    // comes from controlledTeam.
    const DraftSetup computer = draftSetup(ctx, DraftKind::National, true);
    EXPECT_EQ(computer.userClub, "");
    EXPECT_EQ(career.state.controlledTeam, "Swans");  // the career's club is left alone

    // Level on points and percentage: the ladder's name order, read bottom up.
    {
        Database data(ctx.seasonDataDb());
        // Cats stands above Tigers by name, so reading upwards still puts Tigers first.
        data.exec("UPDATE LadderNormal SET Points = 0, Percentage = 90 WHERE TeamName IN ('Cats', 'Tigers')");
    }
    EXPECT_EQ(draftSetup(ctx, DraftKind::National, true).worstFirst,
              (std::vector<std::string>{"Tigers", "Cats", "Swans", "Blues"}));
}

TEST(DraftStore, ANationalPickBecomesTheClubsPlayer) {
    DraftCareer career;
    Random random(7);
    WeekContext ctx = career.context(random);
    const DraftSummary sum = runNational(draftSetup(ctx, DraftKind::National, true), random);
    // Four clubs over five rounds give 20 picks, and each one ends as a player drafted or a
    // forfeit. The history below has 21 entries because slot 0 is blank.
    EXPECT_EQ(sum.drafted + sum.forfeits, 20);

    // Pick 3 is the Swans': the third prospect, nobody having taken him.
    const DraftFile h = career.history(DraftKind::National);
    ASSERT_TRUE(h.pickedNames && h.pickedTeams);
    ASSERT_EQ(h.pickedNames->size(), 21u);
    EXPECT_EQ((*h.pickedNames)[3], "Rookie 3");
    EXPECT_EQ((*h.pickedTeams)[3], "Swans");
    EXPECT_EQ((*h.pickedNames)[0], "");

    Database db(career.stats, OpenMode::ReadOnly);
    RecordSet row = db.query("SELECT * FROM Ratings WHERE Name = 'Rookie 3'");
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.getText("team"), "Swans");
    // A national pick gets two years at 50000; the later tests show one year at 100000 for the
    // pre-season draft and one year at no salary for a rookie.
    EXPECT_EQ(row.getInt("contract"), 2);
    EXPECT_EQ(row.getDouble("Salary"), 50000);
    EXPECT_EQ(row.getText("lineupType"), "n");
    EXPECT_EQ(row.getInt("Debut"), 0);
    // Ratings keeps the improvement rates in coded form, so the crop's 0.3 has to pass through
    // encodeImpr before it can be compared.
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
    // findPlayerIndex answers 0 for a player not in the list, so this must hold before the index
    // is used.
    ASSERT_GT(at, 0);
    EXPECT_EQ(swans.players[static_cast<std::size_t>(at)].contract, 2);
    // The crop keeps him, marked with his club.
    EXPECT_EQ(getPlayerFromList(career.list(rookieClub), "Rookie 3").team, "Swans");
    // Nobody went twice.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM (SELECT Name FROM Ratings GROUP BY Name HAVING COUNT(*) > 1)").toInt(), 0);
}

TEST(DraftStore, APreseasonFreeAgentMovesFromHisSeasonStartClub) {
    DraftCareer career;
    Random random(3);
    WeekContext ctx = career.context(random);
    DraftSetup setup = draftSetup(ctx, DraftKind::Preseason, false);
    // Tigers are bottom of the ladder, so the first runToUser stops at pick 1 with nobody taken
    // yet.
    setup.userClub = "Tigers";  // first to pick
    Draft draft(setup, random);
    ASSERT_EQ(draft.runToUser(), Draft::Step::UserTurn);
    ASSERT_TRUE(draft.userDraft("Free Agent"));
    // Plays on to the end. Without it the draft would be unfinished, and storeDraft throws for one
    // still waiting on the user.
    draft.runToUser();
    ASSERT_TRUE(storeDraft(draft));

    Database db(career.stats, OpenMode::ReadOnly);
    RecordSet row = db.query("SELECT * FROM Ratings WHERE Name = 'Free Agent'");
    EXPECT_EQ(row.getText("team"), "Tigers");
    EXPECT_EQ(row.getInt("contract"), 1);
    EXPECT_EQ(row.getDouble("Salary"), 100000);
    EXPECT_EQ(row.getInt("pno"), 0);
    // His row is updated in place, not made anew: contract, salary and number change, the skill
    // ratings do not.
    EXPECT_EQ(row.getDouble("Long Kick"), 77);  // his ratings stay
    // He has to leave the list he started the season in, not the one for Extras where Ratings had
    // him; otherwise he would stand in two clubs' files.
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
        EXPECT_THROW(storeDraft(quit), GameError);
    }
    // The two rows are the players the fixture added, so no pick made before the user left has
    // reached the database.
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Ratings"), 2);
    EXPECT_FALSE(fs::exists(draftHistoryPath(career.state.careerRoot, 2021, DraftKind::Rookie)));

    // The setup still names the Swans as the user's club, yet this runs through to the last pick
    // and stores it.
    runRookieDraft(setup, random);
    const DraftFile h = career.history(DraftKind::Rookie);
    // Six rounds for four clubs make 24 picks, plus the blank slot 0.
    ASSERT_EQ(h.pickedNames->size(), 25u);
    // Clubs without veterans have room for all six rounds.
    EXPECT_FALSE((*h.pickedNames)[24].empty());
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Ratings WHERE Name = ? AND lineupType = 'r' AND contract = 1 AND "
                           "Salary = 0",
                           {(*h.pickedNames)[24]}),
              1);
}

TEST(DraftStore, AKillAfterTheCommitIsFinishedOnLoadWithoutDraftingAgain) {
    DraftCareer career;
    Random random(11);
    WeekContext ctx = career.context(random);
    const DraftSetup setup = draftSetup(ctx, DraftKind::National, true);
    {
        Draft draft(setup, random);
        draft.runToUser();
        // A type of the test's own, so the expected throw can only be the one raised in the hook
        // and not an error from storing.
        struct Killed {};
        EXPECT_THROW(storeDraft(draft, [](DraftStorePoint p) {
                         // The hook is called at points along the way; throwing at this one leaves
                         // the database committed and the club files and history unwritten.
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
    WeekPlugins plugins;
    addDraftPlugins(plugins);
    plugins.tasks[Task::NationalDraft].computer(ctx);
    // Still 5: a second draft would have brought the Swans more players.
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Ratings WHERE team = 'Swans'"), 5);
    // Each drafted player has one Plim row, while the two players added by the fixture have none,
    // hence the difference of 2.
    EXPECT_EQ(career.count("SELECT COUNT(*) FROM Plim"), career.count("SELECT COUNT(*) FROM Ratings") - 2);
    Draft again(setup, random);
    again.runToUser();
    // False means the year's draft was already stored, so this finished draft is dropped; the
    // first store of a draft returns true.
    EXPECT_FALSE(storeDraft(again));
}

}  // namespace
}  // namespace quendara
