// The user's training file: its bytes, and the choices the screen opens
// with when names come and go or the file is damaged.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/files/RecordIO.h"
#include "development/TrainingFile.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

TrainingFile twoPlayers() {
    TrainingFile f;
    f.names = {"Ab Cd", "Ef Gh"};
    f.intensity = {1, 0};
    f.category1 = {2, 0};
    f.category2 = {-1, 1};
    f.injured = {0, -1};
    return f;
}

TeamListFile roster(std::initializer_list<std::pair<const char*, bool>> players) {
    TeamListFile list = newTeamList();
    for (const auto& [name, injured] : players) {
        PlayerRecord p;
        p.name = name;
        p.injured = injured ? -1 : 0;
        list.players.push_back(p);
    }
    return list;
}

TEST(TrainingFile, TheEightyByteRecord) {
    const std::vector<std::uint8_t> golden = {
        0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                          // names
        0x05, 0x00, 0x41, 0x62, 0x20, 0x43, 0x64,                                            // Ab Cd
        0x05, 0x00, 0x45, 0x66, 0x20, 0x47, 0x68,                                            // Ef Gh
        0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,  // intensity
        0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,  // category1
        0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x01, 0x00,  // category2
        0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF,  // injured
    };
    ASSERT_EQ(golden.size(), 80u);
    EXPECT_EQ(encodeTrainingFile(twoPlayers()), golden);
    EXPECT_EQ(decodeTrainingFile(golden, "Cats_Training.dat"), twoPlayers());
}

TEST(TrainingFile, DamagedRecordsAreRefused) {
    std::vector<std::uint8_t> bytes = encodeTrainingFile(twoPlayers());
    // Cut short, and a list one entry short of the names.
    EXPECT_THROW(decodeTrainingFile(std::span(bytes).first(40), "t.dat"), RecordFileError);
    TrainingFile uneven = twoPlayers();
    uneven.injured.pop_back();
    EXPECT_THROW(decodeTrainingFile(encodeTrainingFile(uneven), "t.dat"), RecordFileError);
}

TEST(TrainingFile, SavedChoicesMeetTodaysRoster) {
    // Ab Cd saved at Med on the centre alone; Ef Gh saved at High but
    // injured now; Ij Kl is new; Mn Op is on the Ratings list but not on
    // the roster, after an injured player: he is fit.
    TrainingFile saved = twoPlayers();
    saved.intensity[1] = kHighIntensity;
    const TeamListFile list = roster({{"Ab Cd", false}, {"Ef Gh", true}, {"Ij Kl", false}});
    const std::vector<std::string> names = {"Ef Gh", "Ab Cd", "Ij Kl", "Mn Op"};
    const TrainingFile f = mergeTrainingChoices(names, list, saved);
    EXPECT_EQ(f.names, names);
    EXPECT_EQ(f.intensity, (std::vector<std::int16_t>{0, 1, 0, 0}));
    EXPECT_EQ(f.category1, (std::vector<std::int16_t>{0, 2, 0, 0}));
    EXPECT_EQ(f.category2, (std::vector<std::int16_t>{1, -1, 1, 1}));
    EXPECT_EQ(f.injured, (std::vector<std::int16_t>{-1, 0, 0, 0}));

    // Names no longer on the list: every player gets the defaults.
    TrainingFile stale = twoPlayers();
    stale.names = {"Gone One", "Gone Two"};
    EXPECT_EQ(mergeTrainingChoices({"Ab Cd"}, list, stale), defaultTrainingChoices({"Ab Cd"}, list));
    const TrainingFile d = defaultTrainingChoices({"Ab Cd"}, list);
    EXPECT_EQ(d.intensity[0], kLowIntensity);
    EXPECT_EQ(d.category1[0], 0);
    EXPECT_EQ(d.category2[0], 1);
}

TEST(TrainingFile, LoadingFallsBackToDefaultsAndSaysWhy) {
    test::TempDir dir;
    const auto folder = dir.path() / "lists";
    std::filesystem::create_directories(folder / "Cats");
    const TeamListFile list = roster({{"Ab Cd", false}});
    const std::vector<std::string> names = {"Ab Cd"};

    LoadedChoices missing = loadTrainingChoices(folder, "Cats", names, list);
    EXPECT_FALSE(missing.damage);
    EXPECT_EQ(missing.choices, defaultTrainingChoices(names, list));
    EXPECT_FALSE(std::filesystem::exists(trainingFilePath(folder, "Cats")));  // never created by a read

    writeFileAtomic(trainingFilePath(folder, "Cats"), std::string("\x01\x00\xff\xff\xff\x7f", 6));
    LoadedChoices damaged = loadTrainingChoices(folder, "Cats", names, list);
    ASSERT_TRUE(damaged.damage);
    EXPECT_NE(damaged.damage->find("Cats_Training.dat"), std::string::npos);
    EXPECT_EQ(damaged.choices, defaultTrainingChoices(names, list));

    // A shorter record over a longer one reads back exactly.
    TrainingFile three = twoPlayers();
    three.resize(3);
    three.names[2] = "Ij Kl";
    writeFileAtomic(trainingFilePath(folder, "Cats"), encodeTrainingFile(three));
    TrainingFile one;
    one.resize(1);
    one.names[0] = "Ab Cd";
    one.intensity[0] = kHighIntensity;
    writeFileAtomic(trainingFilePath(folder, "Cats"), encodeTrainingFile(one));
    EXPECT_EQ(decodeTrainingFile(readFileBytes(trainingFilePath(folder, "Cats")), "t"), one);
    EXPECT_EQ(loadTrainingChoices(folder, "Cats", names, list).choices.intensity[0], kHighIntensity);
}

}  // namespace
