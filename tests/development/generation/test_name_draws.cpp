/*
 * Covers the drawing of player names and home towns from the game's text and table files. The
 * tests write small files into a temporary folder, load them with storeNames or storeLocations,
 * and then draw from the loaded tables with scripted or seeded random numbers. Loading refuses
 * tables that no draw could finish on, and the last test runs the same path on the installed game
 * files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "data/Random.h"
#include "development/generation/NameDraws.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"
#include "tables/GameTableError.h"

using namespace quendara;

TEST(NameDraws, NamesComeFromTheMasterListsWithoutBlanks) {
    test::TempDir dir;
    // One line may hold several names parted by a comma, and the blank line at the end must not
    // become a name.
    std::ofstream(dir.path() / "firstnamesMaster.txt") << "Jack\nTom, Sam\n\n";
    std::ofstream(dir.path() / "surnamesMaster.txt") << "Smith\r\nJones\r\n";
    const NameLists names = storeNames(dir.path());
    EXPECT_EQ(names.firstNames, (std::vector<std::string>{"Jack", "Tom", "Sam"}));
    EXPECT_EQ(names.surnames, (std::vector<std::string>{"Smith", "Jones"}));
    // Each draw fits an index of draw x list size, rounded down: 0.99 x 3 gives 2, Sam, and 0.5 x
    // 2 gives 1, Jones.
    Random r = Random::scripted({0.0, 0.99, 0.5});
    EXPECT_EQ(getFirstName(names, r), "Jack");
    EXPECT_EQ(getFirstName(names, r), "Sam");
    EXPECT_EQ(getSurname(names, r), "Jones");
}

TEST(NameDraws, MissingOrEmptyNameListIsAClearError) {
    test::TempDir dir;
    EXPECT_THROW(storeNames(dir.path()), GameTableError);
    std::ofstream(dir.path() / "firstnamesMaster.txt") << "Jack\n";
    // The first names are valid here, so the error can only concern this file, whose line breaks
    // hold no name.
    std::ofstream(dir.path() / "surnamesMaster.txt") << "\n\n";
    try {
        storeNames(dir.path());
        ADD_FAILURE();
    } catch (const GameTableError& e) {
        EXPECT_NE(std::string(e.what()).find("surnamesMaster.txt"), std::string::npos);
    }
}

TEST(NameDraws, LocationDrawKeepsAStateWhenTheDrawIsBelowItsChance) {
    LocationTables t;
    t.states.states = {{"VIC", 50}, {"SA", 0}};
    // The third value ties a town to its state by the state's position, counted from 1: Geelong
    // and Ballarat belong to VIC, Adelaide to SA.
    t.towns.towns = {{"Geelong", 100, "1"}, {"Adelaide", 100, "2"}, {"Ballarat", 1, "1"}};
    // State: position 2 (chance 0) refused, position 1 with r = 50 refused
    // (not below 50), then r = 49 kept. Town: Ballarat with r = 1 refused,
    // then Geelong with r = 0 kept.
    Random r = Random::scripted({0.99, 0.0, 0.0, 50.5 / 101, 0.0, 49.5 / 101, 0.99, 1.5 / 101, 0.0, 0.0});
    EXPECT_EQ(getLocation(t, r), "VIC|Geelong");
    // Five tries of two draws each, a position and a chance, use up all ten numbers; a leftover
    // would mean a try was skipped.
    EXPECT_TRUE(r.scriptEmpty());
}

TEST(NameDraws, StoreLocationsRefusesTablesWhoseDrawCouldNotEnd) {
    test::TempDir dir;
    EXPECT_THROW(storeLocations(dir.path()), GameTableError);
    writeStateFile(dir.path() / "states.dat", {{{"VIC", 50}, {"SA", 10}}});
    // SA can be drawn with chance 10, but its one town has chance 0, so the town draw would never
    // keep anything.
    writeTownFile(dir.path() / "towns.dat", {{{"Geelong", 10, "1"}, {"Adelaide", 0, "2"}}});
    try {
        storeLocations(dir.path());
        ADD_FAILURE();
    } catch (const GameTableError& e) {
        EXPECT_NE(std::string(e.what()).find("SA"), std::string::npos);
    }
    // Unchecked tables still end with an error rather than looping.
    LocationTables t;
    t.states.states = {{"VIC", 50}};
    // A seeded generator has no script to run out of, so the error has to come from the draw
    // itself.
    Random r(7);
    EXPECT_THROW(getLocation(t, r), GameTableError);
}

TEST(NameDraws, DrawsOnTheShippedFilesEndAndFollowTheChances) {
    test::TempDir dir;
    installGameTableFiles(dir.path());
    const NameLists names = storeNames(dir.path());
    EXPECT_GE(names.firstNames.size(), 200u);
    EXPECT_GE(names.surnames.size(), 200u);
    EXPECT_GT(names.firstNames.size() * names.surnames.size(), 50'000u);
    EXPECT_EQ(std::set<std::string>(names.surnames.begin(), names.surnames.end()).size(), names.surnames.size());

    const LocationTables t = storeLocations(dir.path());
    Random r(2026);
    std::map<std::string, int> byState;
    for (int i = 0; i < 2000; ++i) {
        const std::string loc = getLocation(t, r);
        const auto bar = loc.find('|');
        // Must stop the test: with no bar found, bar + 1 wraps round to 0 and the next check would
        // pass for any text that isn't empty.
        ASSERT_NE(bar, std::string::npos);
        ASSERT_GT(loc.size(), bar + 1);
        ++byState[loc.substr(0, bar)];
    }
    // Most players come from Victoria; every state turns up.
    EXPECT_GT(byState["VIC"], byState["SA"]);
    EXPECT_GT(byState["SA"], byState["Ireland"]);
    EXPECT_EQ(byState.size(), 9u);
}
