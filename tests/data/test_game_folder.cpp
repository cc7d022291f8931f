/*
 * Checks how the game's root folder is chosen from the environment, how the paths below it are
 * formed, and how the folders are created. EnvVar changes the real process environment, so each
 * test value lasts only as long as its guard object. The creation tests use a temporary folder,
 * while the path tests touch no disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "data/GameFolder.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::TempDir;

namespace {

// Sets or clears an environment variable for one test and restores it.
class EnvVar {
public:
    // A null value clears the variable, while "" sets it to empty; the cases below need both. Only
    // the name's pointer is kept, so it must outlive the object.
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // An empty old_ means the variable did not exist before, so it is removed again rather than
    // set to "".
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(GameFolder, ChosenFromTheEnvironment) {
    // QUENDARA_HOME wins and is used as it stands; next comes XDG_DATA_HOME plus "quendara", then
    // the default below HOME. Empty values count as unset, and a relative XDG_DATA_HOME is passed
    // over.
    const struct {
        const char* quendaraHome;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/q/home", "/x/data", "/h", "/q/home"},         {nullptr, "/x/data", "/h", "/x/data/quendara"},
        {"", "/x/data", "/h", "/x/data/quendara"},       {nullptr, nullptr, "/h", "/h/.local/share/quendara"},
        {nullptr, "", "/h", "/h/.local/share/quendara"}, {nullptr, "relative/data", "/h", "/h/.local/share/quendara"},
    };
    for (const auto& c : cases) {
        // The guards live for one pass of the loop, so each case starts from the restored
        // environment.
        EnvVar a("QUENDARA_HOME", c.quendaraHome);
        EnvVar b("XDG_DATA_HOME", c.xdg);
        EnvVar h("HOME", c.home);
        EXPECT_EQ(GameFolder::fromEnvironment().root(), std::filesystem::path(c.expected)) << c.expected;
    }
    {
        // a relative QUENDARA_HOME is fixed against the working folder at once
        EnvVar a("QUENDARA_HOME", "rel/game");
        EXPECT_EQ(GameFolder::fromEnvironment().root(), std::filesystem::current_path() / "rel/game");
    }
    EnvVar a("QUENDARA_HOME", nullptr);
    EnvVar b("XDG_DATA_HOME", nullptr);
    EnvVar h("HOME", nullptr);
    // With no variable to build on there is no default folder, so the call throws.
    EXPECT_THROW(GameFolder::fromEnvironment(), std::runtime_error);
}

TEST(GameFolder, SubFolders) {
    const GameFolder g("/g");
    EXPECT_EQ(g.data(), "/g/data");
    EXPECT_EQ(g.lists(), "/g/lists");
    EXPECT_EQ(g.season(), "/g/season");
    EXPECT_EQ(g.backup(), "/g/season/backup");
    EXPECT_EQ(g.manual(), "/g/manual");
    EXPECT_EQ(g.list("default2020"), "/g/lists/default2020");
    EXPECT_EQ(g.career("Career 1"), "/g/season/Career 1");
    EXPECT_EQ(g.careerHistory("Career 1"), "/g/season/Career 1/history");
    EXPECT_EQ(g.careerCurrent("Career 1"), "/g/season/Career 1/current");
    EXPECT_EQ(g.career("Caf\xE9"), "/g/season/Caf\xC3\xA9");  // Windows-1252 name, UTF-8 folder
}

TEST(GameFolder, EnsureCreatedMakesWhatIsMissingAndKeepsWhatIsThere) {
    TempDir dir;
    const GameFolder g(dir.path() / "game");
    g.ensureCreated();
    for (const auto& p : {g.root(), g.data(), g.lists(), g.season(), g.backup(), g.manual()}) {
        EXPECT_TRUE(std::filesystem::is_directory(p)) << p;
    }
    // The second ensureCreated must leave this file's content alone.
    std::ofstream(g.data() / "original.qzx") << "mine";
    g.ensureCreated();
    std::ifstream in(g.data() / "original.qzx");
    std::string content;
    in >> content;
    EXPECT_EQ(content, "mine");
}

TEST(GameFolder, EnsureCreatedReportsAFileInTheWay) {
    TempDir dir;
    const GameFolder g(dir.path());
    // A plain file holds the name of a needed folder, so creation cannot succeed and must not pass
    // silently.
    std::ofstream(dir.path() / "manual") << "not a folder";
    EXPECT_THROW(g.ensureCreated(), std::runtime_error);
}

}  // namespace
