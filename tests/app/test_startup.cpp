/*
 * Runs start-up against throwaway game folders and checks both the report it returns and the state
 * it leaves in the game. The helpers write settings files and roster lists to disk first, then a
 * game is built on that folder and run with a fixed date. The cases cover a filled folder,
 * settings that name an absent list, an empty folder that has to be set up, and switching between
 * settings afterwards.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/StartUp.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/records/SettingsRecord.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace std::chrono;
using Names = std::vector<std::string>;

namespace {

// Builds a list folder whose database holds a single player, so a name in the birthday report
// shows which list was read.
void makeRosterList(const fs::path& root, const std::string& list, const std::string& name, const std::string& dob) {
    const fs::path folder = root / "lists" / list;
    fs::create_directories(folder);
    quendara::Database db(folder / "seasonStats.mdb", quendara::OpenMode::Create);
    db.execScript("CREATE TABLE Ratings (Team TEXT, Name TEXT, DOB TEXT)");
    db.exec("INSERT INTO Ratings VALUES ('Cats', ?, ?)", {name, dob});
}

void writeSettings(const fs::path& root, const std::string& name, const std::string& list, int startYear) {
    quendara::SettingsRecord r = quendara::factorySettings();
    r.defaultList = list;
    // The record keeps the year in 16 bits, so callers must pass one that fits, such as 2031.
    r.startYear = static_cast<std::int16_t>(startYear);
    fs::create_directories(root / "data");
    quendara::saveSettings(root, name, r);
}

class StartupTest : public ::testing::Test {
protected:
    // Random gets the same number for each game, which keeps runs repeatable.
    quendara::Game makeGame() { return quendara::Game(quendara::GameFolder(tmp.path()), quendara::Random(7)); }
    quendara::test::TempDir tmp;
    // A fixed day keeps ages and birthdays independent of the clock.
    const year_month_day today = year{2021} / March / day{5};
};

TEST_F(StartupTest, ReadsTheSettingsBeforeTheBirthdaysTheyName) {
    const fs::path root = tmp.path();
    writeSettings(root, "original", "mylist", 2031);
    writeSettings(root, "another", "otherlist", 1999);
    makeRosterList(root, "mylist", "Sam Smith", "1996-03-05");
    // This player and the one in otherlist share Sam Smith's birth date, so reading birthdays from
    // a wrong list would put a wrong name in the report.
    makeRosterList(root, "default2020", "Wrong List", "1996-03-05");
    makeRosterList(root, "otherlist", "Other List", "1996-03-05");
    // The lower-case backup folder must stay out of the careers while Backup counts as one, which
    // takes a file system that tells case apart.
    for (const char* c : {"Blues", "backup", "Backup"}) {
        fs::create_directories(root / "season" / c);
    }

    quendara::Game game = makeGame();
    game.settings().injuryChance = 5;  // a value no file holds
    // Differs from the expected 0, so the check below proves that start-up resets it.
    game.state().browserOptions.yearsBack = 3;
    const quendara::StartupReport r = quendara::runStartup(game, today);

    EXPECT_EQ(r.settings.names, (Names{"another", "original"}));
    EXPECT_EQ(r.settings.selected, "original");
    EXPECT_EQ(r.settings.error, std::nullopt);
    EXPECT_EQ(game.settings().defaultList, "mylist") << "the shipped original must not overwrite the user's";
    EXPECT_EQ(game.settings().startYear, 2031);
    EXPECT_EQ(game.settings().injuryChance, 160) << "defaults are set before the file is read";
    // Born on 5 March 1996 and seen on 5 March 2021: 2021 - 1996 = 25.
    EXPECT_EQ(r.birthdays, (Names{"Sam Smith(25)"}));
    EXPECT_EQ(r.birthdayError, std::nullopt);
    EXPECT_EQ(r.careers, (Names{"Backup", "Blues"}));
    // Day comes before month, without leading zeros.
    EXPECT_EQ(r.dateLabel, "5/3/2021");
    // The notice needs at least four characters, because a shorter one would wrap the unsigned
    // subtraction and make substr throw.
    EXPECT_EQ(r.notice.substr(r.notice.size() - 4), "2021");
    const auto& options = game.state().browserOptions;
    EXPECT_TRUE(options.showSeasonBySeason && options.showScouting && options.showPreCareer);
    EXPECT_EQ(options.yearsBack, 0);
    EXPECT_TRUE(fs::exists(root / "data" / "original.bak")) << "shipped data is installed";
    EXPECT_TRUE(fs::exists(root / "data" / "injuries.dat"));
}

TEST_F(StartupTest, MissingRosterListIsOneErrorAndStartUpGoesOn) {
    const fs::path root = tmp.path();
    writeSettings(root, "original", "nolist", 2020);
    fs::create_directories(root / "season" / "Blues");
    quendara::Game game = makeGame();
    const quendara::StartupReport r = quendara::runStartup(game, today);
    // Stops the test here if there is no error, since the next line dereferences it.
    ASSERT_TRUE(r.birthdayError.has_value());
    EXPECT_NE(r.birthdayError->find("nolist"), std::string::npos) << *r.birthdayError;
    EXPECT_TRUE(r.birthdays.empty());
    EXPECT_EQ(r.careers, (Names{"Blues"}));
    EXPECT_FALSE(fs::exists(root / "lists" / "nolist")) << "a missing list is not made";
}

TEST_F(StartupTest, EmptyGameFolderIsSetUpWithTheShippedSettings) {
    // The folder "new" does not exist yet, so start-up has to create it along with its subfolders.
    quendara::Game game(quendara::GameFolder(tmp.path() / "new"), quendara::Random(7));
    const quendara::StartupReport r = quendara::runStartup(game, today);
    for (const char* sub : {"data", "lists", "season", "season/backup", "manual"}) {
        EXPECT_TRUE(fs::is_directory(tmp.path() / "new" / sub)) << sub;
    }
    EXPECT_EQ(r.settings.names, (Names{"original"}));
    EXPECT_EQ(game.settings().defaultList, quendara::factorySettings().defaultList);
    // season/backup exists by now, yet it is not reported as a career.
    EXPECT_TRUE(r.careers.empty());
    EXPECT_EQ(r.installError, std::nullopt);
    EXPECT_TRUE(fs::exists(tmp.path() / "new" / "data" / "injuries.dat"));
    EXPECT_TRUE(fs::exists(tmp.path() / "new" / "manual" / "index.htm")) << "the manual ships";
    const fs::path stats = tmp.path() / "new" / "data" / "careerStats.mdb";
    ASSERT_TRUE(fs::exists(stats)) << "the historical statistics database ships empty";
    const auto made = fs::last_write_time(stats);
    // A second run over the same folder must leave the file's write time as it was.
    quendara::runStartup(game, today);
    EXPECT_EQ(fs::last_write_time(stats), made) << "present data is never rewritten";
}

TEST_F(StartupTest, GetSettingsGoesBackToOriginal) {
    const fs::path root = tmp.path();
    writeSettings(root, "original", "mylist", 2031);
    writeSettings(root, "another", "otherlist", 1999);
    quendara::Game game = makeGame();
    // An empty result means the settings were read; a failure returns its message instead.
    ASSERT_EQ(quendara::selectSettings(game, "another"), std::nullopt);
    EXPECT_EQ(game.settings().startYear, 1999);
    const quendara::SettingsChoice c = quendara::getSettings(game);
    EXPECT_EQ(c.selected, "original");
    EXPECT_EQ(game.settings().startYear, 2031);
    EXPECT_EQ(quendara::selectSettings(game, "missing"), std::string(quendara::noSettingsFileMessage));
    EXPECT_EQ(game.settings().startYear, 2031) << "a failed read changes nothing";
}

}  // namespace
