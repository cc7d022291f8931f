/*
 * Runs the computer's player-contracts task on a career of two clubs and checks that signings
 * reach the ratings, rosters, club records and log together. The first test makes one turn and
 * then calls the contract roll-over twice. The second counts the write moments of a complete turn,
 * kills a child process at each of them in turn, finishes the pending files and runs the turn
 * again. ContractsCareer supplies it with a fresh career for each round, and the WeekContext
 * carries the state, settings, random source and store into the task.
 */
#include <gtest/gtest.h>

#include <memory>

#include "career/records/CareerClubRecords.h"
#include "career/tasks/GameTasks.h"
#include "career/week/WeekCommit.h"
#include "data/CareerStore.h"
#include "data/Random.h"
#include "data/records/SettingsRecord.h"
#include "market/ContractFixtures.h"
#include "market/ContractRollOver.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

// Two clubs, each with a player first on its re-sign order; the user's club
// is the computer's too under a simulation.
struct ContractsCareer {
    // Must stay ahead of career, which is constructed from its path.
    test::TempDir tmp;
    test::ContractCareer career{tmp.path(), {"Blues", "Cats"}};
    CareerState state;
    Settings settings;
    WeekObserver observer;

    ContractsCareer() {
        career.add({.name = "Ace Blue", .team = "Blues"});
        career.add({.name = "Cat Star", .team = "Cats"});
        for (const char* club : {"Blues", "Cats"}) {
            ClubRecord r = newClubRecord(club, 50);
            // Entry 0 of a re-sign order is empty, so the player stands at 1. Wrapping "Blues" in
            // std::string makes the comparison one of text, not of pointers.
            r.resignPriority =
                std::vector<std::string>{"", std::string(club == std::string("Blues") ? "Ace Blue" : "Cat Star")};
            writeClubRecord(clubRecordPath(career.lists, club), r);
        }
        state.careerRoot = tmp.path();
        state.careerFolder = career.folder;
        state.rosterPath = career.lists;
        state.teamNames = {"", "Blues", "Cats", ""};
        state.controlledTeam = "Cats";
        // The first test leaves this unset, and there the Cats' player stays unsigned. Set, it has
        // the computer sign for both clubs.
        state.simRestOfWeek = true;
        state.seasonYear = 2022;
        state.weekIndex = 40;
        state.seasonLength = 22;
        state.seasonPhase = SeasonPhase::Off;
        state.currentRound = 2;
    }

    // The computer turn, every draw signing for two years.
    void turn() {
        // Two draws, one for each signing. The source is made anew on each call, so a repeated
        // turn starts from the same draws.
        Random random = Random::scripted({test::draw100(1), test::draw100(1)});
        CareerStore store;
        WeekContext context{state, tmp.path(), settings, random, observer};
        // The context holds only a pointer, so the store has to outlive runStep.
        context.store = &store;
        runStep(gameTasks().tasks.at(Task::PlayerContracts).computer, context);
    }
};

}  // namespace

// The week's contracts task signs through the club records' re-sign orders,
// and the roll-over after it runs once a year.
TEST(ContractTasks, ComputerTurnThenRollOver) {
    test::TempDir tmp;
    test::ContractCareer career(tmp.path(), {"Blues", "Cats"});
    career.add({.name = "Ace Blue", .team = "Blues"});
    career.add({.name = "Cat Star", .team = "Cats"});
    for (const char* club : {"Blues", "Cats"}) {
        ClubRecord r = newClubRecord(club, 50);
        r.resignPriority =
            std::vector<std::string>{"", std::string(club == std::string("Blues") ? "Ace Blue" : "Cat Star")};
        writeClubRecord(clubRecordPath(career.lists, club), r);
    }
    CareerState state;
    state.careerRoot = tmp.path();
    state.careerFolder = career.folder;
    state.rosterPath = career.lists;
    state.teamNames = {"", "Blues", "Cats", ""};
    state.controlledTeam = "Cats";
    state.seasonYear = 2022;
    state.seasonLength = 22;
    state.seasonPhase = SeasonPhase::Off;
    state.currentRound = 2;
    Settings settings;
    // One draw is enough, since only the Blues' player is signed in this test.
    Random random = Random::scripted({test::draw100(1)});
    WeekObserver observer;
    CareerStore store;
    WeekContext context{state, tmp.path(), settings, random, observer};
    context.store = &store;
    const WeekTaskTable taskTable = gameTasks();
    ASSERT_TRUE(taskTable.hasTask(Task::PlayerContracts));
    runStep(taskTable.tasks.at(Task::PlayerContracts).computer, context);

    Database db = career.stats();
    EXPECT_EQ(db.scalar("SELECT PendingContract FROM Ratings WHERE Name = 'Ace Blue'").toInt(), 2);
    // The Cats belong to the user, and the computer leaves their contracts alone.
    EXPECT_EQ(db.scalar("SELECT PendingContract FROM Ratings WHERE Name = 'Cat Star'").toInt(), 0);
    // A signed player leaves the order, and only the empty entry 0 remains.
    EXPECT_EQ(*readClubRecord(clubRecordPath(career.lists, "Blues")).resignPriority, std::vector<std::string>{""});

    ASSERT_TRUE(taskTable.contractRollOver);
    taskTable.contractRollOver(context);
    // The second call falls in the same season year, so the results below must be those of a
    // single roll-over.
    taskTable.contractRollOver(context);
    // The pending 2 years have become his contract. Cat Star had nothing pending and goes to the
    // free agents.
    EXPECT_EQ(db.scalar("SELECT Contract FROM Ratings WHERE Name = 'Ace Blue'").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT Team FROM Ratings WHERE Name = 'Cat Star'").toText(), kFreeAgentClub);
}

// The computer turn stores its rows and files as one unit: killed at any
// moment of its writes, reopened and run again, each player is signed once
// and his rows, roster and club record agree.
TEST(ContractTasks, AComputerTurnKilledAtAnyMomentSignsEachPlayerOnce) {
    long all = 0;
    {
        ContractsCareer c;
        // An uninterrupted turn tells how many moments there are to strike.
        all = test::countMoments([&] { c.turn(); });
    }
    ASSERT_GT(all, 0);
    // The loop goes one past the last moment as a control. With 5 moments, runs 1 to 5 are killed
    // and run 6 must finish unharmed.
    for (long at = 1; at <= all + 1; ++at) {
        const std::string ms = "moment " + std::to_string(at);
        ContractsCareer c;
        const test::ChildRun run = test::runKilledAt([&] { c.turn(); }, test::killAt("any", at));
        EXPECT_EQ(run.killed, at <= all) << ms;
        EXPECT_FALSE(run.failed) << ms;
        finishWeekFiles(c.state.careerRoot);  // what opening the career does
        // If the killed turn had already committed, this one finds nobody left to sign; if not, it
        // signs both. The checks below are the same in either case.
        c.turn();
        Database db = c.career.stats();
        for (const auto& [club, name] :
             {std::pair<std::string, std::string>{"Blues", "Ace Blue"}, {"Cats", "Cat Star"}}) {
            EXPECT_EQ(db.scalar("SELECT PendingContract FROM Ratings WHERE Name = ?", {name}).toInt(), 2) << ms << name;
            const PlayerRecord p = getPlayerFromList(readTeamList(nullptr, c.career.lists, club), name);
            EXPECT_EQ(p.pendingContract, 2) << ms << name;
            EXPECT_EQ(p.mood, 6) << ms << name;
            EXPECT_EQ(*readClubRecord(clubRecordPath(c.career.lists, club)).resignPriority,
                      std::vector<std::string>{""})
                << ms << name;
        }
        Database data(c.career.folder / kDataFolder / kSeasonDataDb, OpenMode::ReadOnly);
        // One log row for each player; a signing made twice would add a third.
        EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM Resign_log").toInt(), 2) << ms;
    }
}
