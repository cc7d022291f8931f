#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "app/GameFolder.h"
#include "data/Database.h"
#include "data/FileNames.h"
#include "data/RecordIO.h"
#include "data/TeamList.h"
#include "editors/RosterSlot.h"
#include "editors/factory/DefaultLeague.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// Built once: making a league runs ~800 players through the factory.
class DefaultLeagueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        first_ = new test::TempDir;
        second_ = new test::TempDir;
        madeFirst_ = installDefaultLeague(GameFolder(first_->path()), QUENDARA_ASSETS_DIR);
        madeSecond_ = installDefaultLeague(GameFolder(second_->path()), QUENDARA_ASSETS_DIR);
    }
    static void TearDownTestSuite() {
        delete first_;
        delete second_;
    }
    static fs::path list(const test::TempDir* dir) { return dir->path() / "lists" / "default2020"; }

    static inline test::TempDir* first_ = nullptr;
    static inline test::TempDir* second_ = nullptr;
    static inline bool madeFirst_ = false;
    static inline bool madeSecond_ = false;
};

TEST_F(DefaultLeagueTest, HoldsExactlyTheEighteenClubFolders) {
    ASSERT_TRUE(madeFirst_);
    std::set<std::string> folders;
    for (const std::string& f : listSubfolders(list(first_))) {
        folders.insert(f);
    }
    const std::set<std::string> clubs(defaultLeagueClubs().begin(), defaultLeagueClubs().end());
    EXPECT_EQ(folders, clubs);
    EXPECT_EQ(clubs.size(), 18u);
    for (const std::string& club : clubs) {
        EXPECT_TRUE(fs::exists(list(first_) / club / clubListFile(club))) << club;
        EXPECT_TRUE(fs::exists(list(first_) / club / clubCurrent22File(club))) << club;
    }
}

TEST_F(DefaultLeagueTest, SameSeedGivesIdenticalFiles) {
    ASSERT_TRUE(madeFirst_ && madeSecond_);
    std::map<std::string, std::vector<std::uint8_t>> a;
    std::map<std::string, std::vector<std::uint8_t>> b;
    for (const auto& [dir, files] : {std::pair{first_, &a}, std::pair{second_, &b}}) {
        for (const auto& e : fs::recursive_directory_iterator(list(dir))) {
            if (e.is_regular_file()) {
                (*files)[fs::relative(e.path(), list(dir)).string()] = readFileBytes(e.path());
            }
        }
    }
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name;
    }
}

}  // namespace
}  // namespace quendara
