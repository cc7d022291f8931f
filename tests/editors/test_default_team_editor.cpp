/*
 * Tests of loading, swapping and saving a club's default team, which is 22 positions and the
 * remaining players as reserves. The fixture writes a default file and a name list for a club, and
 * DefaultTeamEditor builds the team from them. DefaultTeamSwaps then takes a loaded team and
 * changes it by ticks, in memory; the file changes when the result is passed to save. The swap
 * cases are therefore checked against a fresh load, and the save test loads the team again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/FileNames.h"
#include "data/files/RecordIO.h"
#include "editors/roster/RosterEditing.h"
#include "editors/tables/DefaultTeamEditor.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// Players count from 1 but slots and reserves from 0: position 17 starts with Player 18, and
// reserve 0 is Player 23.
std::string name(int i) { return "Player " + std::to_string(i); }

class DefaultTeams : public ::testing::Test {
protected:
    // A club whose name list holds `names` players, the first 22 in the
    // default file.
    void makeClub(const std::string& club, int names) {
        const fs::path folder = dir.path() / club;
        fs::create_directories(folder);
        // Binary mode keeps each line end as written; text mode on Windows would add a second
        // carriage return, and fileText compares exact bytes.
        std::ofstream def(folder / clubDefaultFile(club), std::ios::binary);
        def << club << " Default Team\r\n";
        for (int i = 1; i <= 22; ++i) def << name(i) << "\r\n";
        std::ofstream list(folder / clubTextFile(club), std::ios::binary);
        for (int i = 1; i <= names; ++i) list << name(i) << "\r\n";
    }
    std::string fileText(const std::string& club) {
        const auto bytes = readFileBytes(dir.path() / club / clubDefaultFile(club));
        return std::string(bytes.begin(), bytes.end());
    }
    test::TempDir dir;
};

TEST_F(DefaultTeams, Swaps) {
    makeClub("Cats", 25);  // reserves 23, 24, 25
    DefaultTeamEditor editor(dir.path());
    struct Tick {
        bool position;
        int index;
        bool on;
    };
    // Here positions names just the slots that differ from the loaded team, while reserves is the
    // full expected list in order.
    struct Case {
        const char* what;
        std::vector<Tick> ticks;
        std::vector<std::pair<int, int>> positions;  // slot -> player
        std::vector<int> reserves;
    };
    // A swap takes two ticks, in either order. In the first case reserve 1, Player 24, waits until
    // position 17 is ticked; he takes that slot and Player 18 takes his place among the reserves,
    // giving 23, 18, 25.
    const Case cases[] = {
        {"reserve into the ruck", {{false, 1, true}, {true, 17, true}}, {{17, 24}}, {23, 18, 25}},
        {"position then reserve", {{true, 17, true}, {false, 0, true}}, {{17, 23}}, {18, 24, 25}},
        {"two positions", {{true, 0, true}, {true, 21, true}}, {{0, 22}, {21, 1}}, {23, 24, 25}},
        {"pending reserve replaced", {{false, 0, true}, {false, 2, true}, {true, 5, true}}, {{5, 25}}, {23, 24, 6}},
        {"untick ends the wait", {{true, 3, true}, {true, 3, false}, {false, 0, true}}, {}, {23, 24, 25}},
    };
    for (const Case& c : cases) {
        DefaultTeamSwaps swaps(editor.load("Cats"));
        for (const Tick& t : c.ticks) {
            t.position ? swaps.position(t.index, t.on) : swaps.reserve(t.index, t.on);
        }
        DefaultTeam want = editor.load("Cats");
        for (const auto& [slot, player] : c.positions) want.positions[static_cast<std::size_t>(slot)] = name(player);
        want.reserves.clear();
        for (int r : c.reserves) want.reserves.push_back(name(r));
        EXPECT_EQ(swaps.team(), want) << c.what;
        if (std::string(c.what) == "untick ends the wait") {
            // The last tick left reserve 0 waiting for a partner, so 0 is its index here.
            EXPECT_EQ(swaps.pendingReserve(), 0);
            EXPECT_FALSE(swaps.pendingPosition());
        }
    }
}

TEST_F(DefaultTeams, SavedWholeWithOrWithoutReserves) {
    makeClub("Cats", 22);
    makeClub("Swans", 60);
    DefaultTeamEditor editor(dir.path());
    const DefaultTeam cats = editor.load("Cats");
    EXPECT_TRUE(cats.reserves.empty());
    editor.save(cats);
    std::string want = "Cats Default Team\r\n";
    for (int i = 1; i <= 22; ++i) want += name(i) + "\r\n";
    EXPECT_EQ(fileText("Cats"), want);

    DefaultTeamSwaps swaps(editor.load("Swans"));
    ASSERT_EQ(swaps.team().reserves.size(), 38u);
    swaps.reserve(37, true);
    swaps.position(17, true);
    editor.save(swaps.team());
    const DefaultTeam again = editor.load("Swans");
    EXPECT_EQ(again.positions[17], name(60));
    EXPECT_EQ(again.reserves.size(), 38u);
    // Player 18 has left the 22 but is still in the default file, so save writes the reserves
    // there too.
    EXPECT_NE(fileText("Swans").find(name(18) + "\r\n"), std::string::npos);
}

TEST_F(DefaultTeams, ClubsAndMissingFiles) {
    for (const char* folder : {"coach", "Coach", "extras", "Extras", "COACH", "Cats"}) {
        fs::create_directories(dir.path() / folder);
    }
    // Cats comes before COACH, so the order ignores case; by character codes COACH would be first.
    EXPECT_EQ(DefaultTeamEditor(dir.path()).clubs(), (std::vector<std::string>{"Cats", "COACH"}));
    // The Cats folder exists but is empty, so loading must fail and name the file it needed.
    try {
        DefaultTeamEditor(dir.path()).load("Cats");
        FAIL() << "loaded";
    } catch (const RosterEditError& e) {
        EXPECT_NE(std::string(e.what()).find("Catsdefault.txt"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace quendara
