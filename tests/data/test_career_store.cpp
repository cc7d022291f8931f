#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "data/CareerStore.h"
#include "data/PlayerFixtures.h"
#include "data/db/Database.h"
#include "data/db/KeptConnections.h"
#include "data/records/TeamList.h"
#include "support/OpenFiles.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

class Stores : public ::testing::Test {
protected:
    test::TempDir dir;

    fs::path database(const std::string& name) {
        const fs::path file = dir.path() / (name + ".mdb");
        Database db(file, OpenMode::Create);
        db.execScript("CREATE TABLE Players (Name TEXT); INSERT INTO Players VALUES ('Adam Smith');");
        return file;
    }

    static void read(CareerStore* store, const fs::path& file) {
        Database db(store, file);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Players").toInt(), 1) << file;
    }
};

// A career's connections kept between its steps stay kept whatever an
// editor, or a second career, opens meanwhile: more files than one store
// keeps, and the career's own file.
TEST_F(Stores, AnotherStoreNeitherTakesNorPushesOutACareersConnections) {
    const fs::path season = database("season");
    constexpr int kOthers = 20;  // more than a store keeps parked
    for (int i = 0; i < kOthers; ++i) database("other" + std::to_string(i));
    const fs::path lastOther = dir.path() / ("other" + std::to_string(kOthers - 1) + ".mdb");

    CareerStore career;
    CareerStore editor;
    const DatabaseReuse careerKeeps(career);
    read(&career, season);
    ASSERT_EQ(test::descriptorsOpenOn(season), 1) << "kept by the career";

    {
        // The editor keeping nothing: it opens the file afresh and closes it.
        {
            Database db(&editor, season);
            EXPECT_EQ(test::descriptorsOpenOn(season), 2);
        }
        EXPECT_EQ(test::descriptorsOpenOn(season), 1);
        // Nor does an open handed no store.
        read(nullptr, season);
        EXPECT_EQ(test::descriptorsOpenOn(season), 1);
        // The editor keeping its own: many files, the career's among them.
        const DatabaseReuse editorKeeps(editor);
        for (int i = 0; i < kOthers; ++i) read(&editor, dir.path() / ("other" + std::to_string(i) + ".mdb"));
        read(&editor, season);
        EXPECT_EQ(test::descriptorsOpenOn(season), 2);
        EXPECT_EQ(test::descriptorsOpenOn(lastOther), 1);
    }
    // The editor's closed with its scope; the career's is still there.
    EXPECT_EQ(test::descriptorsOpenOn(season), 1);
    EXPECT_EQ(test::descriptorsOpenOn(lastOther), 0);

    Database again(&career, season);
    EXPECT_EQ(test::descriptorsOpenOn(season), 1) << "the kept connection taken back";
}

// Each store keeps the roster lists its own work read: an editor reading
// more lists than a store keeps never sends the career back to its files,
// and a read handed no store keeps nothing.
TEST_F(Stores, EachStoreKeepsItsOwnRosterLists) {
    const auto makeList = [&](const fs::path& folder, const std::string& name) {
        fs::create_directories(folder / "Cats");
        TeamListFile list = newTeamList();
        list.players.push_back(test::fullPlayer(name));
        writeTeamList(nullptr, folder, "Cats", list);
    };
    const fs::path careerRosters = dir.path() / "career";
    makeList(careerRosters, "Adam Smith");
    constexpr int kFolders = 60;  // more than a store keeps
    for (int i = 0; i < kFolders; ++i) makeList(dir.path() / ("list" + std::to_string(i)), "Bob Jones");

    CareerStore career;
    CareerStore editor;
    const std::shared_ptr<const TeamListFile> kept = readSharedTeamList(&career, careerRosters, "Cats");
    for (int i = 0; i < kFolders; ++i)
        (void)readSharedTeamList(&editor, dir.path() / ("list" + std::to_string(i)), "Cats");
    EXPECT_NE(readSharedTeamList(&editor, careerRosters, "Cats"), kept) << "the editor reads its own copy";
    EXPECT_NE(readSharedTeamList(nullptr, careerRosters, "Cats"), kept) << "no store: read afresh";
    EXPECT_EQ(readSharedTeamList(&career, careerRosters, "Cats"), kept);
}

// A database that outlives the store it was opened in closes its
// connection: it is handed to no other store, and reads nothing of the
// one that is gone.
TEST_F(Stores, ADatabaseThatOutlivesItsStoreClosesItsConnection) {
    const fs::path season = database("season");
    auto career = std::make_unique<CareerStore>();
    std::optional<Database> outliving;
    {
        const DatabaseReuse keeps(*career);
        outliving.emplace(career.get(), season);
    }
    career.reset();
    CareerStore editor;
    const DatabaseReuse editorKeeps(editor);
    outliving.reset();
    EXPECT_EQ(test::descriptorsOpenOn(season), 0) << "not parked with the editor's";
}

// A connection opened without SQLite's mutexes stays on its thread: a store
// keeping connections on one thread neither hands one to another thread nor
// takes one back from it.
TEST_F(Stores, AStoreKeepsConnectionsOnlyOnTheThreadThatKeepsThem) {
    const fs::path season = database("season");
    CareerStore career;
    const DatabaseReuse keeps(career);
    read(&career, season);
    ASSERT_EQ(test::descriptorsOpenOn(season), 1);
    int openOnTheOtherThread = 0;
    std::thread([&] {
        Database db(&career, season);
        openOnTheOtherThread = test::descriptorsOpenOn(season);
    }).join();
    EXPECT_EQ(openOnTheOtherThread, 2) << "opened afresh, not handed the kept one";
    EXPECT_EQ(test::descriptorsOpenOn(season), 1) << "and closed, not kept";
}

// Letting go closes what the store keeps idle (connections and kept
// objects) but leaves one in use alone, and the scope keeps again after;
// another thread cannot make a store let go.
TEST_F(Stores, LettingGoClosesWhatIsKeptIdleAndKeepsAgainAfter) {
    const fs::path season = database("season");
    const fs::path data = database("data");
    CareerStore career;
    const DatabaseReuse keeps(career);
    read(&career, season);
    keepOpen(&career, "object", {data}, std::make_shared<int>(7));
    std::optional<Database> inUse;
    inUse.emplace(&career, data);

    std::thread([&] { letGoOfKept(&career); }).join();
    ASSERT_EQ(test::descriptorsOpenOn(season), 1) << "another thread let nothing go";

    letGoOfKept(&career);
    EXPECT_EQ(test::descriptorsOpenOn(season), 0);
    EXPECT_EQ(takeKept(&career, "object", {data}), nullptr);
    EXPECT_EQ(test::descriptorsOpenOn(data), 1) << "the one in use stays open";
    EXPECT_EQ(inUse->scalar("SELECT count(*) FROM Players").toInt(), 1);

    read(&career, season);
    EXPECT_EQ(test::descriptorsOpenOn(season), 1) << "kept again";
    keepOpen(&career, "object", {data}, std::make_shared<int>(8));
    const auto again = std::static_pointer_cast<int>(takeKept(&career, "object", {data}));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, 8);
    letGoOfKept(nullptr);
}

}  // namespace
