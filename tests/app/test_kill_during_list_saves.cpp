// A roster list save killed at each of its write moments (SIGKILL, nothing
// cleaned up), followed by the start-up tidy: the list is whole-new or as it
// was, and a save the tidy had to finish is said.
#include <gtest/gtest.h>

#include <map>

#include "app/CrashRecovery.h"
#include "data/GameFolder.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "editors/factory/FactorySaveTarget.h"
#include "editors/roster/RosterImport.h"
#include "editors/test_roster_fixture.h"
#include "support/FactoryFixtures.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace quendara;

namespace {

void expectNoWorkingNames(const fs::path& root, const std::string& when) {
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        EXPECT_FALSE(parseWorkingName(e.path().filename().string())) << when << ": " << e.path();
    }
}

// A list's files with their bytes and its players' overalls: what an
// import changes.
struct ListState {
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::map<std::string, int> overalls;
    bool operator==(const ListState&) const = default;
};

ListState stateOf(const fs::path& list) {
    ListState s;
    for (const auto& e : fs::recursive_directory_iterator(list)) {
        // The database (and a journal SQLite left) is read through SQLite.
        if (e.is_regular_file() && e.path().filename().string().rfind("seasonStats.mdb", 0) != 0) {
            s.files[fs::relative(e.path(), list).generic_string()] = readFileBytes(e.path());
        }
    }
    Database db(list / "seasonStats.mdb", OpenMode::ReadOnly);
    for (RecordSet rs = db.query("SELECT Name, overall FROM Ratings"); !rs.eof(); rs.moveNext()) {
        s.overalls[rs.getText("Name")] = rs.getInt("overall");
    }
    return s;
}

struct AgreeingObserver : RosterJobObserver {
    bool confirmRemoveFolders(const std::vector<std::string>&) override { return true; }
};

void importInto(const fs::path& lists) {
    NullWait wait;
    AgreeingObserver agree;
    importRosterSlot(lists, "mylist", wait, agree);
}

// A list imported once; then a player moved to a new club, every overall
// cleared and a club left with no players: the next import writes every
// club's files anew, makes a club and removes a folder.
void prepareList(const fs::path& root) {
    const fs::path list = root / "lists" / "mylist";
    fs::create_directories(list);
    test::createFixtureDb(list / "seasonStats.mdb");
    {
        Database db(list / "seasonStats.mdb");
        test::insertRatings(db, test::fixtureRow("Crows", "Rory Laird", 2));
    }
    importInto(root / "lists");
    Database db(list / "seasonStats.mdb");
    db.exec("UPDATE Ratings SET team = 'Lions' WHERE Name = 'Tom Hardy'");
    db.exec("UPDATE Ratings SET overall = 0");
    db.exec("DELETE FROM Ratings WHERE team = 'Crows'");
}

struct AfterKill {
    std::vector<std::string> notes;
    ListState state;
};

// The import killed at its `at`-th moment of `kind`, then a start's tidy.
AfterKill killedImport(const std::string& kind, long at, const std::string& when) {
    test::TempDir dir;
    prepareList(dir.path());
    const test::ChildRun run = test::runKilledAt([&] { importInto(dir.path() / "lists"); }, test::killAt(kind, at));
    EXPECT_TRUE(run.killed && !run.failed) << when;
    AfterKill out{recoverGameFolder(GameFolder(dir.path())), stateOf(dir.path() / "lists" / "mylist")};
    EXPECT_TRUE(recoverGameFolder(GameFolder(dir.path())).empty()) << when << ": told twice";
    expectNoWorkingNames(dir.path(), when);
    return out;
}

const std::string kFinished = "The import into the roster list \"mylist\" was cut short; it has now been finished.";

TEST(KillDuringListSaves, AnImportIntoAListIsWholeOrAsBeforeAndAFinishIsSaid) {
    test::TempDir timing;
    prepareList(timing.path());
    const ListState before = stateOf(timing.path() / "lists" / "mylist");
    const long all = test::countMoments([&] { importInto(timing.path() / "lists"); });
    const ListState after = stateOf(timing.path() / "lists" / "mylist");
    ASSERT_NE(before, after);
    ASSERT_TRUE(after.files.count("Lions/Lions_List.qzp"));
    ASSERT_FALSE(after.files.count("Crows/Crows_List.qzp"));
    for (long at = 1; at <= all; ++at) {
        const std::string when = "import killed at moment " + std::to_string(at) + " of " + std::to_string(all);
        const AfterKill now = killedImport("any", at, when);
        EXPECT_TRUE(now.state == before || now.state == after) << when << ": the list is half imported";
        // Only a finish is news, and it leaves the list imported.
        EXPECT_LE(now.notes.size(), 1u) << when;
        for (const std::string& note : now.notes) {
            EXPECT_EQ(note, kFinished) << when;
            EXPECT_EQ(now.state, after) << when;
        }
    }
    // Every rename comes after the commit: each kill there is finished and said.
    test::TempDir again;
    prepareList(again.path());
    const long renames = test::countMoments([&] { importInto(again.path() / "lists"); }, "rename");
    ASSERT_GT(renames, 1);
    for (long at = 1; at <= renames; ++at) {
        const std::string when = "import killed at rename " + std::to_string(at) + " of " + std::to_string(renames);
        const AfterKill now = killedImport("rename", at, when);
        EXPECT_EQ(now.notes, std::vector<std::string>{kFinished}) << when;
        EXPECT_EQ(now.state, after) << when;
    }
}

// The factory's save of a player into a new list: the list appears only
// holding him.
TEST(KillDuringListSaves, ANewListOfTheFactoryAppearsOnlyWithItsPlayer) {
    const auto save = [](test::FactoryFolder& folder) {
        FactoryInputs form;
        folder.factory->applyTemplate(form, "C-F-B", TemplateParts{});
        form.name = "Sam Smith";
        ASSERT_EQ(saveIntoList(*folder.factory, form, "NEW", "newlist"), SaveOutcome::Saved);
    };
    long all = 0;
    {
        test::FactoryFolder timing;
        all = test::countMoments([&] { save(timing); });
    }
    ASSERT_GT(all, 2);
    for (long at = 1; at <= all; ++at) {
        test::FactoryFolder folder;
        const test::ChildRun run = test::runKilledAt([&] { save(folder); }, test::killAt("any", at));
        const std::string when = "save killed at moment " + std::to_string(at) + " of " + std::to_string(all);
        ASSERT_TRUE(run.killed && !run.failed) << when;
        EXPECT_TRUE(recoverGameFolder(GameFolder(folder.dir.path())).empty()) << when;
        if (fs::exists(folder.lists / "newlist")) {
            Database db(folder.factory->slotDb("newlist"), OpenMode::ReadOnly);
            EXPECT_EQ(db.scalar("SELECT ifnull(group_concat(Name), '') FROM Ratings").toText(), "Sam Smith") << when;
            EXPECT_EQ(db.scalar("SELECT ifnull(group_concat(Name), '') FROM Plim").toText(), "Sam Smith") << when;
        }
        EXPECT_EQ(folder.factory->rosterSlots().size(), fs::exists(folder.lists / "newlist") ? 2u : 1u) << when;
        expectNoWorkingNames(folder.dir.path(), when);
    }
}

}  // namespace
