/*
 * Takes two clubs with one player each through the contracts task and then the contract roll-over,
 * sharing one context and one statistics database. The task leaves new terms in PendingContract;
 * the roll-over then moves them into Contract and releases the player who has none. The order
 * matters, because the roll-over acts on what the task left pending.
 */
#include <gtest/gtest.h>

#include "career/tasks/GameTasks.h"
#include "career/records/CareerClubRecords.h"
#include "data/Random.h"
#include "data/SettingsRecord.h"
#include "market/ContractFixtures.h"
#include "market/ContractRollOver.h"
#include "support/TempDir.h"

using namespace quendara;

// The week's contracts task signs through the club records' re-sign orders,
// and the roll-over after it runs once a year.
TEST(ContractPlugins, ComputerTurnThenRollOver) {
    test::TempDir tmp;
    test::ContractCareer career(tmp.path(), {"Blues", "Cats"});
    career.add({.name = "Ace Blue", .team = "Blues"});
    career.add({.name = "Cat Star", .team = "Cats"});
    for (const char* club : {"Blues", "Cats"}) {
        ClubRecord r = newClubRecord(club, 50);
        // Slot 0 of the order list is blank and names start at 1. Each club asks for its own
        // player, the user's club included.
        r.resignPriority = std::vector<std::string>{"", std::string(club == std::string("Blues") ? "Ace Blue" : "Cat Star")};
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
    Random random = Random::scripted({test::draw100(1)});
    WeekObserver observer;
    WeekContext context{state, tmp.path(), settings, random, observer};
    const WeekTaskTable plugins = gameTasks();
    ASSERT_TRUE(plugins.hasTask(Task::PlayerContracts));
    plugins.tasks.at(Task::PlayerContracts).computer(context);

    Database db = career.stats();
    EXPECT_EQ(db.scalar("SELECT PendingContract FROM Ratings WHERE Name = 'Ace Blue'").toInt(), 2);
    // Cats is the user's club and crazy sim is off, so its order is not acted on in the computer's
    // turn.
    EXPECT_EQ(db.scalar("SELECT PendingContract FROM Ratings WHERE Name = 'Cat Star'").toInt(), 0);
    // A signed player leaves the order list, and only the blank slot 0 remains.
    EXPECT_EQ(*readClubRecord(clubRecordPath(career.lists, "Blues")).resignPriority, std::vector<std::string>{""});

    ASSERT_TRUE(plugins.contractRollOver);
    plugins.contractRollOver(context);
    // The second call must change nothing: the contract checked below is still the 2 years that
    // were pending.
    plugins.contractRollOver(context);
    EXPECT_EQ(db.scalar("SELECT Contract FROM Ratings WHERE Name = 'Ace Blue'").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT Team FROM Ratings WHERE Name = 'Cat Star'").toText(), kFreeAgentClub);
}
