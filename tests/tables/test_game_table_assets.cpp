/*
 * Checks the way from text sources to the binary game tables. Installing parses the sources and
 * writes the files a data folder lacks, the loaders read them back, and the parsers throw
 * GameTableError on broken text. Each test that touches files works in its own TempDir, so no run
 * sees the files of another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "data/files/RecordIO.h"
#include "support/TempDir.h"
#include "tables/GameTableAssets.h"
#include "tables/GameTableError.h"

using namespace quendara;

TEST(GameTableAssets, ShippedSourcesBuildTablesThatPassTheirChecks) {
    test::TempDir dir;
    const auto data = dir.path() / "data";
    // The data folder does not exist yet, so the install has to create it as well as fill it.
    const auto written = installGameTableFiles(data);
    EXPECT_EQ(written.size(), 7u);

    const auto injuries = loadInjuryTable(data);
    EXPECT_GE(injuries.kinds.size(), 30u);
    const auto reports = loadReportTable(data);
    bool melee = false;
    for (const auto& k : reports.kinds) melee = melee || (k.name == "melee involvement" && k.playersInvolved >= 3);
    EXPECT_TRUE(melee);
    const auto scouting = loadScoutingPhrases(data);
    for (const auto& list : scouting.phrases) EXPECT_GE(list.size(), 3u);

    const auto states = readStateFile(data / "states.dat");
    // The states are dereferenced below, so a missing table must end the test here.
    ASSERT_TRUE(states);
    // The roster import's state codes at their positions.
    const std::vector<std::string> codes{"ACT", "NSW", "NT", "QLD", "SA", "VIC", "TAS", "WA", "Ireland"};
    ASSERT_EQ(states->states.size(), codes.size());
    // Order matters as much as content: a town names its state by position, counted from 1, so VIC
    // at index 5 is "6" in the town file. A reordered list would move towns to other states.
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(states->states[i].name, codes[i]);
    // The validators return a problem when there is one, so false means the tables pass.
    EXPECT_FALSE(validateLocations(*states, *readTownFile(data / "towns.dat")));
}

TEST(GameTableAssets, NothingPresentIsOverwritten) {
    test::TempDir dir;
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    const InjuryTable mine{{{10, false, "mine", 0, 3}}};
    writeInjuryFile(data / "injuries.dat", mine);
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the install looks for it.
        std::ofstream(data / "SurnamesMaster.TXT") << "Only\n";  // other letter case counts as present
    }
    const auto written = installGameTableFiles(data);
    EXPECT_EQ(std::count(written.begin(), written.end(), "injuries.dat"), 0);
    EXPECT_EQ(std::count(written.begin(), written.end(), "surnamesMaster.txt"), 0);
    EXPECT_EQ(readInjuryFile(data / "injuries.dat"), mine);
    EXPECT_FALSE(std::filesystem::exists(data / "surnamesMaster.txt"));
    // The first install filled every gap, so a second finds nothing left to write.
    EXPECT_TRUE(installGameTableFiles(data).empty());
}

TEST(GameTableAssets, BrokenSourcesAreRefusedWithTheirLine) {
    struct Case {
        const char* what;
        std::function<void()> parse;
        const char* expected;
    };
    // VIC can be drawn and needs a town; SA has chance 0 and needs none. That is why a town list
    // with only Adelaide is refused with VIC in the message.
    const StateTable states{{{"VIC", 50}, {"SA", 0}}};
    const Case cases[] = {
        {"wrong field count", [] { parseInjuryText("knee | 50 | yes | 1\n", "injuries.txt"); }, "line 1"},
        {"bad number", [] { parseInjuryText("# c\nknee | lots | yes | 1 | 10\n", "injuries.txt"); }, "line 2"},
        {"bad sided", [] { parseInjuryText("knee | 50 | maybe | 1 | 10\n", "injuries.txt"); }, "yes"},
        {"no drawable injury", [] { parseInjuryText("knee | 0 | no | 1 | 10\n", "injuries.txt"); }, "chance"},
        {"empty injury table", [] { parseInjuryText("# nothing\n", "injuries.txt"); }, "at least one"},
        {"only melee", [] { parseReportText("melee involvement | 20 | 0.3 | 4\n", "reports.txt"); }, "at least one"},
        {"negative weeks", [] { parseReportText("striking | 20 | -1 | 2\n", "reports.txt"); }, "negative"},
        {"empty name", [] { parseReportText(" | 20 | 1 | 2\n", "reports.txt"); }, "empty"},
        {"state twice", [] { parseStateText("VIC | 5\nVIC | 6\n", "states.txt"); }, "twice"},
        {"unknown state", [&] { parseTownText("Perth | 10 | WA\n", states, "towns.txt"); }, "WA"},
        {"state without town", [&] { parseTownText("Adelaide | 10 | SA\n", states, "towns.txt"); }, "VIC"},
        {"unknown key", [] { parseScoutingText("pnothing | x\n", "scouting.txt"); }, "pnothing"},
        {"missing list", [] { parseScoutingText("pagility | quick\n", "scouting.txt"); }, "(-)agility"},
    };
    for (const auto& c : cases) {
        try {
            c.parse();
            // Reached only when the parser returns normally; an exception of another type leaves
            // the loop and fails the test.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const GameTableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(GameTableAssets, ABrokenAssetWritesNothingForItsTable) {
    test::TempDir dir;
    const auto assets = dir.path() / "assets";
    std::filesystem::create_directories(assets / "gametables");
    // The only kind has chance 0, so the text reads well line by line and fails only the check of
    // the whole table.
    std::ofstream(assets / "gametables" / "injuries.txt") << "knee | 0 | no | 1 | 10\n";
    const auto data = dir.path() / "data";
    EXPECT_THROW(installGameTableFiles(data, assets), GameTableError);
    // The source has to be parsed and checked before its output file is created, or a refused
    // table would leave a file that later installs count as present.
    EXPECT_FALSE(std::filesystem::exists(data / "injuries.dat"));
}
