// A damaged career is named when it is loaded and never plays on with wrong
// data: each of its files, damaged each way, ends in a message naming the
// file, and the file is left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <random>

#include "app/SeasonCycleFixture.h"
#include "data/SettingsRecord.h"
#include "stats/BrowserOptions.h"
#include "stats/PlayerGames.h"

using namespace quendara;
using namespace quendara::test;

namespace {

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

enum class Damage { Empty, Truncated, RandomBytes, Deleted };

void damage(const fs::path& file, Damage how) {
    const std::string whole = bytesOf(file);
    switch (how) {
    case Damage::Empty: writeBytes(file, ""); break;
    case Damage::Truncated: writeBytes(file, whole.substr(0, whole.size() / 2)); break;
    case Damage::RandomBytes: {
        std::mt19937 draw(static_cast<unsigned>(whole.size()));
        std::string noise(whole.size(), '\0');
        for (char& c : noise) c = static_cast<char>(draw() & 0xFF);
        writeBytes(file, noise);
        break;
    }
    case Damage::Deleted: fs::remove(file); break;
    }
}

// The load of a game folder's career: the message it refuses with, or
// nothing when it opened.
std::optional<std::string> load(const fs::path& gameRoot) {
    CareerState state;
    state.careerName = "Career01";
    Settings settings;
    Random random{3};
    WeekObserver silent;
    CareerWeek week(state, gameRoot, settings, random, silent, gameTasksWithOvalRounds());
    try {
        week.open();
    } catch (const CareerLoadError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

TEST(CareerDamage, EachDamagedFileIsNamedAtLoadAndLeftAsItWas) {
    CycleCareer c;
    const fs::path game = c.tmp.path();
    const fs::path career = fs::relative(c.root, game);
    const fs::path current = career / kCurrentFolder;
    const std::vector<fs::path> files = {
        career / kSeasonDataFile,
        current / "schedule" / kScheduleDataFile,
        current / kDataFolder / kSeasonStatsDb,
        current / kDataFolder / kSeasonDataDb,
        career / kHistoryFolder / kPlayerHistoryDb,
        current / kListsFolder / "Cats" / clubListFile("Cats"),
        fs::path(kDataFolder) / settingsFile(kOriginalSettings),
    };
    struct Case {
        std::string name;
        fs::path file;  // the file the message must name
        std::function<void(const fs::path& root)> harm;
    };
    std::vector<Case> cases;
    for (const fs::path& file : files) {
        for (const auto& kind : {std::pair{Damage::Empty, "empty"}, std::pair{Damage::Truncated, "truncated"},
                                 std::pair{Damage::RandomBytes, "random bytes"}, std::pair{Damage::Deleted, "deleted"}}) {
            const Damage how = kind.first;
            const std::string what = kind.second;
            // A missing settings file is the one case that plays on, with the
            // settings in memory, and says so.
            if (file.filename() == settingsFile(kOriginalSettings) && how == Damage::Deleted) continue;
            cases.push_back({file.string() + " " + what, file, [file, how](const fs::path& g) { damage(g / file, how); }});
        }
    }
    const fs::path record = files[0];
    const auto field = [&](std::string name, std::function<void(SeasonRecord&)> edit) {
        cases.push_back({std::move(name), record, [career, edit](const fs::path& g) { editSeasonRecord(g / career, edit); }});
    };
    field("task step -1", [](SeasonRecord& r) { r.taskStep = -1; });
    field("3 matches played at step 0", [](SeasonRecord& r) {
        r.taskStep = 0;
        r.matchesPlayed = 3;
    });
    field("quarter length 30000", [](SeasonRecord& r) { r.quarterLength = 30000; });
    field("a NaN week date", [](SeasonRecord& r) { r.calendar.weekDates[30] = std::nan(""); });
    field("week 60", [](SeasonRecord& r) { r.weekIndex = 60; });
    field("season length 0", [](SeasonRecord& r) { r.seasonLength = 0; });
    cases.push_back({"a roster list never sized", files[5], [&](const fs::path& g) {
                         writeTeamList(g / current / kListsFolder, "Cats", TeamListFile{});
                     }});
    cases.push_back({"a database without a table", files[3], [&](const fs::path& g) {
                         Database(g / files[3]).exec("DROP TABLE Injury");
                     }});
    cases.push_back({"settings zone value 250", files.back(), [&](const fs::path& g) {
                         SettingsRecord s = factorySettings();
                         s.areaTable[2][1][5] = 250;
                         writeFileAtomic(g / files.back(), encodeSettings(s));
                     }});

    ASSERT_EQ(load(game), std::nullopt) << "the sound career opens";
    const fs::path copy = game.parent_path() / (game.filename().string() + "-harmed");
    for (const Case& k : cases) {
        fs::remove_all(copy);
        // What a load reads: the settings and the career.
        for (const std::string_view part : {kDataFolder, kSeasonFolder}) {
            fs::create_directories(copy / part);
            fs::copy(game / part, copy / part, fs::copy_options::recursive);
        }
        k.harm(copy);
        const bool there = fs::exists(copy / k.file);
        const std::string before = there ? bytesOf(copy / k.file) : std::string();
        const std::optional<std::string> message = load(copy);
        ASSERT_TRUE(message.has_value()) << k.name << ": the career opened";
        EXPECT_NE(message->find(k.file.filename().string()), std::string::npos) << k.name << ": " << *message;
        EXPECT_EQ(fs::exists(copy / k.file), there) << k.name;
        if (there) EXPECT_EQ(bytesOf(copy / k.file), before) << k.name << ": the damaged file was changed";
    }
    fs::remove_all(copy);
}

// A player's name with an apostrophe (the default league has several) is
// kept through a season, the archive and the statistics browser.
TEST(CareerDamage, AnApostropheInANameLastsThroughASeason) {
    CycleCareer c(true);
    const fs::path current = c.root / kCurrentFolder;
    std::string name, club;
    {
        Database stats(current / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
        RecordSet rs = stats.query("SELECT Name, team FROM Ratings WHERE instr(Name, ?) > 0 AND team <> 'Extras' "
                                   "ORDER BY overall DESC",
                                   {"'"});
        ASSERT_FALSE(rs.eof()) << "the default league has no name with an apostrophe";
        name = rs.getText("Name");
        club = rs.getText("team");
    }
    c.playUntil(c.firstYear + 1, 1);
    ASSERT_FALSE(HasFatalFailure());

    const SqlValue team = Database(current / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly)
                              .scalar("SELECT team FROM Ratings WHERE Name = ?", {name});
    ASSERT_FALSE(team.isNull()) << name << " is no longer in Ratings";
    if (team.toText() == club) EXPECT_EQ(readListPlayer(current / kListsFolder, club, name).name, name);
    Database archive(c.root / kHistoryFolder / yearDb(c.firstYear), OpenMode::ReadOnly);
    const int games = archive.scalar("SELECT Games FROM AllPlayerStats WHERE Name = ?", {name}).toInt();
    EXPECT_GT(games, 0) << name;

    stats::BrowserData data;
    data.mode = stats::BrowserMode::Career;
    data.currentDb = current / kDataFolder / kSeasonStatsDb;
    data.careerStatsDb = c.tmp.path() / kDataFolder / kCareerStatsDb;
    data.historyFolder = c.root / kHistoryFolder;
    data.startYear = c.firstYear;
    data.seasonYear = c.firstYear + 1;
    data.teamNames = c.state->teamNames;
    stats::BrowserOptions options;
    options.showPreCareer = false;  // no real seasons in this game folder
    const stats::PlayerGames seen = stats::loadPlayerGames(data, options, name, true);
    ASSERT_TRUE(seen.past.contains(c.firstYear)) << name;
    EXPECT_EQ(static_cast<int>(seen.past.at(c.firstYear).size()), games) << name;
}

}  // namespace
