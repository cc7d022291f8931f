/*
 * Checks the rows clubContractRows returns for one club: who is listed, in what order, and how the
 * stored columns arrive. A player with his values set and a row with almost none cover the two
 * ends.
 */
#include <gtest/gtest.h>

#include "market/ContractFinance.h"
#include "market/ContractFixtures.h"
#include "support/TempDir.h"

using namespace quendara;
using namespace quendara::test;

TEST(ContractList, TheClubsPlayersNotRetiredByNameWithTheirContracts) {
    TempDir dir;
    ContractCareer career(dir.path(), {"Cats", "Crows"});
    career.add({.name = "Zed Last",
                .team = "Cats",
                .contract = 1,
                .salary = 1200000,
                .pending = 2,
                .pendingSalary = 95000,
                .dob = oleFromYmd(2000, 3, 1)});
    // Added after Zed Last but expected before him, so the order cannot come from insertion.
    career.add({.name = "Cats Player10", .team = "Cats", .contract = 3, .salary = 150000});
    // Left out for his lineup type, as Crows Only is for his club.
    career.add({.name = "Al Retired", .team = "Cats", .lineupType = "ret"});
    career.add({.name = "Crows Only", .team = "Crows"});
    Database stats = career.stats();
    // add does not write the position columns, and it stored 100 for the default overall of 10.0;
    // 61.5 replaces that and must come back unscaled.
    stats.exec(
        "UPDATE Ratings SET \"preferred pos\" = 'Forward Fifty', \"secondary pos\" = 'Ruck', "
        "\"key pos\" = -1, overall = 61.5 WHERE Name = 'Zed Last'");
    // A row whose values were never set reads as nothing owed and no age.
    stats.exec(
        "INSERT INTO Ratings (Name, team, contract, Salary, PendingContract, pendingSalary, \"key pos\", DOB) "
        "VALUES ('Bare Row', 'Cats', NULL, NULL, NULL, NULL, NULL, '1899-12-30')");

    const std::vector<ContractListRow> rows = clubContractRows(stats, "Cats", oleFromYmd(2021, 10, 1));
    std::vector<std::string> names;
    for (const ContractListRow& r : rows) names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bare Row", "Cats Player10", "Zed Last"}));

    // The index follows from the name order checked above: Bare Row is 0, Cats Player10 is 1, Zed
    // Last is 2.
    const ContractListRow& zed = rows[2];
    EXPECT_EQ(zed.contract, 1);
    EXPECT_DOUBLE_EQ(zed.salary, 1200000);
    EXPECT_EQ(zed.pendingContract, 2);
    EXPECT_DOUBLE_EQ(zed.pendingSalary, 95000);
    EXPECT_EQ(zed.positions[0], "Forward Fifty");
    EXPECT_EQ(zed.positions[1], "Ruck");
    EXPECT_TRUE(zed.keyPosition);
    EXPECT_EQ(zed.age, 22) << "21 years and 7 months, to the nearest year";
    EXPECT_DOUBLE_EQ(zed.overall, 61.5);
    EXPECT_EQ(zed.lineupType, "n");

    // NULL amounts and flags must read as 0 and false. His birth date, 1899-12-30, is day zero of
    // OLE dates and stands for no date.
    const ContractListRow& bare = rows[0];
    EXPECT_EQ(bare.contract, 0);
    EXPECT_DOUBLE_EQ(bare.salary, 0);
    EXPECT_EQ(bare.pendingContract, 0);
    EXPECT_DOUBLE_EQ(bare.pendingSalary, 0);
    EXPECT_FALSE(bare.keyPosition);
    EXPECT_EQ(bare.age, std::nullopt) << "an empty birth date is no age";
    EXPECT_FALSE(rows[1].keyPosition);
}
