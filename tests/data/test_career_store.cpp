#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "data/CareerStore.h"
#include "data/PlayerFixtures.h"
#include "data/db/Database.h"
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

    static void read(const fs::path& file) {
        Database db(file);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Players").toInt(), 1) << file;
    }
};

// A career's connections kept between its steps stay kept whatever an
// editor, or a second career, opens meanwhile on the same thread: more files
// than one store keeps, and the career's own file.
TEST_F(Stores, AnotherStoreNeitherTakesNorPushesOutACareersConnections) {
    const fs::path season = database("season");
    constexpr int kOthers = 20;  // more than a store keeps parked
    for (int i = 0; i < kOthers; ++i) database("other" + std::to_string(i));

    CareerStore career;
    CareerStore editor;
    const DatabaseReuse careerKeeps(career);
    {
        const CareerStore::Use use(career);
        read(season);
    }
    ASSERT_EQ(test::descriptorsOpenOn(season), 1) << "kept by the career";

    {
        // The editor keeping nothing: it opens the file afresh and closes it.
        const CareerStore::Use use(editor);
        {
            Database db(season);
            EXPECT_EQ(test::descriptorsOpenOn(season), 2);
        }
        EXPECT_EQ(test::descriptorsOpenOn(season), 1);
        // The editor keeping its own: many files, the career's among them.
        const DatabaseReuse editorKeeps(editor);
        for (int i = 0; i < kOthers; ++i) read(dir.path() / ("other" + std::to_string(i) + ".mdb"));
        read(season);
        EXPECT_EQ(test::descriptorsOpenOn(season), 2);
        EXPECT_EQ(test::descriptorsOpenOn(dir.path() / ("other" + std::to_string(kOthers - 1) + ".mdb")), 1);
    }
    // The editor's closed with its scope; the career's is still there.
    EXPECT_EQ(test::descriptorsOpenOn(season), 1);
    EXPECT_EQ(test::descriptorsOpenOn(dir.path() / ("other" + std::to_string(kOthers - 1) + ".mdb")), 0);

    const CareerStore::Use use(career);
    Database again(season);
    EXPECT_EQ(test::descriptorsOpenOn(season), 1) << "the kept connection taken back";
}

// Each store keeps the roster lists its own work read: an editor reading
// more lists than a store keeps never sends the career back to its files.
TEST_F(Stores, EachStoreKeepsItsOwnRosterLists) {
    const auto makeList = [&](const fs::path& folder, const std::string& name) {
        fs::create_directories(folder / "Cats");
        TeamListFile list = newTeamList();
        list.players.push_back(test::fullPlayer(name));
        writeTeamList(folder, "Cats", list);
    };
    const fs::path careerRosters = dir.path() / "career";
    makeList(careerRosters, "Adam Smith");
    constexpr int kFolders = 60;  // more than a store keeps
    for (int i = 0; i < kFolders; ++i) makeList(dir.path() / ("list" + std::to_string(i)), "Bob Jones");

    CareerStore career;
    CareerStore editor;
    std::shared_ptr<const TeamListFile> kept;
    {
        const CareerStore::Use use(career);
        kept = readSharedTeamList(careerRosters, "Cats");
    }
    {
        const CareerStore::Use use(editor);
        for (int i = 0; i < kFolders; ++i) (void)readSharedTeamList(dir.path() / ("list" + std::to_string(i)), "Cats");
        EXPECT_NE(readSharedTeamList(careerRosters, "Cats"), kept) << "the editor reads its own copy";
    }
    const CareerStore::Use use(career);
    EXPECT_EQ(readSharedTeamList(careerRosters, "Cats"), kept);
}

// A database that outlives the store it was opened in closes its
// connection: it is handed to no other store, and reads nothing of the
// one that is gone.
TEST_F(Stores, ADatabaseThatOutlivesItsStoreClosesItsConnection) {
    const fs::path season = database("season");
    auto career = std::make_unique<CareerStore>();
    std::optional<Database> outliving;
    {
        const CareerStore::Use use(*career);
        const DatabaseReuse keeps(*career);
        outliving.emplace(season);
    }
    career.reset();
    CareerStore editor;
    const CareerStore::Use use(editor);
    const DatabaseReuse editorKeeps(editor);
    outliving.reset();
    EXPECT_EQ(test::descriptorsOpenOn(season), 0) << "not parked with the editor's";
}

// The thread's own store goes when the thread ends, before what the thread
// made earlier: a database held that long closes safely after it.
thread_local std::optional<Database> heldPastTheStore;

TEST_F(Stores, ADatabaseHeldPastTheThreadsOwnStoreClosesSafely) {
    const fs::path season = database("season");
    std::thread([&] {
        heldPastTheStore.reset();  // made first, so destroyed after the store
        const DatabaseReuse keeps;
        heldPastTheStore.emplace(season);
        read(season);
    }).join();
    EXPECT_EQ(test::descriptorsOpenOn(season), 0);
}

}  // namespace
