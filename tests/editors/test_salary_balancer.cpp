/*
 * Checks how a club's payroll is spread over its players, using a real database in a temporary
 * folder. A test fills clubs through addClub, closes that connection, lets a SalaryBalancer
 * rewrite the rows, then reads the salaries back in overall order. Typed inputs pass through
 * checkSalaryInputs, which yields the plan the balancer works from or throws. Position by overall
 * decides a player's pay group, so the expected amounts are given by ranges of position. Refusals
 * are tested by looking for the starting salary of 1 in the rows afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "data/Random.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "editors/roster/RosterEditing.h"
#include "editors/roster/SalaryBalancer.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// A club of `players`, overall falling from 90 by one each; the listed
// positions (from 1) are rookies.
void addClub(Database& db, const std::string& club, int players, std::vector<int> rookies = {}) {
    Transaction t = db.transaction();
    for (int i = 1; i <= players; ++i) {
        const bool rookie = std::find(rookies.begin(), rookies.end(), i) != rookies.end();
        // Salary 1 and contract 5 are values that no successful balancing here ends with, so a
        // test can tell a rewritten row from an untouched one. Distinct overalls keep the reading
        // order fixed.
        db.exec("INSERT INTO Ratings (team, Name, overall, lineupType, Salary, contract) VALUES (?, ?, ?, ?, 1, 5)",
                {club, club + " Player" + std::to_string(i), 90 - i, rookie ? "r" : "n"});
    }
    t.commit();
}

// Gives each test its own folder with an empty roster database at main/seasonStats.mdb, the place
// where the balancer looks when handed the main folder.
class Salary : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.path() / "main");
        Database db(dir.path() / "main" / "seasonStats.mdb", OpenMode::Create);
        schema::createRosterListDb(db);
    }
    Database open() { return Database(dir.path() / "main" / "seasonStats.mdb"); }
    // Salaries in overall order.
    std::vector<double> salaries(const std::string& club) {
        // Element 0 is the club's best player, so the player at position i is found at index i -
        // 1.
        Database db = open();
        std::vector<double> out;
        RecordSet rs = db.query("SELECT Salary FROM Ratings WHERE team = ? ORDER BY overall DESC", {club});
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value(0).toDouble());
        return out;
    }
    // Changes the variation alone and leaves the other boxes at their defaults, going through the
    // same check as typed input.
    SalaryPlan plan(int variation = 0) {
        SalaryInputs in;
        in.variation = std::to_string(variation);
        return checkSalaryInputs(in);
    }
    test::TempDir dir;
};

TEST(SalaryCuts, GroupsSumToZeroAndADrawnOneCountsAsFilled) {
    // random(20, 0) draws floor(u * 21): 0.05 gives 1, 0.5 gives 10.
    Random random = Random::scripted({0.05, 0.5});
    EXPECT_EQ(createCuts(random, 3, 20), (std::vector<double>{-4, -6, 10}));
    EXPECT_TRUE(random.scriptEmpty());
    Random seeded(11);
    // One generator serves all sizes, so later sizes start from wherever the earlier ones left it.
    // Sizes 3, 7 and 10 are those of the top three pay groups. The comparison with 0.0 leaves
    // practically no tolerance, so the cuts have to cancel exactly.
    for (int size : {2, 3, 7, 10, 18}) {
        const auto cuts = createCuts(seeded, size, 20);
        ASSERT_EQ(cuts.size(), static_cast<std::size_t>(size));
        EXPECT_DOUBLE_EQ(std::accumulate(cuts.begin(), cuts.end(), 0.0), 0.0) << size;
    }
}

TEST_F(Salary, PayrollShapeFor45And30Players) {
    {
        // The inner block closes this connection before the balancer opens the file.
        Database db = open();
        addClub(db, "Crows", 45);
        addClub(db, "Power", 30);
    }
    Random random(5);
    SalaryBalancer balancer(dir.path() / "main");
    // With no variation everyone in a group earns the same. For 45 players the top three share 19%
    // of 6,000,000, which is 1,140,000 or 380,000 each; the next seven share 1,560,000, rounded to
    // 222,857 each.
    balancer.balanceAll(plan(0), random);
    struct Band {
        int from, to;
        double each;
    };
    // 45: shares 19/26/26/29 of 6,000,000, the rest split by 18.
    const Band big[] = {{1, 3, 380000}, {4, 10, 222857}, {11, 20, 156000}, {21, 34, 96667}, {35, 45, 55000}};
    // 30: b = 13.5, shares 23.5/30.5/30.5/15.5, the rest split by the 10 it pays.
    const Band small[] = {{1, 3, 470000}, {4, 10, 261429}, {11, 20, 183000}, {21, 30, 93000}};
    // The bands are copied into vectors because the arrays differ in length, five against four,
    // and the list needs a single element type.
    for (const auto& [club, bands] : {std::pair{"Crows", std::vector<Band>(std::begin(big), std::end(big))},
                                      std::pair{"Power", std::vector<Band>(std::begin(small), std::end(small))}}) {
        const auto s = salaries(club);
        for (const Band& b : bands) {
            for (int i = b.from; i <= b.to; ++i) EXPECT_EQ(s[static_cast<std::size_t>(i - 1)], b.each) << club << i;
        }
    }
}

TEST_F(Salary, VariedGroupsKeepTheirShare) {
    {
        Database db = open();
        addClub(db, "Crows", 40);
    }
    Random random(9);
    SalaryBalancer(dir.path() / "main").balanceSalary("Crows", plan(20), random);
    const auto s = salaries("Crows");
    // The allowance covers rounding to whole dollars: at most 0.5 for each player, so 1.5 for
    // three players and 3.5 for the seven below.
    EXPECT_NEAR(std::accumulate(s.begin(), s.begin() + 3, 0.0), 1140000, 2);
    EXPECT_NEAR(std::accumulate(s.begin() + 3, s.begin() + 10, 0.0), 1560000, 4);
}

// Each group, its variations drawn, pays its share of the cap and no more:
// the rest group its whole share up to 35 players, 14 of 18 parts above.
TEST_F(Salary, EachGroupPaysItsShareWhateverTheClubSize) {
    struct Case {
        int players;
        double top, second, third, rest;  // percent of the cap paid
        int flat;                         // players on the flat amount
    };
    // Between 22 and 35 players, each extra player takes half a point from each of the first three
    // shares and adds 1.5 to the rest: from 22 to 30 the top share drops from 27.5 to 23.5 and the
    // rest grows from 3.5 to 15.5. At 40 the shares are those of a club of 45, and positions 35 to
    // 40 are the six flat salaries.
    const Case cases[] = {
        {22, 27.5, 34.5, 34.5, 3.5, 0}, {30, 23.5, 30.5, 30.5, 15.5, 0},     {34, 21.5, 28.5, 28.5, 21.5, 0},
        {35, 21, 28, 28, 23, 1},        {40, 19, 26, 26, 29.0 * 14 / 18, 6},
    };
    for (const Case& c : cases) {
        const std::string club = "Club" + std::to_string(c.players);
        {
            Database db = open();
            addClub(db, club, c.players);
        }
        Random random(c.players);
        SalaryBalancer(dir.path() / "main").balanceSalary(club, plan(20), random);
        const auto s = salaries(club);
        // Clipping to the club size lets one table of groups serve all clubs: in a club of 22 the
        // last group adds up two players. A range that starts past the end sums to 0, which is
        // what the flat check expects of clubs below 35.
        const auto paid = [&](int from, int to) {
            double sum = 0;
            for (int i = from; i <= std::min(to, c.players); ++i) sum += s[static_cast<std::size_t>(i - 1)];
            return sum;
        };
        const struct {
            int from, to;
            double percent;
        } groups[] = {{1, 3, c.top}, {4, 10, c.second}, {11, 20, c.third}, {21, 34, c.rest}};
        // The largest group has 14 players, so rounding can move its total by at most 7.
        for (const auto& g : groups) {
            // Each salary is rounded to the dollar.
            EXPECT_NEAR(paid(g.from, g.to), 6000000 * g.percent / 100, 7) << c.players << " players, from " << g.from;
        }
        EXPECT_EQ(paid(35, c.players), 55000.0 * c.flat) << c.players;
    }
}

TEST_F(Salary, RookieMinimumWithRandomYears) {
    {
        Database db = open();
        // One rookie sits in the top group and one in the rest group, so the minimum has to
        // replace both a large share and a small one.
        addClub(db, "Crows", 40, {2, 25});
    }
    SalaryInputs in;
    in.setRookiesMin = true;
    in.randomYears = true;
    Random random(4);
    SalaryBalancer(dir.path() / "main").balanceSalary("Crows", checkSalaryInputs(in), random);
    Database db = open();
    RecordSet rs = db.query("SELECT lineupType, Salary, contract FROM Ratings ORDER BY overall DESC");
    for (; !rs.eof(); rs.moveNext()) {
        // Rookies get a fixed two years even with random years on; the others draw one to three.
        if (rs.getText("lineupType") == "r") {
            EXPECT_EQ(rs.getDouble("Salary"), 50000);
            EXPECT_EQ(rs.getInt("contract"), 2);
        } else {
            EXPECT_GE(rs.getInt("contract"), 1);
            EXPECT_LE(rs.getInt("contract"), 3);
        }
    }
}

TEST_F(Salary, RefusedBeforeAnyRowChanges) {
    {
        Database db = open();
        addClub(db, "Crows", 40);
        addClub(db, "Saints", 21);
    }
    Random random(1);
    SalaryBalancer balancer(dir.path() / "main");
    EXPECT_THROW(balancer.balanceSalary("Saints", plan(), random), RosterEditError);
    // Crows could be balanced alone, but one club that is too small must stop the whole run. 21
    // players are refused, while the shares test above accepts 22.
    EXPECT_THROW(balancer.balanceAll(plan(), random), RosterEditError);
    EXPECT_EQ(salaries("Crows"), std::vector<double>(40, 1.0));
    EXPECT_EQ(salaries("Saints"), std::vector<double>(21, 1.0));
    // Pointers to members let one loop spoil each text box in turn. Fresh inputs on every pass
    // keep the other boxes valid, so the refusal comes from the spoiled one.
    for (auto bad :
         {&SalaryInputs::cap, &SalaryInputs::capPercent, &SalaryInputs::variation, &SalaryInputs::rookieMin}) {
        SalaryInputs in;
        in.*bad = "lots";
        EXPECT_THROW(checkSalaryInputs(in), RosterEditError);
    }
}

// A salary off the scale is told as it would be, never cut to an int's
// limit, with the boxes it came from as typed.
TEST_F(Salary, AnOffScaleSalaryIsToldAsItWouldBeWithTheBoxesAsTyped) {
    {
        Database db = open();
        addClub(db, "Crows", 45, {2});
    }
    struct Case {
        SalaryInputs in;
        const char* message;
    };
    // The first case is 19% of the cap over three players, a figure beyond the 2,147,483,647 a
    // 32-bit int can hold. The second is 6,000,000 x 25 x 0.19 / 3 = 9,500,000. Rookie Player2 is
    // named only in the third, where the rookie switch is on.
    const Case cases[] = {
        {{"99999999999", "100", "0", "50000", false, false},
         "Crows Player1 of the Crows would earn $6,333,333,333 under the salary cap \"99999999999\" at \"100\" %, off "
         "the salary scale of $30,000 to $800,000"},
        {{"6000000", "2500", "0", "50000", false, false},
         "Crows Player1 of the Crows would earn $9,500,000 under the salary cap \"6000000\" at \"2500\" %"},
        {{"6000000", "100", "0", "5", true, false},
         "Crows Player2 of the Crows would earn $5 as the rookie minimum \"5\", off the salary scale"},
    };
    Random random(1);
    SalaryBalancer balancer(dir.path() / "main");
    for (const Case& c : cases) {
        // The message has to be inspected, so the exception is caught by hand, and reaching the
        // next statement counts as a failure.
        try {
            balancer.balanceSalary("Crows", checkSalaryInputs(c.in), random);
            ADD_FAILURE() << c.message << ": not refused";
        } catch (const RosterEditError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(salaries("Crows"), std::vector<double>(45, 1.0));
}

TEST_F(Salary, ClubsInProperCaseStillFindTheirRows) {
    {
        Database db = open();
        addClub(db, "ADELAIDE", 2);
    }
    SalaryBalancer balancer(dir.path() / "main");
    // The listed name differs in case from the stored one, so looking up the team has to ignore
    // case. Two players are enough here because listing a club does not apply the size limit of
    // balancing.
    ASSERT_EQ(balancer.clubs(), std::vector<std::string>{"Adelaide"});
    EXPECT_EQ(balancer.showTeam("Adelaide").size(), 2u);
}

}  // namespace
}  // namespace quendara
