#include <gtest/gtest.h>

#include <fstream>

#include "app/SettingsList.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using quendara::chooseSettingsName;
using quendara::listSettingsNames;
using Names = std::vector<std::string>;

TEST(SettingsList, ListsQzxFilesByNameWithoutExtension) {
    quendara::test::TempDir tmp;
    for (const char* f : {"original.qzx", "original.bak", "Fast.qzx", "my.game.qzx", "grounds.dat", "LOUD.QZX"}) {
        std::ofstream(tmp.path() / f) << "x";
    }
    fs::create_directories(tmp.path() / "folder.qzx");
    EXPECT_EQ(listSettingsNames(tmp.path()), (Names{"Fast", "LOUD", "my.game", "original"}));
    EXPECT_TRUE(listSettingsNames(tmp.path() / "missing").empty());
}

TEST(SettingsList, ChoosesCurrentThenOriginalThenFirst) {
    EXPECT_EQ(chooseSettingsName({"a", "original"}, "mine"), "mine");
    EXPECT_EQ(chooseSettingsName({"a", "original"}), "original");
    EXPECT_EQ(chooseSettingsName({"b", "c"}), "b");
    EXPECT_EQ(chooseSettingsName({}), std::nullopt);
}
