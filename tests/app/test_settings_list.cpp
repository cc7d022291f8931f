/*
 * Checks the order in which a settings name is picked, down to an empty list, which gives no name.
 */
#include <gtest/gtest.h>

#include "app/SettingsList.h"

using quendara::chooseSettingsName;

TEST(SettingsList, ChoosesCurrentThenOriginalThenFirst) {
    EXPECT_EQ(chooseSettingsName({"a", "original"}, "mine"), "mine");
    EXPECT_EQ(chooseSettingsName({"a", "original"}), "original");
    EXPECT_EQ(chooseSettingsName({"b", "c"}), "b");
    EXPECT_EQ(chooseSettingsName({}), std::nullopt);
}
