// Every way a player makes a new roster list takes one name rule: no name
// the start-up tidy removes or the editors hide is made, and a refusal
// leaves the lists folder as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "data/Random.h"
#include "data/Wait.h"
#include "editors/factory/FactorySaveTarget.h"
#include "editors/factory/PlayerFactory.h"
#include "editors/players/PlayerEditor.h"
#include "editors/roster/Redraft.h"
#include "editors/roster/RosterEditing.h"
#include "editors/roster/RosterExport.h"
#include "editors/roster/RosterImport.h"
#include "editors/test_roster_fixture.h"
#include "support/FolderBytes.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

struct QuietObserver : RosterJobObserver {
    void progress(int) override {}
    bool confirmRemoveFolders(const std::vector<std::string>&) override { return true; }
};

std::set<std::string> entriesOf(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) out.insert(e.path().string());
    return out;
}

class NewListNames : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(lists() / "source");
        test::createFixtureDb(lists() / "source" / "seasonStats.mdb");
        importRosterSlot(lists(), "source", wait, observer);
    }

    fs::path lists() const { return dir.path() / "lists"; }
    fs::path sourceDb() const { return lists() / "source" / "seasonStats.mdb"; }

    test::TempDir dir;
    NullWait wait;
    QuietObserver observer;
    Random random{3};
};

TEST_F(NewListNames, EveryWayOfMakingAListRefusesNamesTheTidyRemovesOrTheEditorsHide) {
    PlayerFactory factory(lists(), dir.path() / "careerStats.mdb", random);
    const struct {
        const char* way;
        std::function<void(const std::string&)> make;
    } ways[] = {
        {"Import Rosters > Create New",
         [&](const std::string& n) { importNewRosterSlot(lists(), n, sourceDb(), wait, observer); }},
        {"a new slot for a later import", [&](const std::string& n) { createRosterSlot(lists(), n, sourceDb()); }},
        {"Export > Create New",
         [&](const std::string& n) {
             exportRosterSlot({lists(), "source", n, true}, wait, observer);
         }},
        {"Copy List", [&](const std::string& n) { copyRosterList(lists(), "source", n); }},
        {"the factory's new slot",
         [&](const std::string& n) { checkSaveSlot(factory, std::string(kNewSlotChoice), n); }},
        {"Redraft",
         [&](const std::string& n) {
             Redraft(lists(), {n, "source", std::nullopt, 2020}, random);
         }},
    };
    const struct {
        const char* name;
        const char* why;  // a part of the refusal
    } names[] = {
        {".mine.copying", "begin with \".\""},  // start-up removes it as an old copy's leftover
        {".Blues.building", "begin with \".\""},
        {".hidden", "begin with \".\""},  // the editors leave it out of their lists
        {"~mine", "\"~\""},
        {"mine.tmp123456", ".tmp"},
        {"Templates", "templates"},  // the editors' own folder, in any case
    };
    const auto before = test::folderBytes(dir.path());
    const auto entries = entriesOf(dir.path());
    for (const auto& w : ways) {
        for (const auto& n : names) {
            try {
                w.make(n.name);
                ADD_FAILURE() << w.way << " made \"" << n.name << "\"";
            } catch (const GameError& e) {
                EXPECT_NE(std::string(e.what()).find(n.why), std::string::npos)
                    << w.way << " \"" << n.name << "\": " << e.what();
            }
            EXPECT_EQ(entriesOf(dir.path()), entries) << w.way << " \"" << n.name << "\"";
        }
    }
    EXPECT_EQ(test::folderBytes(dir.path()), before);

    // A dot inside the name is the player's own, and kept.
    importNewRosterSlot(lists(), "mine.copying", sourceDb(), wait, observer);
    EXPECT_EQ(editableSlots(lists()), (std::vector<std::string>{"mine.copying", "source"}));
}

}  // namespace
