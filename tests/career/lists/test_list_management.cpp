/*
 * Tests how players are sorted into a club's current, veteran, rookie and injury lists, and how
 * they move between them. The list a player is registered on in Ratings and his place in the
 * roster record together give his list, and fillLists gathers these into the lists and counts that
 * the moves take as input. Moves by the user answer with a text and a changed flag. The last tests
 * cover the veterans the computer nominates, for one club and then for the league as a job done
 * once in a week.
 */
#include <gtest/gtest.h>

#include "career/ListFixtures.h"
#include "career/lists/ListManagement.h"

using namespace quendara;
using namespace quendara::test;

namespace {

TEST(ListManagement, PlaceByRegisteredListAndRosterPlace) {
    struct Case {
        const char* ratings;
        const char* roster;
        ListPlace place;
    };
    // An injury place wins over a normal or veteran registration, while between those two the
    // registration decides: n/v is current and v/n is veteran. A rookie counts as current just
    // with the place "pr"; the same place for a normal player gives no list.
    const Case cases[] = {
        {"n", "n", ListPlace::Current}, {"n", "v", ListPlace::Current},  {"n", "r", ListPlace::Current},
        {"n", "in", ListPlace::Injury}, {"n", "iv", ListPlace::Injury},  {"v", "v", ListPlace::Veteran},
        {"v", "n", ListPlace::Veteran}, {"v", "iv", ListPlace::Injury},  {"v", "in", ListPlace::Injury},
        {"r", "r", ListPlace::Rookie},  {"r", "pr", ListPlace::Current}, {"r", "n", ListPlace::None},
        {"n", "pr", ListPlace::None},   {"cr", "r", ListPlace::None},    {"ret", "n", ListPlace::None},
    };
    for (const Case& c : cases) EXPECT_EQ(listPlace(c.ratings, c.roster), c.place) << c.ratings << "/" << c.roster;
}

TEST(ListManagement, ListsAndCountsOfAClub) {
    ListCareer c;
    c.add({.name = "A Normal"});
    c.add({.name = "B Hurt", .rosterType = "in"});
    c.add({.name = "C Veteran", .ratingsType = "v"});
    c.add({.name = "D Rookie", .ratingsType = "r"});
    c.add({.name = "E Promoted", .ratingsType = "r", .rosterType = "pr"});
    c.add({.name = "F Retired", .ratingsType = "ret"});
    c.add({.name = "G Cut", .ratingsType = "cr", .rosterType = "r"});
    c.add({.name = "H Elsewhere", .inRoster = false});
    const ClubLists l = fillLists(c.state, "Cats");
    // Veterans are shown among the current names but counted apart: three names here, yet
    // currentCount is 2 and veteranCount 1. The total is 2 + 1 + 1 + 1 = 5, without the retired,
    // the cut and the one missing from the roster.
    EXPECT_EQ(l.current, (std::vector<std::string>{"A Normal", "C Veteran", "E Promoted"}));
    EXPECT_EQ(l.injured, std::vector<std::string>{"B Hurt"});
    EXPECT_EQ(l.rookies, std::vector<std::string>{"D Rookie"});
    EXPECT_EQ(l.currentCount, 2);
    EXPECT_EQ(l.veteranCount, 1);
    EXPECT_EQ(l.rookieCount, 1);
    EXPECT_EQ(l.injuryCount, 1);
    EXPECT_EQ(l.total(), 5);
}

// 36 on the current list and two veterans: 38 players, but veterans do not
// count toward the 38.
class FullList : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<ListPlayer> players;
        for (int i = 0; i < 36; ++i) players.push_back({.name = "Cat " + std::to_string(100 + i)});
        players.push_back({.name = "Vet One", .ratingsType = "v"});
        players.push_back({.name = "Vet Two", .ratingsType = "v"});
        players.push_back({.name = "Rook One", .ratingsType = "r"});
        players.push_back({.name = "Rook Two", .ratingsType = "r"});
        // Old Hand makes 37 on the current list, one short of the limit, and his debut and age let
        // him be nominated as a veteran.
        players.push_back({.name = "Old Hand", .debut = 2010, .dob = oleFromYmd(1990, 1, 1)});
        players.push_back({.name = "Sore Back", .rosterType = "in"});
        players.push_back({.name = "Swan", .team = "Swans"});
        c.addAll(players);
    }
    // The moves judge by the counts they are handed, so the lists are filled anew for each call;
    // kept ones would still show the counts from before the last move.
    ClubLists lists(const std::string& club = "Cats") { return fillLists(c.state, club); }
    ListCareer c;
};

TEST_F(FullList, TheLimitsOf38AndTwoVeterans) {
    // The promotion takes the current count from 37 to 38, which is still allowed; the next one is
    // refused at 38.
    ListReply r = promoteRookie(c.state, lists(), "Rook One");  // 37 current with Old Hand
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.text, "Rookie promoted...");
    EXPECT_EQ(c.roster("Cats", "Rook One").lineupType, "pr");
    EXPECT_EQ(lists().currentCount, 38);

    r = promoteRookie(c.state, lists(), "Rook Two");
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.kind, ListReply::Kind::Warning);
    EXPECT_EQ(r.text, "Already 38 Players on the current list");
    r = addToCurrentList(c.state, lists(), "Sore Back");
    EXPECT_EQ(r.text, "Already 38 Players on the current list. You must demote a rookie first.");

    r = makeVeteran(c.state, lists(), "Old Hand");
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.text, "Already 2 Veterans on the list. You must remove Veteran status first.");
    // Two veterans are still listed here, so this answer shows that the empty name is checked
    // before the limit.
    EXPECT_EQ(makeVeteran(c.state, lists(), "").text, "No player selected");

    // Removing one makes room; the nomination writes Ratings and the roster.
    EXPECT_EQ(removeVeteran(c.state, lists(), "Vet Two").text, "Veteran status removed...");
    EXPECT_EQ(c.ratingsType("Vet Two"), "n");
    EXPECT_EQ(c.roster("Cats", "Vet Two").lineupType, "n");
    // Old Hand leaves the count of 38 as he becomes a veteran, just as Vet Two joined it on losing
    // the status.
    r = makeVeteran(c.state, lists(), "Old Hand");
    EXPECT_EQ(r.text, "Veteran nominated...");
    EXPECT_EQ(c.ratingsType("Old Hand"), "v");
    EXPECT_EQ(c.roster("Cats", "Old Hand").lineupType, "v");
}

TEST_F(FullList, InjuryListMovesKeepTheirWeeks) {
    const ListReply in = addToInjuryList(c.state, lists(), "Vet One");
    EXPECT_TRUE(in.changed);
    PlayerRecord p = c.roster("Cats", "Vet One");
    // The roster place "iv" keeps the fact that he is a veteran, which lets him return to "v"
    // later. The flag is stored as -1 for true.
    EXPECT_EQ(p.lineupType, "iv");
    EXPECT_EQ(p.onInjuredList, -1);
    EXPECT_EQ(p.injuredListWeeks, 8);
    EXPECT_EQ(c.ratingsType("Vet One"), "v");  // only the roster record moves
    EXPECT_EQ(lists().injuryCount, 2);
    EXPECT_EQ(addToInjuryList(c.state, lists(), "Rook One").text, "Cannot add this player to the Injury List");

    // Eight weeks to go: he stays; at 0 he comes back.
    EXPECT_FALSE(addToCurrentList(c.state, lists(), "Vet One").changed);
    p.injuredListWeeks = 0;
    // The refused move changed nothing, so writing back the record read earlier alters just the
    // weeks.
    writeListPlayer(nullptr, c.career.lists, "Cats", "Vet One", p);
    EXPECT_EQ(addToCurrentList(c.state, lists(), "Vet One").text, "Player added to current list...");
    EXPECT_EQ(c.roster("Cats", "Vet One").lineupType, "v");
    EXPECT_EQ(c.roster("Cats", "Vet One").onInjuredList, 0);

    EXPECT_EQ(addToRookieList(c.state, lists(), "Cat 100").text,
              "Can only add to Rookie List if the player is a Promoted Rookie");
}

TEST_F(FullList, AnotherClubsListsAreShownButNotChanged) {
    const ClubLists swans = lists("Swans");
    EXPECT_EQ(swans.current, std::vector<std::string>{"Swan"});
    // The braced list makes all six calls before the first reply is checked. Swan is neither a
    // veteran nor a rookie, yet each reply is about control, so that check comes first.
    for (const ListReply& r : {makeVeteran(c.state, swans, "Swan"), removeVeteran(c.state, swans, "Swan"),
                               addToRookieList(c.state, swans, "Swan"), addToInjuryList(c.state, swans, "Swan"),
                               promoteRookie(c.state, swans, "Swan"), addToCurrentList(c.state, swans, "Swan")}) {
        EXPECT_EQ(r.text, "You are not in control of the selected team");
        EXPECT_FALSE(r.changed);
    }
    EXPECT_EQ(c.roster("Swans", "Swan").lineupType, "n");
}

// Eligible: debut nine seasons back, 30 or older on 1 January.
ListPlayer veteran(const std::string& name, double salary, int contract = 2, int pending = 0) {
    // By default a Swan, so a computer club's player, with a contract that runs past this season
    // and nothing pending. A case then changes just what it is about.
    return {.name = name,
            .team = "Swans",
            .contract = contract,
            .salary = salary,
            .pending = pending,
            .debut = 2012,
            .dob = oleFromYmd(1990, 5, 1)};
}

TEST(ComputerVeterans, NominationsBySalaryAndContract) {
    struct Case {
        const char* what;
        std::vector<ListPlayer> players;
        std::vector<std::string> nominated;
    };
    // The names are compared in order, highest salary first. With two places free, 150,000 is
    // passed over and 170,000 is taken, so the least salary lies between them. A contract of 1
    // rules a player out unless a new one is pending, as for Bb with 2. The last case pays
    // 500,000, so that age or debut is the reason for refusal.
    const Case cases[] = {
        {"150,000 and 180,000 nominate one", {veteran("Aa", 150000), veteran("Bb", 180000)}, {"Bb"}},
        {"a contract ending this season never",
         {veteran("Aa", 300000, 1), veteran("Bb", 170000, 1, 2), veteran("Cc", 200000)},
         {"Cc", "Bb"}},
        {"tied salaries: still at most two",
         {veteran("Aa", 200000), veteran("Bb", 200000), veteran("Cc", 200000)},
         {"Aa", "Bb"}},
        {"the best two only, even when a third earns enough",
         {veteran("Aa", 250000), veteran("Bb", 400000), veteran("Cc", 300000)},
         {"Bb", "Cc"}},
        {"two veterans listed already",
         {{.name = "Vet A", .team = "Swans", .ratingsType = "v"},
          {.name = "Vet B", .team = "Swans", .ratingsType = "v"},
          veteran("Cc", 200000)},
         {}},
        {"too young or debuted late",
         {{.name = "Young", .team = "Swans", .salary = 500000, .debut = 2012, .dob = oleFromYmd(1995, 1, 1)},
          {.name = "Late", .team = "Swans", .salary = 500000, .debut = 2016, .dob = oleFromYmd(1980, 1, 1)}},
         {}},
    };
    for (const Case& k : cases) {
        // A new career for each case, as veterans left from the one before would use up the two
        // places.
        ListCareer c;
        for (const ListPlayer& p : k.players) c.add(p);
        EXPECT_EQ(autoVet(c.state, "Swans"), k.nominated) << k.what;
        for (const std::string& n : k.nominated) {
            EXPECT_EQ(c.ratingsType(n), "v") << k.what;
            EXPECT_EQ(c.roster("Swans", n).lineupType, "v") << k.what;
        }
    }
}

TEST(ComputerVeterans, EveryComputerClubOnceAndTheUsersUnderCrazySim) {
    ListCareer c;
    c.add(veteran("Swan Vet", 200000));
    // Built with the same age, debut and salary as the Swan, so that the club is the one
    // difference between them.
    ListPlayer cat = veteran("Cat Vet", 200000);
    cat.team = "Cats";
    c.add(cat);
    Random random(1);
    WeekContext ctx = c.context(random);
    ai_vetAll(ctx);
    EXPECT_EQ(c.ratingsType("Swan Vet"), "v");
    EXPECT_EQ(c.ratingsType("Cat Vet"), "n");

    // A rerun of the week's job does nothing, even for a changed list.
    c.stats().exec("UPDATE Ratings SET lineupType = 'n' WHERE Name = 'Swan Vet'");
    // The Swan was set back to "n" in Ratings, which would make a second nomination visible.
    ai_vetAll(ctx);
    EXPECT_EQ(c.ratingsType("Swan Vet"), "n");

    c.state.crazySim = true;
    // The job is marked as done by week, so a new week is needed before it can run again and reach
    // the user's club.
    c.state.weekIndex = 2;
    ai_vetAll(ctx);
    EXPECT_EQ(c.ratingsType("Cat Vet"), "v");
    EXPECT_EQ(c.roster("Cats", "Cat Vet").lineupType, "v");
}

}  // namespace
