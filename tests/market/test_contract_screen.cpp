/*
 * Checks what the contract screens show for one club: whether a player will talk about a new
 * contract, the contracts grid and the finances list. Players are added to a temporary career, and
 * the screen functions then build their rows from its roster lists and database. The expected rows
 * come in name order, leave out retired players and treat a player with a pending agreement as not
 * being in his last year.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "market/ContractFixtures.h"
#include "market/ContractScreen.h"
#include "support/TempDir.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// The market is described by paths into this fixture, so dir is declared first and has to exist as
// long as the career does.
struct Screen {
    TempDir dir;
    ContractCareer career{dir.path(), {"Cats"}};
    MarketCareer market() const { return {dir.path(), career.folder, career.lists, {"", "Cats", ""}, "Cats"}; }
};

}  // namespace

// Moods up to 2 talk. The last season covered is 2021 plus contract and pending seasons less one:
// 1 and 2 seasons give 2023 for Signed. The same sum with no seasons gives 2020 for an unknown
// player.
TEST(ContractScreen, WhoTalksAboutANewContractAndWhy) {
    Screen s;
    s.career.add({.name = "Eager", .team = "Cats", .contract = 2, .mood = 1});
    s.career.add({.name = "Willing", .team = "Cats", .contract = 1, .mood = 2});
    s.career.add({.name = "Later", .team = "Cats", .contract = 3, .mood = 3});
    s.career.add({.name = "Signed", .team = "Cats", .contract = 1, .pending = 2, .pendingSalary = 300000, .mood = 6});
    // Mood 6 is also what a signing leaves behind, but without pending seasons he gets the mood
    // note. The signed note therefore depends on the agreement, not on the mood.
    s.career.add({.name = "Waiting Unsigned", .team = "Cats", .contract = 1, .mood = 6});
    struct Case {
        const char* name;
        bool talks;
        int signedThrough;
        std::string note;
    };
    const std::string notInTheMood = "He will not talk about a new contract in his mood: try again another week.";
    const Case cases[] = {
        {"Eager", true, 2022, ""},
        {"Willing", true, 2021, ""},
        {"Later", false, 2023, notInTheMood},
        {"Signed", false, 2023,
         "He has signed a new contract to the end of 2023: there is nothing more to talk about."},
        {"Waiting Unsigned", false, 2021, notInTheMood},
        {"Nobody", false, 2020, ""},
    };
    for (const Case& c : cases) {
        const ContractTalk t = contractTalk(s.career.lists, "Cats", c.name, 2021);
        EXPECT_EQ(t.talks, c.talks) << c.name;
        EXPECT_EQ(t.signedThrough, c.signedThrough) << c.name;
        EXPECT_EQ(t.note, c.note) << c.name;
    }
    // An unknown player comes back with a blank name and no note, which is how a caller can tell
    // him from one who refuses.
    EXPECT_TRUE(contractTalk(s.career.lists, "Cats", "Nobody", 2021).player.name.empty());
}

TEST(ContractScreen, ContractsGridMoodsFromTheRosterAndLastYears) {
    Screen s;
    s.career.add({.name = "Last Year", .team = "Cats", .contract = 1, .mood = 0});
    s.career.add({.name = "Followed", .team = "Cats", .contract = 1, .pending = 2, .mood = 6});
    s.career.add({.name = "Off The List", .team = "Cats", .contract = 2, .inRoster = false});
    s.career.add({.name = "Gone", .team = "Cats", .contract = 1, .lineupType = "ret"});
    const std::vector<ContractShownRow> rows = contractsOfClub(s.market(), "Cats", oleFromYmd(2021, 10, 1));
    ASSERT_EQ(rows.size(), 3u) << "the retired are not listed";
    EXPECT_EQ(rows[0].contract.name, "Followed");
    EXPECT_EQ(rows[0].mood, 6);
    // His contract has one season left, but the two pending seasons mean that he is not about to
    // leave.
    EXPECT_FALSE(rows[0].lastYear);
    EXPECT_EQ(rows[1].contract.name, "Last Year");
    EXPECT_EQ(rows[1].mood, 0);
    EXPECT_TRUE(rows[1].lastYear);
    EXPECT_EQ(rows[2].contract.name, "Off The List");
    // He is in the database but not in the roster list the moods come from, so he keeps his row
    // without a mood.
    EXPECT_FALSE(rows[2].mood);
}

TEST(ContractScreen, FinancesListEveryPlayerNotRetiredWithHisTotals) {
    Screen s;
    s.career.add({.name = "Played", .team = "Cats", .contract = 1, .salary = 250000});
    s.career.add({.name = "Unplayed", .team = "Cats", .contract = 2, .salary = 90000, .pending = 1});
    s.career.add({.name = "Gone", .team = "Cats", .lineupType = "ret"});
    // A player of another club, who must stay out of both the list and the payroll.
    s.career.add({.name = "Elsewhere", .team = "Dogs", .inRoster = false});
    {
        // The inner block closes this connection before clubFinances opens the career for itself.
        Database db = s.career.stats();
        db.exec("UPDATE Ratings SET height = 192, weight = 90, \"preferred pos\" = 'Forward Fifty' WHERE Name = ?",
                {"Played"});
        db.exec(
            "INSERT INTO AllPlayerStats (team, Name, Games, disp, marks, goals, tack, ho) "
            "VALUES ('Cats', 'Played', 12, 240, 61, 30, 25, 2)");
    }
    const ClubFinances f = clubFinances(s.career.folder, "Cats", oleFromYmd(2021, 10, 1));
    ASSERT_EQ(f.players.size(), 2u);
    const FinanceListRow& played = f.players[0];
    EXPECT_EQ(played.name, "Played");
    EXPECT_EQ(played.age, 21);
    // The stored position "Forward Fifty" is shown in its short form, FF.
    EXPECT_EQ(played.height + "/" + played.weight + "/" + played.position, "192/90/FF");
    EXPECT_EQ(played.games + " " + played.disposals + " " + played.marks + " " + played.goals + " " + played.tackles +
                  " " + played.hitOuts,
              "12 240 61 30 25 2");
    EXPECT_EQ(played.salary.amount, 250000.0);
    EXPECT_TRUE(played.lastYear);

    const FinanceListRow& unplayed = f.players[1];
    EXPECT_EQ(unplayed.name, "Unplayed");
    // The cells are text, so the sum joins two "0" strings instead of adding numbers.
    EXPECT_EQ(unplayed.games + unplayed.hitOuts, "00") << "no totals read as 0";
    EXPECT_EQ(unplayed.salary.amount, 90000.0);
    EXPECT_EQ(unplayed.pendingContract, "1");
    EXPECT_FALSE(unplayed.lastYear);
    // Index 1 is the current season, in which both remaining players are under contract.
    EXPECT_EQ(f.payroll.signedByYear[1], 2) << "the payroll of the same club";
}
