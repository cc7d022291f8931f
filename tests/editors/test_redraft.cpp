// The redraft: the new list, the computer's walk of the pool, the run of
// picks and the trim of the veteran and rookie lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "career/start/RosterCheck.h"
#include "data/FileNames.h"
#include "data/Random.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "data/files/Staging.h"
#include "data/schema/CareerSchemas.h"
#include "editors/roster/Redraft.h"
#include "editors/roster/RosterImport.h"
#include "support/Draws.h"
#include "support/TempDir.h"
#include "test_roster_fixture.h"

namespace fs = std::filesystem;
using namespace quendara;

namespace {

// One player of a source list, with defaults that suit a plain player, so a test gives only the
// values it is about. The tests fill it by position, as in {"Vet A0", 60, "v"}: a new field
// belongs at the end, because moving one would put values into the wrong columns.
struct Player {
    std::string name;
    int overall = 60;
    std::string lineupType = "n";
    std::string position = "Center";
    int keyPos = 0;
    std::string dob = "1998-03-14";
};

// Works on a real lists folder in a temporary directory. makeSource writes the source list, a
// Redraft makes the new list from it, and the helpers reopen the new list's database, so the tests
// see what was stored as well as what the draft object reports.
class RedraftTest : public ::testing::Test {
protected:
    fs::path lists() const { return dir.path() / "lists"; }

    // lists/<list>/seasonStats.mdb holding the players, all of club "Cats".
    void makeSource(const std::vector<Player>& players, const std::string& list = "source") {
        fs::create_directories(lists() / list);
        Database db(lists() / list / "seasonStats.mdb", OpenMode::Create);
        schema::createRosterListDb(db);
        Transaction t = db.transaction();
        for (const Player& p : players) {
            // The columns set below are all in the fixture row already, so setColumn replaces
            // their values in place and no column is named twice in the INSERT.
            test::FixtureRow row = test::fixtureRow("Cats", p.name, 1);
            test::setColumn(row, "overall", p.overall);
            test::setColumn(row, "lineupType", p.lineupType);
            test::setColumn(row, "preferred pos", p.position);
            test::setColumn(row, "key pos", p.keyPos);
            test::setColumn(row, "DOB", p.dob);
            test::insertRatings(db, row);
            test::insertPlim(db, p.name, 10);
        }
        t.commit();
    }

    static std::vector<Player> numbered(int n) {
        // Ratings run from 50 to 94 and then start over: Player 44 has 94, Player 45 has 50 again.
        // A list of 45 or more thus has players in each band of poolTakeLimit.
        std::vector<Player> players;
        for (int i = 0; i < n; ++i) players.push_back({"Player " + std::to_string(i), 50 + i % 45});
        return players;
    }

    RedraftSettings settings(const std::string& name = "redraft_01",
                             std::optional<std::string> managed = std::nullopt) const {
        // The last value is the first year, which the ages depend on. With no managed club,
        // runComputer has no user's pick to stop at.
        return {name, "source", managed, 2020};
    }

    // Each club's players in the new list.
    std::map<std::string, int> clubCounts(const Redraft& draft) const {
        // Reads through a connection of its own, so picks that are not committed do not show. A
        // club without players has no group and so no key: at() throws for it, and comparing whole
        // maps proves that no other club holds anyone.
        Database db(draft.databaseFile(), OpenMode::ReadOnly);
        std::map<std::string, int> counts;
        RecordSet rs = db.query("SELECT team, COUNT(*) FROM Ratings GROUP BY team");
        for (; !rs.eof(); rs.moveNext()) counts[rs.value(0).toText()] = rs.value(1).toInt();
        return counts;
    }

    std::string lineupOf(const Redraft& draft, const std::string& name) const {
        Database db(draft.databaseFile(), OpenMode::ReadOnly);
        return db.scalar("SELECT lineupType FROM Ratings WHERE Name = ?", {name}).toText();
    }

    test::TempDir dir;
    // The fixed seed gives the same draft order and the same computer picks in each run.
    Random random{7};
};

TEST_F(RedraftTest, TheNewListHoldsEveryPlayerInThePoolAndTheLeaguesEighteenClubsInADrawnOrder) {
    makeSource(numbered(30));
    const Redraft draft(lists(), settings(), random);

    // The players lose their source club: all 30 start under "Extras", the team value that marks
    // the pool.
    EXPECT_EQ(clubCounts(draft), (std::map<std::string, int>{{"Extras", 30}}));
    EXPECT_EQ(draft.databaseFile(), lists() / "redraft_01" / "seasonStats.mdb");
    EXPECT_EQ(draft.poolSize(), 30u);
    // The order is random, so only its sorted copy can be compared with the league's clubs. The
    // pick text further down needs the order as drawn.
    std::vector<std::string> order = draft.draftOrder();
    std::sort(order.begin(), order.end());
    std::vector<std::string> clubs = leagueClubs();
    std::sort(clubs.begin(), clubs.end());
    EXPECT_EQ(order, clubs) << "Giants and Suns draft too";
    EXPECT_EQ(draft.pickText(), "Round 1, Pick 1: " + draft.draftOrder()[0]);
    // The source list keeps its clubs; nothing is left staged beside the new list.
    Database source(lists() / "source" / "seasonStats.mdb", OpenMode::ReadOnly);
    EXPECT_EQ(source.scalar("SELECT COUNT(*) FROM Ratings WHERE team = 'Cats'").toInt(), 30);
    for (const auto& entry : fs::directory_iterator(lists()))
        EXPECT_FALSE(isStagingName(entry.path().filename().string()));
}

TEST_F(RedraftTest, ANameThatCannotBeUsedOrIsTakenIsRefusedAndTheTakenListKeepsItsPlayers) {
    makeSource(numbered(5));
    makeSource({{"Kept Player"}}, "Taken");
    // An empty name, a path separator, the parent folder, a taken name in either case, and last a
    // good name whose source does not exist. That last one fails for its source, so it also shows
    // that no folder is made before the source is known to be there.
    const struct {
        std::string name;
        std::string source;
    } cases[] = {{"", "source"},      {"a/b", "source"},   {"..", "source"},
                 {"taken", "source"}, {"Taken", "source"}, {"fresh", "missing"}};
    for (const auto& c : cases) {
        EXPECT_THROW(Redraft(lists(), {c.name, c.source, std::nullopt, 2020}, random), GameError) << c.name;
    }
    Database taken(lists() / "Taken" / "seasonStats.mdb", OpenMode::ReadOnly);
    EXPECT_EQ(taken.scalar("SELECT team FROM Ratings").toText(), "Cats");
    EXPECT_FALSE(fs::exists(lists() / "fresh"));
    // Just "source" and "Taken" remain, so no refusal left a half-made or staged folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(lists()), fs::directory_iterator()), 2);
}

TEST_F(RedraftTest, TheComputersWalkTakesByItsDrawsAndIsBounded) {
    using test::pick;
    // Best first. A player is taken when the draw from 1 to 12 is below his poolTakeLimit: 5 for
    // the 95, 4 for the 85, 2 for the 60. In the third case 5, 4 and 2 each equal the limit and
    // pass the player by, the walk returns to the top, and 1 is below 5, so index 0 is taken.
    const std::vector<PoolPlayer> pool = {{1, "Star", 95}, {2, "Good", 85}, {3, "Plain", 60}};
    const struct {
        std::initializer_list<double> draws;
        int maxDraws;
        std::size_t taken;
    } cases[] = {
        {{pick(4, 12)}, 10, 0},                                         // above 90: 1 to 4 in 12
        {{pick(5, 12), pick(3, 12)}, 10, 1},                            // 5 passes the star; 81-90: 1 to 3
        {{pick(5, 12), pick(4, 12), pick(2, 12), pick(1, 12)}, 10, 0},  // round again to the top
        {{pick(12, 12), pick(12, 12), pick(1, 12)}, 10, 2},             // up to 70: 1 only
        {{pick(12, 12), pick(12, 12), pick(12, 12)}, 3, 0},             // out of draws: the best left
    };
    for (const auto& c : cases) {
        Random scripted = Random::scripted(c.draws);
        EXPECT_EQ(walkPool(pool, scripted, c.maxDraws), c.taken);
        // An empty script shows that the walk used each draw it was given, one for each player it
        // looked at.
        EXPECT_TRUE(scripted.scriptEmpty());
    }
    // Both sides of each step are checked. The limit itself does not take: 91 has limit 5, so
    // draws 1 to 4 take him.
    const std::pair<int, int> limits[] = {{70, 2}, {71, 3}, {80, 3}, {81, 4}, {90, 4}, {91, 5}};
    for (const auto& [overall, limit] : limits) EXPECT_EQ(poolTakeLimit(overall), limit) << overall;
}

TEST_F(RedraftTest, WithNoManagedClubTheComputerRunsTheWholeDraft) {
    // 18 clubs with 44 picks each make 792, so 800 players leave 8 over and the draft ends by its
    // last round, not for want of players.
    makeSource(numbered(800));
    Redraft draft(lists(), settings(), random);
    const PickResult result = draft.runComputer(random, true);

    EXPECT_EQ(result.picked.size(), 792u);
    EXPECT_TRUE(result.draftEnded);
    EXPECT_FALSE(result.poolEmpty);
    EXPECT_TRUE(draft.finished());
    // The round has already moved past the last one: 792 / 18 + 1 = 45.
    EXPECT_EQ(draft.round(), 45);
    EXPECT_EQ(draft.pickText(), "DRAFT COMPLETE");
    const auto counts = clubCounts(draft);
    EXPECT_EQ(counts.at("Extras"), 8);
    for (const std::string& club : leagueClubs()) EXPECT_EQ(counts.at(club), 44) << club;
    // Nothing more once it has ended.
    EXPECT_TRUE(draft.runComputer(random, true).picked.empty());
    EXPECT_FALSE(draft.pickPlayer("Player 0").has_value());
    // draftEnded belongs to the call that ends the draft; a forfeit made afterwards reports false.
    EXPECT_FALSE(draft.forfeitPick().draftEnded);
}

TEST_F(RedraftTest, APoolOf100EndsAtTheNextComputerPickAfterThe100th) {
    makeSource(numbered(100));
    Redraft draft(lists(), settings(), random);
    // With false, runComputer makes one pick a call. With true it goes on until the user's club is
    // on the clock or the draft ends.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(draft.runComputer(random, false).picked.size(), 1u);
    EXPECT_EQ(draft.picksMade(), 100);
    // 100 picks are five full rounds of 18 and ten more, so the next is pick 11 of round 6, index
    // 10 of the order. An even round runs in the same direction as an odd one.
    EXPECT_EQ(draft.pickText(), "Round 6, Pick 11: " + draft.draftOrder()[10]);
    EXPECT_FALSE(draft.finished());

    // Taking the last player does not end the draft. The next computer pick finds the pool empty,
    // takes no one and ends it.
    const PickResult last = draft.runComputer(random, false);
    EXPECT_TRUE(last.picked.empty());
    EXPECT_TRUE(last.poolEmpty);
    EXPECT_TRUE(last.draftEnded);
    EXPECT_EQ(draft.pickText(), "DRAFT COMPLETE");
}

TEST_F(RedraftTest, TheUsersClubPicksOnlyFromThePoolAndAForfeitCountsAsAPick) {
    makeSource(numbered(40));
    Redraft draft(lists(), settings("mine", "Swans"), random);
    // Stops at the first Swans pick, which may come before any computer pick if Swans were drawn
    // first.
    draft.runComputer(random, true);
    ASSERT_TRUE(draft.userOnClock());
    ASSERT_EQ(draft.clubOnClock(), "Swans");
    const int before = draft.picksMade();

    EXPECT_FALSE(draft.pickPlayer("Nobody").has_value()) << "no such player: the pick stays on the clock";
    EXPECT_EQ(draft.picksMade(), before);
    // The name matches in any case, and the result carries the stored spelling. Player 3 must
    // still be in the pool here: at 53 he is near the bottom of ratings from 50 to 89, and the
    // seed fixes the draws before him.
    const auto taken = draft.pickPlayer("player 3");
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->picked, std::vector<std::string>{"Player 3"});
    EXPECT_EQ(draft.teamList("Swans").front().name, "Player 3");
    EXPECT_FALSE(draft.pickPlayer("Player 3").has_value()) << "he has left the pool";

    // 40 players are enough for this: at most 17 picks before Swans, their own, and 17 more until
    // they are up again make 35, so the pool cannot run dry first.
    const std::size_t pool = draft.poolSize();
    draft.runComputer(random, true);
    ASSERT_EQ(draft.clubOnClock(), "Swans");
    const int again = draft.picksMade();
    draft.forfeitPick();
    EXPECT_EQ(draft.picksMade(), again + 1);
    EXPECT_EQ(draft.poolSize(), pool - 17) << "17 computer picks, none by the forfeit";
}

TEST_F(RedraftTest, ARunOfComputerPicksIsOneTransaction) {
    makeSource(numbered(60));
    Redraft draft(lists(), settings(), random);
    {
        // The fourth pick of the run fails.
        Database db(draft.databaseFile());
        // The triggers are added after the draft is built, so its own filling of the pool is not
        // counted. n counts the changes of team; with three counted, the fourth is stopped. ABORT
        // undoes only the failing statement, so the first three picks go back only if the whole
        // run shares one transaction.
        db.execScript(
            "CREATE TABLE n (c INTEGER); INSERT INTO n VALUES (0);"
            "CREATE TRIGGER stop BEFORE UPDATE OF team ON Ratings WHEN (SELECT c FROM n) >= 3 "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
            "CREATE TRIGGER count AFTER UPDATE OF team ON Ratings BEGIN UPDATE n SET c = c + 1; END;");
    }
    EXPECT_THROW(draft.runComputer(random, true), DatabaseError);
    // The draft object must step back too: had it kept the three picks, its pool and clock would
    // no longer match the database.
    EXPECT_EQ(draft.picksMade(), 0);
    EXPECT_EQ(draft.poolSize(), 60u);
    EXPECT_EQ(clubCounts(draft), (std::map<std::string, int>{{"Extras", 60}}));
}

TEST_F(RedraftTest, TheEndTrimsEachClubsVeteransAndRookies) {
    // Club A: 5 veterans. Club B: 2 veterans and 7 rookies.
    std::vector<Player> a, b;
    for (int i = 0; i < 5; ++i) a.push_back({"Vet A" + std::to_string(i), 60 + i, "v"});
    for (int i = 0; i < 2; ++i) b.push_back({"Vet B" + std::to_string(i), 70 + i, "v"});
    for (int i = 0; i < 7; ++i) b.push_back({"Rookie B" + std::to_string(i), 40 + i, "r"});
    std::vector<Player> all = a;
    all.insert(all.end(), b.begin(), b.end());
    makeSource(all);
    Redraft draft(lists(), settings(), random);
    const std::string clubA = draft.draftOrder()[0];
    const std::string clubB = draft.draftOrder()[1];
    std::size_t nextA = 0, nextB = 0;
    // One club picks from its own list and the rest forfeit, so no other club takes a player and
    // each of the two gets exactly the players meant for it. Club B needs nine rounds; its last
    // pick empties the pool.
    while (nextA < a.size() || nextB < b.size()) {
        if (draft.clubOnClock() == clubA && nextA < a.size())
            draft.pickPlayer(a[nextA++].name);
        else if (draft.clubOnClock() == clubB && nextB < b.size())
            draft.pickPlayer(b[nextB++].name);
        else
            draft.forfeitPick();
    }
    // The pool is already empty, so this call picks no one; it ends the draft, and with that the
    // trim runs.
    const PickResult end = draft.runComputer(random, true);
    ASSERT_TRUE(end.poolEmpty);

    // Of club A's veterans rated 60 to 64, the two best, 63 and 64, keep "v" and the others become
    // "n". Club B has just two, so both stay.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lineupOf(draft, a[i].name), i >= 3 ? "v" : "n") << a[i].name;
    EXPECT_EQ(lineupOf(draft, "Vet B0"), "v");
    EXPECT_EQ(lineupOf(draft, "Vet B1"), "v");
    // Overall 40..46: the three best rookies leave the rookie list.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(lineupOf(draft, "Rookie B" + std::to_string(i)), i >= 4 ? "n" : "r") << i;
    }
}

TEST_F(RedraftTest, TheAvailablePlayersFilterThePoolAndTakeAgesOnTheFifteenthOfFebruaryOfTheFirstYear) {
    makeSource({{"Key Fwd", 80, "n", "Forward Fifty", -1, "2000-02-15"},
                {"Small Fwd", 70, "n", "Forward Fifty", 0, "2000-09-01"},
                {"Mid", 75, "n", "Center", 0, "1990-02-16"}});
    Redraft draft(lists(), {"ages", "source", std::nullopt, 2021}, random);

    const auto all = draft.available(0);
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 3u);
    EXPECT_EQ((*all)[0].name, "Key Fwd");
    EXPECT_EQ((*all)[0].position, "FF");
    EXPECT_EQ((*all)[0].keyPos, "Yes");
    EXPECT_EQ((*all)[0].age, "21");
    EXPECT_EQ((*all)[1].name, "Mid");
    EXPECT_EQ((*all)[1].age, "31");
    EXPECT_EQ((*all)[2].age, "20");

    // An empty result and no result differ: 10 is a known filter that matches no one here, while
    // 7, 14 and 21 further down are no filters and give nullopt. 8 and 15 split the Forward Fifty
    // players by key position.
    const std::pair<int, std::vector<std::string>> filters[] = {
        {1, {"Key Fwd", "Small Fwd"}}, {3, {"Mid"}}, {8, {"Key Fwd"}}, {15, {"Small Fwd"}}, {10, {}}};
    for (const auto& [show, names] : filters) {
        const auto rows = draft.available(show);
        ASSERT_TRUE(rows.has_value()) << show;
        std::vector<std::string> got;
        for (const AvailableRow& r : *rows) got.push_back(r.name);
        EXPECT_EQ(got, names) << show;
    }
    EXPECT_FALSE(draft.available(7).has_value());
    EXPECT_FALSE(draft.available(14).has_value());
    EXPECT_FALSE(draft.available(21).has_value());
}

TEST_F(RedraftTest, TheImportedResultPassesTheRosterCheck) {
    // Three players for each of the 18 clubs: with no forfeits the pool empties after three full
    // rounds, so the import finds players for every club and none left in "Extras".
    makeSource(numbered(18 * 3));
    Redraft draft(lists(), settings("league"), random);
    const PickResult end = draft.runComputer(random, true);
    ASSERT_TRUE(end.poolEmpty);
    NullWait wait;
    RosterJobObserver observer;
    importRosterSlot(lists(), "league", wait, observer);
    const RosterCheck check = checkRoster(lists() / "league");
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(check.folders.size(), 18u);
}

}  // namespace
