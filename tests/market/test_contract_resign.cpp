/*
 * Drives the contract rules against small careers created in a temporary directory: computer clubs
 * re-signing players, payroll sums, the year-end roll-over and the salaries players ask for. A
 * test adds players through the fixture, runs one operation and reads the result back from the
 * database, the roster lists or both, since a signing has to appear in each of them. Random
 * numbers are scripted, so a test fixes the outcome of a decision and, by checking that the script
 * is used up, also that no expected draw was skipped.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/Random.h"
#include "data/records/RosterListUpkeep.h"
#include "market/ContractFinance.h"
#include "market/ContractFixtures.h"
#include "market/ContractResign.h"
#include "market/ContractRollOver.h"
#include "support/TempDir.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// Member order matters: career is built from dir.path(), so dir must be declared before it, and
// being destroyed after it, dir outlives the career stored there.
struct ResignCareer {
    TempDir dir;
    ContractCareer career{dir.path(), {"Blues", "Bombers", "Users"}};
    // Maps a club to its names in re-signing order. Entry 0 is blank, so a player's index is his
    // position counted from 1.
    std::map<std::string, std::vector<std::string>> priority;
    std::vector<std::pair<std::string, std::string>> dropped;

    // The callbacks capture this, so the returned week must not outlive the fixture.
    ContractWeek week() {
        ContractWeek w;
        w.careerRoot = dir.path();
        w.careerFolder = career.folder;
        w.rosterFolder = career.lists;
        w.gameFolder = dir.path();
        w.teamNames = {"", "Blues", "Bombers", "Users", ""};
        w.userClub = "Users";
        // Round 5 of the 2021 season. A signing made through this week is later looked up in the
        // log by the same phase and round.
        w.week = {SeasonPhase::Season, 2021, 2020, 22, 5};
        // A club without an entry gets just the blank place, so its players have no position. That
        // alone does not stop them signing.
        w.resignOrder = [this](const std::string& club) {
            auto it = priority.find(club);
            return it == priority.end() ? std::vector<std::string>{""} : it->second;
        };
        // Only records the request and leaves priority as it was, so a test can check who was
        // dropped and how many times.
        w.dropFromPriority = [this](const std::string& club, const std::string& name) {
            dropped.emplace_back(club, name);
        };
        return w;
    }

    // Reads the database side of an agreement. The roster list holds its own copy, which tests
    // read with readListPlayer.
    int pendingOf(const std::string& name) {
        return career.stats().scalar("SELECT PendingContract FROM Ratings WHERE Name = ?", {name}).toInt();
    }
    int logRows() {
        Database db(career.folder / kDataFolder / kSeasonDataDb, OpenMode::ReadOnly);
        return db.scalar("SELECT COUNT(*) FROM Resign_log").toInt();
    }
};

}  // namespace

// The chance peaks at two years and falls away on both sides, and six years are refused outright.
// With a cap of 6,000,000 a payroll of 6,499,999 leaves the 18 untouched, while 6,500,000 drops it
// to 0. The smallest value, 5, still has a chance of 1; a value of 0 has none.
TEST(ContractResign, AcceptanceChance) {
    struct Case {
        int value;
        double payroll;
        int length;
        int chance;
    } cases[] = {
        {150, 0, 2, 18},      {150, 0, 1, 14}, {150, 0, 3, 16},       {150, 0, 4, 13},
        {150, 0, 5, 9},       {150, 0, 6, 0},  {150, 6499999, 2, 18},  // just inside 500,000 over the cap
        {150, 6500000, 2, 0}, {5, 0, 2, 1},    {0, 0, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calcResignChance(c.value, c.payroll, c.length, 6000000, 0.2), c.chance)
            << c.value << " " << c.payroll << " " << c.length;
}

TEST(ContractResign, LengthsTriedByChanceShorterFirstOnTies) {
    // The index is the contract length and entry 0 is unused. Chances 18, 16, 14, 13 and 9 put the
    // lengths in the order 2, 3, 1, 4, 5.
    EXPECT_EQ(lengthsByChance({0, 14, 18, 16, 13, 9}), (std::vector<int>{2, 3, 1, 4, 5}));
    // Lengths with no chance are left out. Length 4 leads with 12, then 1 and 3 tie at 9 and the
    // shorter goes first.
    EXPECT_EQ(lengthsByChance({0, 9, 0, 9, 12, 0}), (std::vector<int>{4, 1, 3}));
    EXPECT_TRUE(lengthsByChance({}).empty());
}

// A draw must be below the chance to be accepted: 17 signs at chance 18 and 18 does not. The
// rejecting case therefore repeats the chances themselves in the order tried, for lengths 2, 3, 1,
// 4 and 5. In the last case 18 fails for two years, then 15 is below the 16 for three years.
TEST(ContractResign, ScriptedDrawsDecideTheSigning) {
    // A top player (value 150): length 2 has chance 18 and is tried first.
    struct Case {
        std::initializer_list<double> draws;
        int pending;
    } cases[] = {
        {{draw100(17)}, 2},
        {{draw100(1)}, 2},
        {{draw100(18), draw100(16), draw100(14), draw100(13), draw100(9)}, 0},  // every length rejected
        {{draw100(18), draw100(15)}, 3},                                        // the second try, length 3
    };
    for (const auto& c : cases) {
        // A signing is stored in the career, so every case needs a new one.
        ResignCareer r;
        r.career.add({.name = "Ace Blue", .team = "Blues"});
        r.priority["Blues"] = {"", "Ace Blue"};
        Random random = Random::scripted(c.draws);
        const auto signings = ai_contracts(r.week(), random);
        // An early stop would leave draws behind, so this shows that a rejection moves on to the
        // next length and an acceptance ends the search.
        EXPECT_TRUE(random.scriptEmpty());
        EXPECT_EQ(r.pendingOf("Ace Blue"), c.pending);
        ASSERT_EQ(signings.size(), c.pending ? 1u : 0u);
        EXPECT_EQ(r.logRows(), c.pending ? 1 : 0);
        if (!c.pending) continue;
        // The agreement must be in the roster list too, with the mood moved to 6, which takes him
        // out of later re-signing rounds.
        const PlayerRecord p = readListPlayer(nullptr, r.career.lists, "Blues", "Ace Blue");
        EXPECT_EQ(p.mood, 6);
        EXPECT_EQ(p.pendingContract, c.pending);
        EXPECT_GT(p.pendingSalary, 0);
        EXPECT_EQ(signings[0].team, "Blues");
        // The announcement is built from the stored salary, so the text and the record must agree
        // on the amount.
        EXPECT_EQ(signings[0].text, resignText(c.pending, static_cast<std::int32_t>(p.pendingSalary)));
        EXPECT_EQ(r.dropped, (std::vector<std::pair<std::string, std::string>>{{"Blues", "Ace Blue"}}));
        EXPECT_EQ(weekResignings(r.career.folder, SeasonPhase::Season, 5).size(), 1u);
        // The log is read by round: the signing of round 5 must not show up in round 6.
        EXPECT_TRUE(weekResignings(r.career.folder, SeasonPhase::Season, 6).empty());
    }
}

// Mood 3 is the first that keeps a player out of the talks, and the user's own club is left to the
// user. The script is empty because neither player should reach a draw. Neither has a priority
// position, but that is not what stops them, as a player without one can sign.
TEST(ContractResign, MoodAboveTwoAndTheUserClubAreLeftAlone) {
    ResignCareer r;
    r.career.add({.name = "Moody Blue", .team = "Blues", .mood = 3});
    r.career.add({.name = "User Star", .team = "Users"});
    Random random = Random::scripted({});
    EXPECT_TRUE(ai_contracts(r.week(), random).empty());
    EXPECT_EQ(r.pendingOf("Moody Blue"), 0);
    EXPECT_EQ(r.pendingOf("User Star"), 0);
}

TEST(ContractResign, PriorityPositionAgainstTheListLimit) {
    // 30 under contract next season: positions below 36 - 30 sign.
    const std::pair<int, bool> cases[] = {{5, true}, {6, false}, {0, true}};
    // Position 5 is below the 6 free places and signs, while 6 is not. Position 0 means he is
    // missing from the order altogether, and then the limit does not hold him back.
    for (const auto& [position, signs] : cases) {
        ResignCareer r;
        std::vector<std::string> order{""};
        for (int i = 1; i <= 30; ++i) {
            const std::string name = "Filler " + std::to_string(i);
            // Mood 4 keeps the fillers from being re-signed themselves, so they count towards the
            // limit without using draws. Three seasons of contract keep them on the books next
            // season.
            r.career.add({.name = name, .team = "Blues", .contract = 3, .mood = 4, .inRoster = false});
            order.push_back(name);
        }
        // The blank entry 0 makes the insertion index equal to the position under test.
        if (position) order.insert(order.begin() + position, "Ace Blue");
        r.career.add({.name = "Ace Blue", .team = "Blues"});
        r.priority["Blues"] = order;
        Database stats = r.career.stats();
        ASSERT_EQ(countListPlayers(stats, "Blues", false), 30);
        // One draw serves both outcomes: 1 is accepted as a chance, and only then does the list
        // limit decide. A refusal there must not go on to another length, or more draws would be
        // needed.
        Random random = Random::scripted({draw100(1)});
        ai_contracts(r.week(), random);
        EXPECT_EQ(r.pendingOf("Ace Blue") > 0, signs) << position;
        EXPECT_TRUE(random.scriptEmpty()) << "an agreement over the limit ends the decision";
    }
}

TEST(ContractResign, ACapNearlyFullIsTestedOnlyInTheLastSeasonOfEachContract) {
    // Fillers commit 6,450,000 to this season and the next two, just inside
    // the margin over the cap; nothing is committed beyond.
    ResignCareer r;
    // Fifteen players at 430,000 make 6,450,000, which leaves 50,000 before the point of 6,500,000
    // where the chance becomes 0. One more salary is enough to cross it.
    for (int i = 1; i <= 15; ++i)
        r.career.add({.name = "Filler " + std::to_string(i),
                      .team = "Blues",
                      .contract = 3,
                      .salary = 430000,
                      .mood = 4,
                      .inRoster = false});
    r.career.add({.name = "Ace Blue", .team = "Blues"});
    r.career.add({.name = "Bee Blue", .team = "Blues"});
    r.priority["Blues"] = {"", "Ace Blue", "Bee Blue"};
    // Two draws are enough for both players because a length whose chance is 0 is skipped without
    // drawing.
    Random random = Random::scripted({draw100(1), draw100(1)});
    ai_contracts(r.week(), random);
    EXPECT_TRUE(random.scriptEmpty());
    // Ace's two years take their last season past the margin; Bee, decided
    // after, finds one and two years refused and signs for three, though
    // next season is over the margin too.
    EXPECT_EQ(r.pendingOf("Ace Blue"), 2);
    EXPECT_EQ(r.pendingOf("Bee Blue"), 3);
    Database stats = r.career.stats();
    const Payroll p = calcFinance(stats, "Blues");
    // Index 1 is the current season, so index 2 is the next one. It ends up over the margin
    // because the test of a new contract looks at its last season and not at those before it.
    EXPECT_GE(p.byYear[2], 6000000 + kResignCapMargin);
}

// The first agreement stands. A repeated call returns false and takes its terms from the database,
// ignoring the new end year and salary, but still brings the roster list and the priority list up
// to date.
TEST(ContractResign, SignPlayerRecordsOnceAndRepairsAfterAStop) {
    ResignCareer r;
    r.career.add({.name = "Ace Blue", .team = "Blues", .contract = 2});
    const ContractWeek w = r.week();
    const ResignEntry entry{"Ace Blue", "Blues", resignText(3, 400000)};
    // Ends 2023 with two seasons (2021, 2022) still on the current contract.
    ASSERT_TRUE(signPlayer(w, "Blues", "Ace Blue", 2023, 400000, entry));
    // The current contract runs through 2022, so an agreement ending in 2023 adds one season.
    EXPECT_EQ(r.pendingOf("Ace Blue"), 1);

    // A stop after the database commit: the roster file never saw it.
    PlayerRecord p = readListPlayer(nullptr, r.career.lists, "Blues", "Ace Blue");
    // Puts the roster record back to its unsigned state while the database keeps the agreement.
    p.mood = 1;
    p.pendingContract = 0;
    writeListPlayer(nullptr, r.career.lists, "Blues", "Ace Blue", p);
    // The offer to 2025 at 500,000 must leave no trace: the record gets back the one season at
    // 400,000 signed first.
    EXPECT_FALSE(signPlayer(w, "Blues", "Ace Blue", 2025, 500000, entry));
    p = readListPlayer(nullptr, r.career.lists, "Blues", "Ace Blue");
    EXPECT_EQ(p.mood, 6);
    EXPECT_EQ(p.pendingContract, 1);
    EXPECT_EQ(p.pendingSalary, 400000);
    EXPECT_EQ(r.logRows(), 1);
    // The log stays at one row, but the request to drop him from the priority list is sent again,
    // since a stop could have come before it. That callback must therefore bear being called twice
    // for the same player.
    EXPECT_EQ(r.dropped.size(), 2u);
}

// Pending seasons follow directly on the current contract at their own salary, and retired players
// such as C cost nothing and are not counted.
TEST(ContractResign, FinanceCountsContractAndPendingSeasons) {
    ResignCareer r;
    r.career.add(
        {.name = "A", .team = "Blues", .contract = 1, .salary = 100000, .pending = 2, .pendingSalary = 150000});
    r.career.add({.name = "B", .team = "Blues", .contract = 8, .salary = 50000});
    r.career.add({.name = "C", .team = "Blues", .contract = 3, .salary = 70000, .lineupType = "ret"});
    Database stats = r.career.stats();
    const Payroll p = calcFinance(stats, "Blues");
    // Index 0 is unused and index 1 is the current season. It holds A's 100,000 plus B's 50,000;
    // the next two hold A's pending 150,000 plus B's 50,000; after that B stands alone.
    EXPECT_EQ(p.byYear, (std::array<double, 7>{0, 150000, 200000, 200000, 50000, 50000, 50000}));
    EXPECT_EQ(p.signedByYear, (std::array<int, 7>{0, 2, 2, 2, 1, 1, 1}));
    // From the season after the first: A's contract season is gone, and B's
    // seventh season comes into view.
    const Payroll later = calcFinance(stats, "Blues", 1);
    EXPECT_EQ(later.byYear, (std::array<double, 7>{0, 200000, 200000, 50000, 50000, 50000, 50000}));
    EXPECT_EQ(later.signedByYear, (std::array<int, 7>{0, 2, 2, 1, 1, 1, 1}));
}

// Every player stands for one rule of the year-end step. A running contract loses a season, an
// expiring one is replaced by the pending agreement, and without an agreement the player is out of
// contract. The step must take effect once for a year, because a second run would shorten the
// contracts again.
TEST(ContractRollOver, RulesOncePerYear) {
    ResignCareer r;
    ContractCareer& c = r.career;
    // Going from 3 seasons to 2 leaves the agreement pending, as it starts only when the current
    // contract has run out.
    c.add({.name = "Three Left", .team = "Blues", .contract = 3, .pending = 2, .pendingSalary = 9});
    c.add({.name = "Rookie Two", .team = "Blues", .contract = 2, .lineupType = "r"});
    // The pending two seasons at 300,000 become the contract and the pending fields are cleared.
    // As with any rookie still under contract after the step, his type turns to normal.
    c.add({.name = "Rookie Signed",
           .team = "Blues",
           .contract = 1,
           .pending = 2,
           .pendingSalary = 300000,
           .lineupType = "r"});
    // A rookie without an agreement stays with his club as "cr" at no salary, unlike the veteran
    // below, who moves to Extras as a normal player.
    c.add({.name = "Rookie Out", .team = "Blues", .contract = 1, .lineupType = "r"});
    c.add({.name = "Vet Out", .team = "Blues", .contract = 1, .lineupType = "v"});
    c.add({.name = "Vet Two", .team = "Blues", .contract = 2, .lineupType = "v"});
    c.add({.name = "Signed Vet",
           .team = "Blues",
           .contract = 1,
           .pending = 1,
           .pendingSalary = 120000,
           .lineupType = "v"});
    // He now plays for the Bombers but started the season with the Blues. Once out of contract his
    // team is Extras, while his record goes to the list of the starting club.
    c.add({.name = "Traded Out", .team = "Bombers", .contract = 1, .startTeam = "Blues"});
    // Retired players and those already at 0 seasons are passed over, so their salary stays at
    // 200,000.
    c.add({.name = "Retired", .team = "Blues", .contract = 1, .lineupType = "ret"});
    c.add({.name = "Already Out", .team = "Blues", .contract = 0, .lineupType = "n"});

    ASSERT_TRUE(advanceContracts(c.folder, c.lists, 2021));
    struct Want {
        const char* name;
        const char* team;
        const char* type;
        int contract;
        double salary;
        int pending;
    } wants[] = {
        {"Three Left", "Blues", "n", 2, 200000, 2},    {"Rookie Two", "Blues", "n", 1, 200000, 0},
        {"Rookie Signed", "Blues", "n", 2, 300000, 0}, {"Rookie Out", "Blues", "cr", 0, 0, 0},
        {"Vet Out", "Extras", "n", 0, 0, 0},           {"Vet Two", "Blues", "v", 1, 200000, 0},
        {"Signed Vet", "Blues", "v", 1, 120000, 0},    {"Traded Out", "Extras", "n", 0, 0, 0},
        {"Retired", "Blues", "ret", 1, 200000, 0},     {"Already Out", "Blues", "n", 0, 200000, 0},
    };
    // Run after both calls, so the same table proves that the second call changed nothing. A
    // failed ASSERT inside the lambda leaves only the lambda, and the test goes on.
    auto check = [&] {
        Database db = c.stats();
        for (const Want& w : wants) {
            RecordSet rs = db.query(
                "SELECT Team, LineupType, Contract, Salary, PendingContract FROM Ratings WHERE Name = ?", {w.name});
            ASSERT_FALSE(rs.eof()) << w.name;
            EXPECT_EQ(rs.value(0).toText(), w.team) << w.name;
            EXPECT_EQ(rs.value(1).toText(), w.type) << w.name;
            EXPECT_EQ(rs.value(2).toInt(), w.contract) << w.name;
            EXPECT_EQ(rs.value(3).toDouble(), w.salary) << w.name;
            EXPECT_EQ(rs.value(4).toInt(), w.pending) << w.name;
        }
    };
    check();
    // The traded player's record is back in the list of his season-start club.
    EXPECT_EQ(readListPlayer(nullptr, c.lists, "Blues", "Traded Out").name, "Traded Out");
    // A blank name is how readListPlayer reports that the player is not in that list.
    EXPECT_TRUE(readListPlayer(nullptr, c.lists, "Bombers", "Traded Out").name.empty());
    EXPECT_TRUE(contractsRolledOver(c.folder, 2021));

    // The year is marked as done by the first call, so this one returns false before touching any
    // contract. The mark belongs to 2021 alone and leaves 2022 open.
    EXPECT_FALSE(advanceContracts(c.folder, c.lists, 2021));
    check();
    EXPECT_FALSE(contractsRolledOver(c.folder, 2022));
}

TEST(ContractDemandsFromTheCareer, GamesOfLastSeasonAndThisSeason) {
    // Overall 8.5 with four years left: with base year 2020 his end year
    // 2024 asks the base salary, 250,000, before the games shares.
    ResignCareer r;
    const ContractPlayer star{.name = "Sam Star",
                              .team = "Blues",
                              .contract = 4,
                              .overall = 8.5f,
                              .potential = 60,
                              .dob = oleFromYmd(2000, 1, 1)};
    r.career.add(star);
    // The twin differs only in having no games on record, so the gap between the two demands is
    // the effect of the games share.
    ContractPlayer noRow = star;
    noRow.name = "No Row";
    r.career.add(noRow);
    r.career.stats().exec("INSERT INTO AllPlayerStats (Name, Games) VALUES ('Sam Star', 5)");
    LastSeasonGames last;
    last.set("Sam Star", 10);

    struct Case {
        SeasonPhase phase;
        // When the season year equals the start year, last season is measured against 22 games and
        // not the 18 passed in. During the season the games are set against the rounds so far, but
        // in the finals against the 18, not against round 25.
        int seasonYear, startYear, round;
        std::int32_t star, noRow;
    } cases[] = {
        {SeasonPhase::Break, 2021, 2021, 1, 240000, 250000},    // first season: 10 of 22
        {SeasonPhase::Break, 2021, 2020, 1, 245000, 250000},    // 10 of the season's 18
        {SeasonPhase::Pre, 2020, 2020, 1, 250000, 250000},      // no last season at all
        {SeasonPhase::Season, 2020, 2020, 10, 229000, 250000},  // 5 of 10 rounds; no row, no change
        {SeasonPhase::Finals, 2020, 2020, 25, 221000, 250000},  // 5 of the season's 18
    };
    for (const Case& c : cases) {
        Database db = r.career.stats();
        // Last season's games are handed over in the break alone; the other phases get an empty
        // set and go by this season's row.
        const auto demands =
            getContractInfo(db, r.career.lists, "Blues", {c.phase, c.seasonYear, c.startYear, 18, c.round},
                            c.phase == SeasonPhase::Break ? last : LastSeasonGames{});
        ASSERT_EQ(demands.size(), 2u);
        // The demands come back in name order, not in the order the players were added.
        EXPECT_EQ(demands[0].playerName, "No Row");
        EXPECT_EQ(demands[0].askingSalary[4], c.noRow) << static_cast<int>(c.phase);
        EXPECT_EQ(demands[1].askingSalary[4], c.star) << static_cast<int>(c.phase) << " " << c.startYear;
    }
}
