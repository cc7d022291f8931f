// A damaged career is named when it is loaded and never plays on with wrong
// data: each of its files, damaged each way, ends in a message naming the
// file and why, and nothing of the career is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <tuple>

#include <sys/stat.h>

#include "app/SeasonCycleFixture.h"
#include "career/records/ArchiveChecks.h"
#include "career/round/MatchRound.h"
#include "career/start/CareerLineups.h"
#include "career/tasks/TradeTasks.h"
#include "career/week/CareerFilesCheck.h"
#include "career/week/WeekCommit.h"
#include "data/files/CareerPaths.h"
#include "data/files/Staging.h"
#include "data/files/WriteMoments.h"
#include "data/records/SettingsRecord.h"
#include "data/schema/CareerSchemas.h"
#include "market/ContractRollOver.h"
#include "market/DraftFile.h"
#include "market/TradeStore.h"
#include "market/TradeWeek.h"
#include "matchday/LineupFiles.h"
#include "stats/BrowserOptions.h"
#include "stats/PlayerGames.h"
#include "support/KilledChild.h"
#include "support/ReadOnlyRun.h"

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

enum class Damage { Empty, Truncated, RandomBytes, Deleted, Folder };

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
    case Damage::Folder:
        fs::remove(file);
        fs::create_directory(file);
        break;
    }
}

// The load of a game folder's career, with the settings given (none read
// yet by default): what it refused with, or what it said when it opened.
struct Load {
    std::optional<std::string> refused;
    std::string said;
};

Load loadSaying(const fs::path& gameRoot, Settings settings = {}) {
    CareerState state;
    state.careerName = "Career01";
    Random random{3};
    WeekObserver silent;
    CareerWeek week(state, gameRoot, settings, random, silent, gameTasksWithOvalRounds());
    Load l;
    try {
        l.said = week.open();
    } catch (const CareerLoadError& e) {
        l.refused = std::string(e.what());
    }
    return l;
}

std::optional<std::string> load(const fs::path& gameRoot) { return loadSaying(gameRoot).refused; }

// A copy of the game folder's data and careers beside it, to harm.
fs::path copyGame(const fs::path& game) {
    const fs::path copy = game.parent_path() / (game.filename().string() + "-harmed");
    fs::remove_all(copy);
    for (const std::string_view part : {kDataFolder, kSeasonFolder}) {
        fs::create_directories(copy / part);
        fs::copy(game / part, copy / part, fs::copy_options::recursive);
    }
    return copy;
}

// Every file of a career, with its identity, size and time of change: a
// refused load changes none, replaces none and makes none.
std::map<fs::path, std::tuple<std::uint64_t, std::int64_t, std::int64_t>> careerFiles(const fs::path& careerRoot) {
    std::map<fs::path, std::tuple<std::uint64_t, std::int64_t, std::int64_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(careerRoot)) {
        struct stat st {};
        if (::stat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
            files[fs::relative(e.path(), careerRoot)] = {st.st_ino, st.st_size,
                                                         st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    }
    return files;
}

TEST(CareerDamage, EachDamagedFileIsNamedAtLoadAndLeftAsItWas) {
    CycleCareer c;
    c.makeRookieCrop();
    const fs::path game = c.tmp.path();
    const fs::path career = fs::relative(c.root, game);
    const fs::path current = career / kCurrentFolder;
    const fs::path crop = current / kListsFolder / rookieClub / clubListFile(rookieClub);
    const std::vector<fs::path> files = {
        career / kSeasonDataFile,
        current / "schedule" / kScheduleDataFile,
        current / kDataFolder / kSeasonStatsDb,
        current / kDataFolder / kSeasonDataDb,
        career / kHistoryFolder / kPlayerHistoryDb,
        current / kListsFolder / "Cats" / clubListFile("Cats"),
        career / coachRecordFile(readSeasonRecord(seasonRecordPath(c.root)).userName),
        current / kListsFolder / "Cats" / kTeamDataFile,
        crop,
        fs::path(kDataFolder) / settingsFile(kOriginalSettings),
    };
    ASSERT_TRUE(fs::exists(game / crop));
    struct Case {
        std::string name;
        fs::path file;       // the file the message must name
        std::string reason;  // and why, in its words
        std::function<void(const fs::path& root)> harm;
    };
    std::vector<Case> cases;
    // Why each file is refused: empty, truncated, of random bytes, deleted,
    // a folder in its place.
    using Why = std::array<std::string, 5>;
    const Why record = {"damaged file", "damaged file", "damaged file", "file not found", "file not found"};
    const Why database = {"the file is empty", "malformed", "the file is not a database", "is missing",
                          "a folder is where the database should be"};
    const Why roster = {"the roster file is empty", "exceeds the bytes left", "damaged file", "is missing",
                        "is missing"};
    const std::vector<Why> why = {
        record,
        record,
        database,
        database,
        database,
        roster,
        record,
        record,
        {"the roster file is empty", "exceeds the bytes left", "damaged file", "", "file not found"},
        {"the settings file is empty", "damaged file", "damaged file", "is missing", "is missing"},
    };
    ASSERT_EQ(why.size(), files.size());
    for (std::size_t f = 0; f < files.size(); ++f) {
        const fs::path file = files[f];
        for (const auto& [how, what] : {std::pair{Damage::Empty, "empty"}, std::pair{Damage::Truncated, "truncated"},
                                        std::pair{Damage::RandomBytes, "random bytes"},
                                        std::pair{Damage::Deleted, "deleted"}, std::pair{Damage::Folder, "a folder"}}) {
            // No crop is there until the season's first round makes one.
            if (file == crop && how == Damage::Deleted) continue;
            cases.push_back({file.string() + " " + what, file, why[f][static_cast<std::size_t>(how)],
                             [file, how = how](const fs::path& g) { damage(g / file, how); }});
        }
    }
    const auto field = [&](std::string name, std::string reason, std::function<void(SeasonRecord&)> edit) {
        cases.push_back({std::move(name), files[0], std::move(reason),
                         [career, edit](const fs::path& g) { editSeasonRecord(g / career, edit); }});
    };
    field("task step -1", "its task step -1 is not one of", [](SeasonRecord& r) { r.taskStep = -1; });
    field("3 matches played at step 0", "before the week's matches", [](SeasonRecord& r) {
        r.taskStep = 0;
        r.matchesPlayed = 3;
    });
    field("quarter length 30000", "its quarter length 30000 is not one of 1 to 20",
          [](SeasonRecord& r) { r.quarterLength = 30000; });
    field("a NaN week date", "the date of week 30 is not a date",
          [](SeasonRecord& r) { r.calendar.weekDates[30] = std::nan(""); });
    field("week 60", "its week 60 is not one of 1 to 52", [](SeasonRecord& r) { r.weekIndex = 60; });
    field("season length 0", "its season length 0 is not one of", [](SeasonRecord& r) { r.seasonLength = 0; });
    // The calendar, field by field.
    const SeasonCalendar calendar = readSeasonRecord(seasonRecordPath(c.root)).calendar;
    const auto at = [](int week) { return static_cast<std::size_t>(week); };
    const int round5 = weekOf(calendar, "Season", 5);
    const int christmas = weekWithEvent(calendar, "Christmas Break Week 1");
    ASSERT_GT(round5, 0);
    ASSERT_GT(christmas, 0);
    field("a season week's round 99", "holds round 99 of the Season phase",
          [&](SeasonRecord& r) { r.calendar.weekRounds[at(round5)] = 99; });
    field("a season week's round 0", "holds round 0 of the Season phase",
          [&](SeasonRecord& r) { r.calendar.weekRounds[at(round5)] = 0; });
    field("a season round twice", "holds round 4 of the Season phase, not round 5",
          [&](SeasonRecord& r) { r.calendar.weekRounds[at(round5)] = 4; });
    field("finals round 6", "holds round 6 of the Finals phase",
          [&](SeasonRecord& r) { r.calendar.weekRounds[at(kCalendarWeeks)] = 6; });
    field("a pre-season week amid the season", "in the Pre phase after a week of the Season phase",
          [&](SeasonRecord& r) { r.calendar.weekPhases[at(round5)] = SeasonPhase::Pre; });
    field("a week of no phase", "has no season phase",
          [&](SeasonRecord& r) { r.calendar.weekPhases[at(christmas)] = SeasonPhase::None; });
    field("no finals", "week 52 is in the Season phase",
          [&](SeasonRecord& r) { r.calendar.weekPhases[at(kCalendarWeeks)] = SeasonPhase::Season; });
    field("the new lists' week without its event", "is not one the Off phase holds there",
          [&](SeasonRecord& r) { r.calendar.weekEvents[at(christmas)].clear(); });
    field("the draft in the break", "\"National Draft\" is not one the Break phase holds",
          [&](SeasonRecord& r) { r.calendar.weekEvents[at(2)] = "National Draft"; });
    field("an unknown event", "\"Grand Final Replay\" is not one",
          [&](SeasonRecord& r) { r.calendar.weekEvents[at(round5)] = "Grand Final Replay"; });
    field("a week a day late", "not 7 days after week 28",
          [&](SeasonRecord& r) { r.calendar.weekDates[at(round5)] += 1; });
    field("a calendar of another year", "as the year 2021 starts",
          [](SeasonRecord& r) { r.year = static_cast<std::int16_t>(r.year + 1); });
    cases.push_back({"a roster list never sized", files[5], "it lacks Cats Player1", [&](const fs::path& g) {
                         writeTeamList(nullptr, g / current / kListsFolder, "Cats", TeamListFile{});
                     }});
    cases.push_back({"a database without a table", files[3], "lacks its table Injury",
                     [&](const fs::path& g) { Database(g / files[3]).exec("DROP TABLE Injury"); }});
    // A line-up file is made again when damaged, but not over a folder.
    for (const std::string& name :
         {clubTextFile("Cats"), clubCurrent22File("Cats"), clubDefaultFile("Cats"), clubChangesFile("Cats")}) {
        const fs::path file = current / kListsFolder / "Cats" / name;
        cases.push_back({file.string() + " a folder", file, "a folder stands in its place",
                         [file](const fs::path& g) { damage(g / file, Damage::Folder); }});
    }
    // A record that reads short of its file: bytes added at its end, or
    // zeroed from its first stored value on so that it ends early.
    for (const std::size_t f : {0, 6, 7}) {
        cases.push_back({files[f].string() + " with bytes after it", files[f], "bytes after the record",
                         [file = files[f]](const fs::path& g) { writeBytes(g / file, bytesOf(g / file) + "tail"); }});
    }
    cases.push_back({"teamdata.dat with 256 bytes zeroed", files[7], "damaged file", [&](const fs::path& g) {
                         std::string bytes = bytesOf(g / files[7]);
                         const std::size_t from = bytes.find_first_not_of('\0');
                         ASSERT_LT(from + 256, bytes.size());
                         std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), 256, '\0');
                         writeBytes(g / files[7], bytes);
                     }});
    cases.push_back({"settings zone value 250", files.back(), "(250) is not from 0 to 100", [&](const fs::path& g) {
                         SettingsRecord s = factorySettings();
                         s.areaTable[2][1][5] = 250;
                         writeFileAtomic(g / files.back(), encodeSettings(s));
                     }});

    const Load sound = loadSaying(game);
    ASSERT_EQ(sound.refused, std::nullopt) << "the sound career opens";
    EXPECT_EQ(sound.said, "") << "and has nothing to say";
    for (const Case& k : cases) {
        const fs::path copy = copyGame(game);
        k.harm(copy);
        const bool there = fs::exists(copy / k.file);
        const bool folder = fs::is_directory(copy / k.file);
        const std::string before = there && !folder ? bytesOf(copy / k.file) : std::string();
        const auto files = careerFiles(copy / career);
        const std::optional<std::string> message = load(copy);
        ASSERT_TRUE(message.has_value()) << k.name << ": the career opened";
        EXPECT_NE(message->find(k.file.filename().string()), std::string::npos) << k.name << ": " << *message;
        EXPECT_NE(message->find(k.reason), std::string::npos) << k.name << ": not told why: " << *message;
        EXPECT_EQ(fs::exists(copy / k.file), there) << k.name;
        EXPECT_EQ(fs::is_directory(copy / k.file), folder) << k.name;
        if (there && !folder) EXPECT_EQ(bytesOf(copy / k.file), before) << k.name << ": the damaged file was changed";
        EXPECT_TRUE(careerFiles(copy / career) == files) << k.name << ": the load wrote to the career";
    }
    fs::remove_all(copyGame(game));
}

// A line-up can always be picked again: each damaged line-up file, a club
// list or changes file cut short among them, is made again at load, and
// the player is told which.
TEST(CareerDamage, EachDamagedLineupFileIsMadeAgainWithAMessage) {
    CycleCareer c;
    const fs::path game = c.tmp.path();
    const fs::path club = fs::relative(c.root, game) / kCurrentFolder / kListsFolder / "Cats";
    const auto rosterNames = [](const fs::path& g, const fs::path& folder) {
        std::vector<std::string> names;
        const TeamListFile list = readTeamList(nullptr, g / folder.parent_path(), "Cats");
        for (std::size_t i = 1; i < list.players.size(); ++i) names.push_back(list.players[i].name);
        return names;
    };
    // The club's files as the game writes them.
    {
        const fs::path lists = game / club.parent_path();
        const std::vector<std::string> names = rosterNames(game, club);
        ASSERT_GE(names.size(), 23u);
        LineupNames first22;
        std::copy_n(names.begin(), first22.size(), first22.begin());
        writeClubList(lists, "Cats", names);
        saveDefault(lists, "Cats", first22, 1, SeasonPhase::Pre);
        writeDefaultLineup(lists, "Cats", first22, std::vector<std::string>(names.begin() + 22, names.end()));
        writeChanges(lists, "Cats", {});
    }
    // Cut inside the name on the twelfth line.
    const auto cutInAName = [](const fs::path& file) {
        const std::string whole = bytesOf(file);
        std::size_t at = 0;
        for (int line = 0; line < 11; ++line) at = whole.find('\n', at) + 1;
        writeBytes(file, whole.substr(0, at + 3));
    };
    const auto cutToHalfItsLines = [](const fs::path& file) {
        const std::string whole = bytesOf(file);
        const auto lines = std::count(whole.begin(), whole.end(), '\n');
        std::size_t at = 0;
        for (long line = 0; line < lines / 2; ++line) at = whole.find('\n', at) + 1;
        writeBytes(file, whole.substr(0, at));
    };
    for (const auto& [kind, file] :
         {std::pair{"list", clubTextFile("Cats")}, std::pair{"current22", clubCurrent22File("Cats")},
          std::pair{"default", clubDefaultFile("Cats")}, std::pair{"changes", clubChangesFile("Cats")}}) {
        ASSERT_EQ(lineupFileProblem(game / club / file, kind, rosterNames(game, club), true), std::nullopt) << file;
        const bool lineup = std::string_view(kind) == "current22" || std::string_view(kind) == "default";
        // A line-up may be cut in a name; any file at a line, keeping half
        // its lines (a current 22 of 11 is a pick part made).
        const bool halfLines = std::string_view(kind) != "current22";
        for (const auto& [how, what] :
             {std::pair{Damage::Empty, "empty"}, std::pair{Damage::Truncated, "cut in a name"},
              std::pair{Damage::Truncated, "cut to half its lines"}, std::pair{Damage::RandomBytes, "random bytes"},
              std::pair{Damage::Deleted, "deleted"}}) {
            const bool inAName = std::string_view(what) == "cut in a name";
            if (how == Damage::Truncated && (inAName ? !lineup : !halfLines)) continue;
            const fs::path copy = copyGame(game);
            if (how == Damage::Truncated && inAName) {
                cutInAName(copy / club / file);
            } else if (how == Damage::Truncated) {
                cutToHalfItsLines(copy / club / file);
            } else {
                damage(copy / club / file, how);
            }
            ASSERT_TRUE(lineupFileProblem(copy / club / file, kind, rosterNames(copy, club), true).has_value())
                << file << " " << what;
            const Load l = loadSaying(copy);
            ASSERT_EQ(l.refused, std::nullopt) << file << " " << what;
            EXPECT_NE(l.said.find(file), std::string::npos) << file << " " << what << ": " << l.said;
            EXPECT_EQ(lineupFileProblem(copy / club / file, kind, rosterNames(copy, club), true), std::nullopt)
                << file << " " << what << ": not made again";
            EXPECT_EQ(loadSaying(copy).said, "") << file << " " << what << ": sound after it was made again";
        }
    }
    // Through the off-season a line-up still names players who have left
    // the club, but a name cut short is nobody's: picked again, and told.
    editSeasonRecord(c.root, [](SeasonRecord& r) {
        r.weekIndex = static_cast<std::int16_t>(weekWithEvent(r.calendar, kNationalDraftWeek) + 1);
        r.taskStep = 0;
    });
    const fs::path copy = copyGame(game);
    const fs::path current22 = copy / club / clubCurrent22File("Cats");
    cutInAName(current22);
    const Load l = loadSaying(copy);
    ASSERT_EQ(l.refused, std::nullopt);
    EXPECT_NE(l.said.find(clubCurrent22File("Cats")), std::string::npos) << l.said;
    const LineupFile picked = readCurrentLineup(copy / club.parent_path(), "Cats");
    EXPECT_EQ(std::count(picked.names.begin(), picked.names.end(), std::string()), 0) << "a slot left empty";
    EXPECT_EQ(loadSaying(copy).said, "") << "sound after it was picked again";
    fs::remove_all(copyGame(game));
}

// Loads a harmed copy that must be refused: the message names `file` and
// says why in the words `reason`, and nothing of the career was written.
void expectNamedBeforeAnyWrite(const fs::path& copy, const fs::path& careerRoot, const std::string& file,
                               const std::string& reason, const std::string& what) {
    const auto before = careerFiles(careerRoot);
    const std::optional<std::string> message = load(copy);
    ASSERT_TRUE(message.has_value()) << what << ": the career opened";
    EXPECT_NE(message->find(file), std::string::npos) << what << ": " << *message;
    EXPECT_NE(message->find(reason), std::string::npos) << what << ": not told why: " << *message;
    EXPECT_TRUE(careerFiles(careerRoot) == before) << what << ": the load wrote to the career";
}

// A career in its second year's draft week, its trade week stored with a
// pick traded: the closed season's archives and the pick file are there.
fs::path secondYearInTheDraft(CycleCareer& c) {
    const int draft = weekWithEvent(readSeasonRecord(seasonRecordPath(c.root)).calendar, "National Draft");
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(c.root));
    const fs::path history = c.root / kHistoryFolder;
    Database(c.root / kCurrentFolder / kDataFolder / kSeasonDataDb, OpenMode::ReadOnly)
        .backupTo(history / yearDataDb(r.year - 1));
    Database(c.root / kCurrentFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly)
        .backupTo(history / yearDb(r.year - 1));
    editSeasonRecord(c.root, [&](SeasonRecord& s) {
        s.weekIndex = static_cast<std::int16_t>(draft);
        s.taskStep = 0;
        s.seasonNumber = 2;
    });
    DraftFile picks = resetDraftFile(static_cast<int>(leagueClubs().size()) + 1);
    appendTradedPick(picks, 1, "Cats", "Swans");
    writeDraftFile(draftPickFilePath(c.root, r.year), picks);
    Database stats(c.root / kCurrentFolder / kDataFolder / kSeasonStatsDb);
    stats.exec("CREATE TABLE IF NOT EXISTS TradeWeekStored (Year INTEGER PRIMARY KEY, Picks INTEGER, PickList TEXT)");
    stats.exec("INSERT INTO TradeWeekStored (Year, Picks, PickList) VALUES (?, 1, ?)", {r.year, tradedPickList(picks)});
    // The closed season played a match: one of the Cats' games, stored in
    // both archives.
    {
        Database archive(history / yearDb(r.year - 1));
        const std::string name =
            archive.scalar("SELECT Name FROM AllPlayerStats WHERE team = 'Cats' ORDER BY rowid LIMIT 1").toText();
        archive.exec("UPDATE AllPlayerStats SET Games = 1 WHERE Name = ?", {name});
        schema::ensurePlayerGameTable(archive, name);
        archive.exec("INSERT INTO " + quoteIdentifier(name) +
                         " (Type, Team, Year, Rnd, Opp) VALUES ('Season', 'Cats', ?, 1, 'Swans')",
                     {r.year - 1});
        Database(history / yearDataDb(r.year - 1))
            .exec("INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam) VALUES ('Season', 1, 'Swans', 'Cats')");
    }
    // The crop the season's first round made, drafted from this week.
    c.makeRookieCrop();
    return history;
}

// The task step of `task` in week `week` of the career's calendar.
int stepOf(const fs::path& careerRoot, int week, Task task) {
    const SeasonCalendar calendar = readSeasonRecord(seasonRecordPath(careerRoot)).calendar;
    const auto w = static_cast<std::size_t>(week);
    const std::vector<Task> tasks = weekTasks({calendar.weekPhases[w], calendar.weekEvents[w], calendar.weekRounds[w]});
    const auto at = std::find(tasks.begin(), tasks.end(), task);
    return at == tasks.end() ? -1 : static_cast<int>(at - tasks.begin());
}

// The stored week moved back, the steps of the weeks after it forgotten as
// they were then.
void setStoredWeekBack(const fs::path& careerRoot, int week, int step) {
    setStoredWeek(careerRoot, week, step);
    Database stats(weekCommitDb(careerRoot));
    if (stats.hasTable("WeekSteps")) stats.exec("DELETE FROM WeekSteps WHERE Week > ?", {week});
}

// The career of a game folder, opened as the program opens it.
struct OpenCareer {
    CareerState state;
    Settings settings;
    Random random{3};
    WeekObserver silent;
    CareerWeek week;

    explicit OpenCareer(const fs::path& gameRoot)
        : state([] {
              CareerState s;
              s.careerName = "Career01";
              return s;
          }()),
          week(state, gameRoot, settings, random, silent, gameTasksWithOvalRounds()) {
        week.open();
    }
};

// A game folder whose career was killed (SIGKILL) by `work`, run in a child
// on a copy of `game`: the copy, as the kill left it. `ready`, set by the
// work, opens the kill gate; the child dies at the first commit after it.
fs::path killedCopy(const fs::path& game, const std::string& name,
                    const std::function<void(const fs::path& copy, bool& ready)>& work) {
    const fs::path copy = game.parent_path() / (game.filename().string() + "-" + name);
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const std::string_view part : {kDataFolder, kSeasonFolder}) {
        fs::create_directories(copy / part);
        fs::copy(game / part, copy / part, fs::copy_options::recursive);
    }
    const test::ChildRun run = test::runKilledAt(
        [&] {
            bool ready = false;
            setKillGate([&ready] { return ready; });
            work(copy, ready);
        },
        test::killAt("committed", 1));
    EXPECT_TRUE(run.killed) << name << ": the child was not killed at the commit";
    return copy;
}

// The rows of a staged list as the kill left them.
int listedRows(const fs::path& db, std::string_view table) {
    Database list(db, OpenMode::ReadOnly);
    if (!list.hasTable(table)) return 0;
    return list.scalar("SELECT count(*) FROM " + quoteIdentifier(table)).toInt();
}

// A season's first home-and-away round played by a career of its own, killed
// just past the full time's commit: the round's results are stored, its
// files (the season record, rosters, club and coach records) staged.
fs::path killedPastFullTime(CycleCareer& c) {
    const int week = weekOf(readSeasonRecord(seasonRecordPath(c.root)).calendar, "Season", 1);
    setStoredWeek(c.root, week, stepOf(c.root, week, Task::PlayWeeksGames));
    return killedCopy(c.tmp.path(), "full-time", [](const fs::path& copy, bool& ready) {
        OpenCareer open(copy);
        MatchRound round(open.state, copy, open.settings, open.random, ovalOutline());
        round.load();
        round.setFullTimeHook([&ready](FullTimePoint p) { ready = ready || p == FullTimePoint::FilesListed; });
        round.playRestHidden();
    });
}

// The trade week of the career in `game`, played again: a Cats player and
// their first-round pick go to the Swans for one of theirs, and the kill
// comes just past the week's commit (the players moved in Ratings, the
// picks counted, the pick file and both rosters staged).
fs::path killedPastTradeWeek(const fs::path& game, const fs::path& career) {
    const fs::path root = game / career;
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(root));
    const int week = weekWithEvent(r.calendar, "Start of Off-Season/Trade Week");
    fs::path copy = killedCopy(game, "trade-week", [&](const fs::path& g, bool& ready) {
        const fs::path at = g / career;
        setStoredWeekBack(at, week, stepOf(at, week, Task::TradeWeek));
        Database(at / kCurrentFolder / kDataFolder / kSeasonStatsDb)
            .exec("DELETE FROM TradeWeekStored WHERE Year = ?", {r.year});
        fs::remove(draftPickFilePath(at, r.year));
        // Room under the list limit for the player who comes.
        Database(at / kCurrentFolder / kDataFolder / kSeasonStatsDb)
            .exec("UPDATE Ratings SET Contract = 1 WHERE team IN ('Cats', 'Swans') AND pno > 40");
        OpenCareer open(g);
        WeekContext ctx{open.state, g, open.settings, open.random, open.silent};
        TradeWeekSetup setup = tradeWeekSetup(ctx);
        setup.salaryCap = 1'000'000'000;
        TradeWeek trades(std::move(setup), open.random);
        trades.start();
        const auto first = [&](const std::string& club) {
            return readTeamList(nullptr, at / kCurrentFolder / kListsFolder, club).players[1].name;
        };
        trades.addTradeCPU(trades.clock().key(), "Cats", "Swans",
                           {TradeItem::player(first("Cats")), TradeItem::pick(1, r.year)},
                           {TradeItem::player(first("Swans"))}, 0, 0);
        trades.advanceTrades();
        if (!trades.acceptOffer(1)) throw std::runtime_error("the trade was refused");
        trades.setStoreHook([&ready](TradeStorePoint p) { ready = ready || p == TradeStorePoint::Listed; });
        trades.storeTrades();
    });
    return copy;
}

// The roll-over of the career in `game`, run again in its week: a Cats
// player whose last year ends was traded to the Swans, so the roll-over
// sends him back to the Cats' roster; the kill comes just past its commit.
fs::path killedPastRollOver(const fs::path& game, const fs::path& career) {
    const fs::path root = game / career;
    const SeasonRecord r = readSeasonRecord(seasonRecordPath(root));
    const int week = weekWithEvent(r.calendar, kLastSigningWeek);
    return killedCopy(game, "roll-over", [&](const fs::path& g, bool& ready) {
        const fs::path at = g / career;
        const fs::path current = at / kCurrentFolder;
        const fs::path lists = current / kListsFolder;
        setStoredWeekBack(at, week, stepOf(at, week, Task::PlayerContracts));
        const OpenCareer open(g);
        TeamListFile cats = readTeamList(nullptr, lists, "Cats");
        TeamListFile swans = readTeamList(nullptr, lists, "Swans");
        PlayerRecord moved = cats.players[2];
        cats.players.erase(cats.players.begin() + 2);
        moved.team = "Swans";
        moved.contract = 1;
        swans.players.push_back(moved);
        writeTeamList(nullptr, lists, "Cats", cats);
        writeTeamList(nullptr, lists, "Swans", swans);
        Database(current / kDataFolder / kSeasonStatsDb)
            .exec("UPDATE Ratings SET team = 'Swans', Contract = 1, PendingContract = 0 WHERE Name = ?", {moved.name});
        ready = true;
        advanceContracts(current, lists, r.year);
    });
}

// A staged list's row of the file `ending`, its Bytes edited in place.
void editListedBytes(const fs::path& db, std::string_view table, const std::string& ending,
                     const std::function<void(std::string&)>& edit) {
    Database list(db);
    RecordSet row =
        list.query("SELECT rowid, CAST(Bytes AS BLOB) AS Bytes FROM " + quoteIdentifier(table) + " WHERE Path LIKE ?",
                   {"%" + ending});
    ASSERT_FALSE(row.eof()) << "no row of " << ending << " in " << table;
    std::string bytes = row.getText("Bytes");
    const std::int64_t id = row.value(0).toInt64();
    edit(bytes);
    list.exec("UPDATE " + quoteIdentifier(table) + " SET Bytes = CAST(? AS BLOB) WHERE rowid = ?", {bytes, id});
}

// The fixture's pairs, the closed season's archives, the year's pick file
// and a roster staged by a step killed just past its commit, each damaged:
// named at load, before anything is written. The staged roster lost,
// renamed or swapped for other bytes of the same size is named; left as it
// was, it lands.
TEST(CareerDamage, EachDamageFoundAtLoadIsNamedBeforeAnythingIsWritten) {
    CycleCareer c;
    secondYearInTheDraft(c);
    const fs::path game = c.tmp.path();
    const fs::path career = fs::relative(c.root, game);
    const int year = readSeasonRecord(seasonRecordPath(c.root)).year;
    const fs::path fixtureFile = career / kCurrentFolder / "schedule" / kScheduleDataFile;
    const FixtureFile fixture = readFixtureFile(game / fixtureFile);
    const auto home = [&](int round, int match) {
        return (*findRound(fixture.seasonRounds, round)->homeTeams)[static_cast<std::size_t>(match)];
    };
    // A club resting in the first bye round.
    std::string resting;
    {
        std::set<std::string> playing;
        for (const std::string& club : roundTeams(findRound(fixture.seasonRounds, 12))) playing.insert(club);
        for (const std::string& club : leagueClubs())
            if (!playing.contains(club)) resting = club;
    }
    ASSERT_FALSE(resting.empty()) << "no bye in round 12";

    struct Case {
        std::string what;
        std::string named;
        std::string reason;  // why, in the message's words
        std::function<void(const fs::path& game)> harm;
        fs::path from = {};  // the game folder to harm a copy of, when not `game`
    };
    std::vector<Case> cases;
    const auto pairs = [&](std::string what, std::string reason, std::function<void(FixtureFile&)> edit) {
        cases.push_back({std::move(what), std::string(kScheduleDataFile), std::move(reason), [=](const fs::path& g) {
                             FixtureFile f = readFixtureFile(g / fixtureFile);
                             edit(f);
                             writeFixtureFile(g / fixtureFile, f);
                         }});
    };
    const auto slot = [](DynamicList<FixtureRound>& rounds, int round, bool homeSide, int match) -> std::string& {
        FixtureRound* r = findRound(rounds, round);
        return (*(homeSide ? r->homeTeams : r->awayTeams))[static_cast<std::size_t>(match)];
    };
    pairs("a club against itself", "plays twice in season round 7",
          [&](FixtureFile& f) { slot(f.seasonRounds, 7, false, 1) = home(7, 1); });
    pairs("a club twice in a round", "plays twice in season round 7",
          [&](FixtureFile& f) { slot(f.seasonRounds, 7, true, 2) = home(7, 1); });
    // A club twice in a round of the cup or the finals is as wrong.
    pairs("a club twice in a pre-season round", "plays twice in pre-season round 2", [&](FixtureFile& f) {
        slot(f.preseasonRounds, 2, true, 1) = home(7, 1);
        slot(f.preseasonRounds, 2, false, 2) = home(7, 1);
    });
    pairs("a club twice in a finals week", "plays twice in finals week 2", [&](FixtureFile& f) {
        slot(f.finalsRounds, 2, true, 1) = home(7, 1);
        slot(f.finalsRounds, 2, true, 2) = home(7, 1);
    });
    pairs("a club the career lacks", "season round 3 names Tigerz, who is not one of the career's clubs",
          [&](FixtureFile& f) { slot(f.seasonRounds, 3, true, 2) = "Tigerz"; });
    pairs("a match of one club", "match 1 of season round 5 has one club only",
          [&](FixtureFile& f) { slot(f.seasonRounds, 5, false, 1).clear(); });
    pairs("a bye played, a match lost", "each club plays as many as the others",
          [&](FixtureFile& f) { slot(f.seasonRounds, 12, true, 1) = resting; });
    pairs("a pre-season club the career lacks", "pre-season round 1 names Tigerz",
          [&](FixtureFile& f) { slot(f.preseasonRounds, 1, true, 1) = "Tigerz"; });
    // A round stops at its first empty match: every later match of it, and
    // a match emptied at its end, would never be played.
    pairs("a round's first match emptied", "is empty, and later matches of the round are not", [&](FixtureFile& f) {
        slot(f.seasonRounds, 7, true, 1).clear();
        slot(f.seasonRounds, 7, false, 1).clear();
    });
    pairs("a round's last match emptied", "holds 8 matches, where the fixture's rounds hold 9", [&](FixtureFile& f) {
        const int last = findRound(f.seasonRounds, 7)->slotCount();
        slot(f.seasonRounds, 7, true, last).clear();
        slot(f.seasonRounds, 7, false, last).clear();
    });

    // A season record behind the results stored would play rounds again.
    const SeasonCalendar calendar = readSeasonRecord(seasonRecordPath(c.root)).calendar;
    const auto behind = [&](std::string what, std::string reason, int round, int played,
                            std::vector<std::pair<int, int>> stored) {
        const int week = weekOf(calendar, "Season", round);
        cases.push_back({std::move(what), std::string(kSeasonDataFile), std::move(reason), [=](const fs::path& g) {
                             editSeasonRecord(g / career, [&](SeasonRecord& r) {
                                 r.weekIndex = static_cast<std::int16_t>(week);
                                 r.taskStep = static_cast<std::int16_t>(played > 0 ? 9 : 0);
                                 r.matchesPlayed = static_cast<std::int16_t>(played);
                             });
                             Database data(g / career / kCurrentFolder / kDataFolder / kSeasonDataDb);
                             for (const auto& [rnd, matches] : stored)
                                 for (int m = 1; m <= matches; ++m)
                                     data.exec(
                                         "INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam) VALUES "
                                         "('Season', ?, ?, ?)",
                                         {rnd, home(rnd, m), std::string("Elsewhere")});
                         }});
    };
    behind("the season record set back a week", "it counts 0 matches played in Season round 5, and 9 are stored", 5, 0,
           {{4, 9}, {5, 9}});
    behind("the season record counting fewer matches than stored", "it counts 3 matches played in Season round 5", 5, 3,
           {{5, 9}});
    behind("a later round stored", "2 results of later rounds are stored", 4, 9, {{4, 9}, {5, 2}});

    for (const std::string& archive : {yearDb(year - 1), yearDataDb(year - 1)}) {
        const fs::path file = career / kHistoryFolder / archive;
        for (const auto& [how, what, why] :
             {std::tuple{Damage::Empty, "empty", "the file is empty"},
              std::tuple{Damage::Truncated, "truncated", "malformed"},
              std::tuple{Damage::RandomBytes, "random bytes", "the file is not a database"},
              std::tuple{Damage::Deleted, "deleted", "is missing"}})
            cases.push_back(
                {archive + " " + what, archive, why, [file, how = how](const fs::path& g) { damage(g / file, how); }});
        cases.push_back(
            {archive + " scrambled past its head", archive, "the database cannot be read", [file](const fs::path& g) {
                 std::string b = bytesOf(g / file);
                 ASSERT_GT(b.size(), 3 * 4096u);
                 for (std::size_t i = 4096; i < 3 * 4096; ++i) b[i] = static_cast<char>(b[i] ^ 0x5A);
                 writeBytes(g / file, b);
             }});
        cases.push_back(
            {archive + " without its table", archive, "the database lacks its table", [file](const fs::path& g) {
                 Database db(g / file);
                 db.exec(db.hasTable("LadderNormal") ? "DROP TABLE LadderNormal" : "DROP TABLE Ratings");
             }});
    }

    // An archive of another year in its place, or emptied.
    const fs::path statsArchive = career / kHistoryFolder / yearDb(year - 1);
    const fs::path dataArchive = career / kHistoryFolder / yearDataDb(year - 1);
    const auto archiveSql = [&](std::string what, const fs::path& file, std::string reason, std::string sql) {
        cases.push_back({std::move(what), file.filename().string(), std::move(reason),
                         [file, sql](const fs::path& g) { Database(g / file).exec(sql); }});
    };
    {
        Database archive(game / statsArchive, OpenMode::ReadOnly);
        const std::string player = archive.scalar("SELECT Name FROM AllPlayerStats WHERE Games > 0").toText();
        archiveSql("the stats archive of another year", statsArchive, "'s games of " + std::to_string(year - 2),
                   "UPDATE " + quoteIdentifier(player) + " SET Year = Year - 1");
    }
    archiveSql("the results archive of another year", dataArchive, "it is another year's",
               "UPDATE TeamResults SET Rnd = Rnd + 3");
    archiveSql("the stats archive emptied", statsArchive, "its table AllPlayerStats is empty",
               "DELETE FROM AllPlayerStats");
    archiveSql("the results archive emptied", dataArchive, "its table TeamResults is empty", "DELETE FROM TeamResults");
    // The running season's tables emptied.
    const fs::path seasonData = career / kCurrentFolder / kDataFolder / kSeasonDataDb;
    const fs::path playerHistory = career / kHistoryFolder / kPlayerHistoryDb;
    archiveSql("the ladder emptied", seasonData, "lacks Blues's row of LadderNormal", "DELETE FROM LadderNormal");
    archiveSql("the career's player statistics emptied", playerHistory, "lacks every row of AllPlayerStats",
               "DELETE FROM AllPlayerStats");
    cases.push_back({"an older copy of the career's player statistics, in the season", std::string(kPlayerHistoryDb),
                     "row of AllPlayerStats. It was emptied or replaced by an older copy", [&](const fs::path& g) {
                         editSeasonRecord(g / career, [&](SeasonRecord& r) {
                             r.weekIndex = static_cast<std::int16_t>(weekOf(calendar, "Season", 5));
                             r.taskStep = 0;
                             r.matchesPlayed = 0;
                         });
                         Database(g / playerHistory)
                             .exec("DELETE FROM AllPlayerStats WHERE rowid IN (SELECT max(rowid) FROM AllPlayerStats)");
                     }});

    // A roster against the roster table: a player dropped, or another club's
    // added (not the Cats', whose staged roster lands first).
    const fs::path lists = career / kCurrentFolder / kListsFolder;
    cases.push_back({"a Lions player dropped from their roster", clubListFile("Lions"),
                     "it lacks Lions Player3, whom the career lists at the club", [lists](const fs::path& g) {
                         TeamListFile lions = readTeamList(nullptr, g / lists, "Lions");
                         lions.players.erase(lions.players.begin() + 3);
                         writeTeamList(nullptr, g / lists, "Lions", lions);
                     }});
    cases.push_back({"a Lions player added to the Swans' roster", clubListFile("Swans"),
                     "it holds Lions Player2, whom the career lists at Lions", [lists](const fs::path& g) {
                         TeamListFile swans = readTeamList(nullptr, g / lists, "Swans");
                         swans.players.push_back(readTeamList(nullptr, g / lists, "Lions").players[2]);
                         writeTeamList(nullptr, g / lists, "Swans", swans);
                     }});

    // Files a later week reads: the crop the drafts draft from, and the
    // national draft's record the rookie draft reads.
    cases.push_back({"the rookie crop deleted", clubListFile(rookieClub),
                     "is missing, and the season's drafts will draft from it",
                     [lists](const fs::path& g) { fs::remove(teamListPath(g / lists, rookieClub)); }});
    const fs::path nationalRecord = fs::path(kHistoryFolder) / draftFile(year, kNationalDraftTag);
    cases.push_back(
        {"the national draft held, its record missing", nationalRecord.string(),
         "is missing, and the National Draft of " + std::to_string(year) + " was held",
         [&](const fs::path& g) { editSeasonRecord(g / career, [](SeasonRecord& r) { r.taskStep = 2; }); }});
    cases.push_back({"the national draft's record of random bytes", nationalRecord.string(), "damaged file",
                     [career, nationalRecord](const fs::path& g) {
                         writeBytes(g / career / nationalRecord, std::string(300, '\x5A'));
                     }});

    const fs::path picks = career / draftFile(year, kNationalDraftTag);
    ASSERT_EQ(fs::path(draftPickFilePath(c.root, year)).filename(), picks.filename());
    cases.push_back({"pick file deleted", picks.filename().string(),
                     "is missing, and the trade week of " + std::to_string(year) + " traded 1 draft picks",
                     [picks](const fs::path& g) { fs::remove(g / picks); }});
    cases.push_back({"pick file emptied", picks.filename().string(),
                     "is empty, and the trade week of " + std::to_string(year) + " traded 1 draft picks",
                     [picks](const fs::path& g) { writeBytes(g / picks, ""); }});
    cases.push_back({"pick file deleted, its trade week stored by an older build", picks.filename().string(),
                     "is missing, and the trade week of " + std::to_string(year) + " traded draft picks",
                     [picks, career, year](const fs::path& g) {
                         fs::remove(g / picks);
                         Database(g / career / kCurrentFolder / kDataFolder / kSeasonStatsDb)
                             .exec("UPDATE TradeWeekStored SET Picks = NULL WHERE Year = ?", {year});
                     }});
    cases.push_back({"another year's pick file, as many picks of other clubs", picks.filename().string(),
                     "holds the Lions' round 1 pick to the Crows", [picks](const fs::path& g) {
                         DraftFile other = resetDraftFile(static_cast<int>(leagueClubs().size()) + 1);
                         appendTradedPick(other, 1, "Lions", "Crows");
                         writeDraftFile(g / picks, other);
                     }});
    cases.push_back({"last year's pick file, one pick where the year traded two", picks.filename().string(),
                     "holds 1 traded picks, and the trade week of " + std::to_string(year) + " traded 2",
                     [career, year](const fs::path& g) {
                         Database(g / career / kCurrentFolder / kDataFolder / kSeasonStatsDb)
                             .exec("UPDATE TradeWeekStored SET Picks = 2 WHERE Year = ?", {year});
                     }});
    cases.push_back({"pick file emptied, its trade week's row deleted", picks.filename().string(), "cannot be trusted",
                     [picks, career, year](const fs::path& g) {
                         writeBytes(g / picks, "");
                         Database(g / career / kCurrentFolder / kDataFolder / kSeasonStatsDb)
                             .exec("DELETE FROM TradeWeekStored WHERE Year = ?", {year});
                     }});

    // A Crows player moved to the Eagles, the Crows' roster as it was: the
    // roster read first is the one behind.
    cases.push_back({"a Crows player on the Eagles' roster and the Crows' older one", clubListFile("Crows"),
                     "it holds Crows Player2, whom the career lists at Eagles", [lists, career](const fs::path& g) {
                         PlayerRecord moved = readTeamList(nullptr, g / lists, "Crows").players[2];
                         Database(g / career / kCurrentFolder / kDataFolder / kSeasonStatsDb)
                             .exec("UPDATE Ratings SET team = 'Eagles' WHERE Name = ?", {moved.name});
                         moved.team = "Eagles";
                         TeamListFile eagles = readTeamList(nullptr, g / lists, "Eagles");
                         eagles.players.push_back(moved);
                         writeTeamList(nullptr, g / lists, "Eagles", eagles);
                     }});
    // A line-up file that can be neither read nor made again, found before
    // the archives' stamps are kept.
    cases.push_back({"the Crows' current 22 a folder, the archives' stamps lost", clubCurrent22File("Crows"),
                     "a folder stands in its place", [lists, career](const fs::path& g) {
                         damage(g / lists / "Crows" / clubCurrent22File("Crows"), Damage::Folder);
                         fs::remove(g / career / kHistoryFolder / kArchiveChecksFile);
                     }});

    ASSERT_EQ(load(game), std::nullopt) << "the sound career opens";
    // Its archives, made without stamps, were checked in full and are stamped.
    const ArchiveStamps stamped = readArchiveStamps(c.root / kHistoryFolder);
    for (const std::string& archive : {yearDb(year - 1), yearDataDb(year - 1)}) {
        const std::optional<ArchiveStamp> now = stampArchive(c.root / kHistoryFolder / archive);
        ASSERT_TRUE(now.has_value()) << archive;
        EXPECT_TRUE(stampKept(stamped, *now)) << archive;
    }

    // A step replacing the Cats' roster, killed just past its commit.
    const fs::path rosters = c.root / kCurrentFolder / kListsFolder;
    const fs::path rosterFile = teamListPath(rosters, "Cats");
    TeamListFile cats = readTeamList(nullptr, rosters, "Cats");
    cats.players[1].contract = static_cast<std::int16_t>(cats.players[1].contract + 1);
    const std::vector<std::uint8_t> updated = encodeTeamList(cats);
    const std::vector<std::uint8_t> old = readFileBytes(rosterFile);
    ASSERT_EQ(updated.size(), old.size());
    const test::ChildRun run = test::runKilledAt(
        [&] {
            Database stats(weekCommitDb(c.root));
            Transaction t = stats.transaction();
            const SeasonRecord at = readSeasonRecord(seasonRecordPath(c.root));
            markWeekStep(stats, {at.year, at.weekIndex, "roster"});
            listWeekFiles(stats, c.root, {{rosterFile, updated}});
            t.commit();
            writeWeekFiles(stats, c.root);
        },
        "committed:1");
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(readFileBytes(rosterFile), old);
    fs::path staged;
    for (const auto& e : fs::directory_iterator(rosterFile.parent_path()))
        if (isPendingStageName(e.path().filename().string())) staged = fs::relative(e.path(), game);
    ASSERT_FALSE(staged.empty()) << "nothing staged beside the roster";
    const struct {
        const char* what;
        const char* why;
        std::function<void(const fs::path& file)> harm;
    } stagedHarms[] = {
        {"deleted", "has lost its staged file", [](const fs::path& f) { fs::remove(f); }},
        {"a digit of its name changed", "has lost its staged file",
         [](const fs::path& f) {
             std::string name = f.filename().string();
             char& digit = name[name.find_last_of("0123456789")];
             digit = digit == '9' ? '0' : static_cast<char>(digit + 1);
             fs::rename(f, f.parent_path() / name);
         }},
        {"scrambled, its size kept", "is not what was staged",
         [](const fs::path& f) {
             std::string b = bytesOf(f);
             std::reverse(b.begin() + 10, b.end());
             writeBytes(f, b);
         }},
    };
    for (const auto& k : stagedHarms)
        cases.push_back({std::string("the staged roster ") + k.what, clubListFile("Cats"), k.why,
                         [staged, harm = k.harm](const fs::path& g) { harm(g / staged); }});
    // The list's own row, damaged: each is named before any file lands.
    const fs::path listDb = fs::relative(weekCommitDb(c.root), game);
    for (const auto& [what, why, sql] :
         {std::tuple{"cut to one byte", "not a sound file of their kind", "UPDATE WeekFiles SET Bytes = x'01'"},
          std::tuple{"without its bytes", "the roster file is empty", "UPDATE WeekFiles SET Bytes = NULL"},
          std::tuple{"listed twice", "is listed twice",
                     "INSERT INTO WeekFiles (Seq, Path, Bytes) SELECT Seq + 1, Path, Bytes FROM WeekFiles"}})
        cases.push_back({std::string("the listed roster ") + what, clubListFile("Cats"), why,
                         [listDb, sql = std::string(sql)](const fs::path& g) { Database(g / listDb).exec(sql); }});

    // The same rows, and the whole list, damaged after a kill just past each
    // other kind of commit that stages files: a round's full time, the trade
    // week and the contract roll-over.
    CycleCareer season;
    const fs::path seasonStats = fs::path(kCurrentFolder) / kDataFolder / kSeasonStatsDb;
    const struct {
        std::string kind;
        fs::path game;
        fs::path db;  // the list's database, in the career
        std::string_view table;
        std::string lost;  // the list's database, named when every row is gone
    } killed[] = {
        {"full time", killedPastFullTime(season), fs::path(kCurrentFolder) / kDataFolder / kSeasonDataDb,
         "FullTimeFiles", std::string(kSeasonDataDb)},
        {"trade week", killedPastTradeWeek(game, career), seasonStats, "TradeWeekFiles", std::string(kSeasonStatsDb)},
        {"roll-over", killedPastRollOver(game, career), seasonStats, "ContractRollOverFiles",
         std::string(kSeasonStatsDb)},
    };
    ASSERT_FALSE(HasFailure());
    const std::string catsRow = "Cats/" + clubListFile("Cats");
    for (const auto& k : killed) {
        const fs::path db = career / k.db;
        ASSERT_GT(listedRows(k.game / db, k.table), 0) << k.kind << ": nothing staged";
        const std::string table(k.table);
        const auto row = [&](std::string what, std::string why, std::function<void(std::string&)> edit) {
            cases.push_back(
                {k.kind + ": the listed roster " + what, clubListFile("Cats"), std::move(why),
                 [db, table, catsRow, edit](const fs::path& g) { editListedBytes(g / db, table, catsRow, edit); },
                 k.game});
        };
        row("cut to one byte", "not a sound file of their kind", [](std::string& b) { b = "\x01"; });
        row("emptied", "the roster file is empty", [](std::string& b) { b.clear(); });
        row("marked as another kind", "not a sound file of their kind", [](std::string& b) { b[6] = '\x05'; });
        row("with its size one more", "is not what was staged", [](std::string& b) { ++b[8]; });
        row("with another CRC", "is not what was staged",
            [](std::string& b) { b[12] = static_cast<char>(b[12] ^ 0xFF); });
        cases.push_back({k.kind + ": the listed roster listed twice", clubListFile("Cats"), "is listed twice",
                         [db, table, catsRow](const fs::path& g) {
                             Database list(g / db);
                             const std::string t = quoteIdentifier(table);
                             list.exec("CREATE TEMP TABLE Twice AS SELECT * FROM " + t + " WHERE Path LIKE ?",
                                       {"%" + catsRow});
                             list.exec("UPDATE Twice SET Seq = (SELECT max(Seq) + 1 FROM " + t + ")");
                             list.exec("INSERT INTO " + t + " SELECT * FROM Twice");
                         },
                         k.game});
        cases.push_back(
            {k.kind + ": every row of the list deleted", k.lost,
             "the list of files its last committed step must write is gone",
             [db, table](const fs::path& g) { Database(g / db).exec("DELETE FROM " + quoteIdentifier(table)); },
             k.game});
    }

    // In the season too, the crop the drafts will draft from.
    cases.push_back({"the rookie crop deleted in the season", clubListFile(rookieClub),
                     "is missing, and the season's drafts will draft from it",
                     [lists](const fs::path& g) { fs::remove(teamListPath(g / lists, rookieClub)); }, killed[0].game});

    for (const Case& k : cases) {
        const fs::path copy = copyGame(k.from.empty() ? game : k.from);
        k.harm(copy);
        ASSERT_FALSE(HasFatalFailure()) << k.what;
        expectNamedBeforeAnyWrite(copy, copy / career, k.named, k.reason, k.what);
    }
    // No pick traded: no pick file is needed. The staged roster lands.
    const fs::path copy = copyGame(game);
    fs::remove(copy / picks);
    Database(copy / career / kCurrentFolder / kDataFolder / kSeasonStatsDb)
        .exec("UPDATE TradeWeekStored SET Picks = 0 WHERE Year = ?", {year});
    EXPECT_EQ(load(copy), std::nullopt);
    EXPECT_EQ(readFileBytes(copy / fs::relative(rosterFile, game)), updated) << "the committed roster landed";
    fs::remove_all(copy);
    // Left as the kill left them, the lists land.
    for (const auto& k : killed) {
        const fs::path sound = copyGame(k.game);
        EXPECT_EQ(load(sound), std::nullopt) << k.kind;
        EXPECT_EQ(listedRows(sound / career / k.db, k.table), 0) << k.kind << ": the list did not land";
        fs::remove_all(sound);
        fs::remove_all(k.game);
    }
}

// A career of the default league played under crazy sim, its game folder
// kept as it stood at the start of chosen weeks of its first two years.
struct PlayedCareer {
    CycleCareer c{true};
    fs::path career = fs::relative(c.root, c.tmp.path());
    std::map<std::string, fs::path> kept;

    // Plays on to week `week` of `year` and keeps the game folder as `name`.
    void keep(const std::string& name, int year, int week) {
        c.playUntil(year, week);
        const fs::path to = c.tmp.path().parent_path() / (c.tmp.path().filename().string() + "-" + name);
        fs::remove_all(to);
        for (const std::string_view part : {kDataFolder, kSeasonFolder}) {
            fs::create_directories(to / part);
            fs::copy(c.tmp.path() / part, to / part, fs::copy_options::recursive);
        }
        kept[name] = to;
    }
    ~PlayedCareer() {
        for (const auto& [name, folder] : kept) fs::remove_all(folder);
    }
};

// A club whose re-signing order, as kept in `before`, names a player the
// roll-over has since taken off the club in `after`.
std::string clubWithALapsedPlayer(const fs::path& before, const fs::path& after) {
    Database stats(after / kCurrentFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    for (const std::string& club : leagueClubs()) {
        const ClubRecord record = readClubRecord(clubRecordPath(before / kCurrentFolder / kListsFolder, club));
        for (const std::string& name : record.resignPriority ? *record.resignPriority : std::vector<std::string>{}) {
            const SqlValue team = stats.scalar("SELECT team FROM Ratings WHERE Name = ?", {name});
            if (!name.empty() && !team.isNull() && team.toText() != club) return club;
        }
    }
    return {};
}

// A club that lost a player under contract to a club read after it (later in
// the career's order) between the kept weeks `before` and `after`.
std::string clubThatLostAPlayerOnward(const fs::path& before, const fs::path& after) {
    Database was(before / kCurrentFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    Database now(after / kCurrentFolder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    const std::vector<std::string> clubs = leagueClubs();
    const auto order = [&](const std::string& club) { return std::find(clubs.begin(), clubs.end(), club); };
    for (RecordSet rs = now.query("SELECT Name, team FROM Ratings WHERE Contract > 0"); !rs.eof(); rs.moveNext()) {
        const SqlValue then = was.scalar("SELECT team FROM Ratings WHERE Name = ?", {rs.getText("Name")});
        if (then.isNull()) continue;
        const auto from = order(then.toText());
        const auto to = order(rs.getText("team"));
        if (from != clubs.end() && to != clubs.end() && from < to) return *from;
    }
    return {};
}

// The damage of a played career: its tables emptied, and its files put
// back from earlier weeks or taken from another club or year, in the
// season and through the break and the off-season. Each is named with its
// file at load, before anything is written.
TEST(CareerDamage, EachDamageOfAPlayedCareerIsNamedBeforeAnythingIsWritten) {
    PlayedCareer p;
    const int first = p.c.firstYear;
    const SeasonCalendar year1 = buildCalendar(first);
    const SeasonCalendar year2 = buildCalendar(first + 1);
    const int tradeWeek = weekWithEvent(year2, kTradeWeek);
    const int draftWeek = weekWithEvent(year2, kNationalDraftWeek);
    const int listsWeek = weekWithEvent(year2, kChristmasWeek1);
    p.keep("round 6", first, weekOf(year1, "Season", 6));
    p.keep("round 11", first, weekOf(year1, "Season", 11));
    p.keep("break 1", first + 1, 1);
    p.keep("break 3", first + 1, 3);
    p.keep("before trades", first + 1, tradeWeek - 1);
    p.keep("draft", first + 1, draftWeek);
    p.keep("after draft", first + 1, draftWeek + 2);
    p.keep("after lists", first + 1, listsWeek + 3);
    ASSERT_FALSE(HasFatalFailure());
    const fs::path career = p.career;
    const fs::path data = career / kCurrentFolder / kDataFolder;
    const fs::path lists = career / kCurrentFolder / kListsFolder;
    const std::string coach = coachRecordFile(readSeasonRecord(seasonRecordPath(p.c.root)).userName);
    struct Case {
        std::string at;  // the kept week harmed
        std::string what;
        std::string named;
        std::string reason;  // why, in the message's words
        std::function<void(const fs::path& game)> harm;
    };
    std::vector<Case> cases;
    const auto sql = [&](std::string at, std::string what, std::string named, std::string reason, fs::path db,
                         std::string statement) {
        cases.push_back({std::move(at), std::move(what), std::move(named), std::move(reason),
                         [db, statement](const fs::path& g) { Database(g / db).exec(statement); }});
    };
    // `file` (in the game folder) put back as it was at the kept week `from`.
    const auto older = [&](std::string at, std::string from, fs::path file, std::string named, std::string reason) {
        cases.push_back({std::move(at), "its " + file.string() + " of " + from, std::move(named), std::move(reason),
                         [from = p.kept.at(from), file](const fs::path& g) {
                             fs::copy_file(from / file, g / file, fs::copy_options::overwrite_existing);
                         }});
    };
    const auto crowsRecordAsCats = [&](std::string at) {
        cases.push_back({std::move(at), "the Crows' club record over the Cats'", "Cats/" + std::string(kTeamDataFile),
                         "is another club's", [lists](const fs::path& g) {
                             fs::copy_file(clubRecordPath(g / lists, "Crows"), clubRecordPath(g / lists, "Cats"),
                                           fs::copy_options::overwrite_existing);
                         }});
    };
    const std::string seasonData(kSeasonDataDb), seasonStats(kSeasonStatsDb);

    // In the season: a match's tables emptied, results and games put back.
    sql("round 11", "its results deleted", seasonData, "the 0 season results of TeamResults make 0",
        data / kSeasonDataDb, "DELETE FROM TeamResults");
    older("round 11", "round 6", data / kSeasonDataDb, seasonData, "is behind the other");
    older("round 11", "round 6", data / kSeasonStatsDb, seasonStats, "is behind the season record");
    sql("round 11", "the coaches' season emptied", seasonStats, "lacks Blues's row of AllCoachStats",
        data / kSeasonStatsDb, "DELETE FROM AllCoachStats");
    sql("round 11", "the votes emptied", seasonData, "its table Votes holds 0 rows", data / kSeasonDataDb,
        "DELETE FROM Votes");
    sql("round 11", "the injuries emptied", seasonData, "it lacks the injury of", data / kSeasonDataDb,
        "DELETE FROM Injury");
    sql("round 11", "the development points emptied", seasonStats, "'s row of Plim", data / kSeasonStatsDb,
        "DELETE FROM Plim");
    sql("round 11", "the roster table emptied", seasonStats, "its table Ratings disagrees with the rosters of",
        data / kSeasonStatsDb, "DELETE FROM Ratings");
    cases.push_back(
        {"round 11", "a player's game table dropped", seasonStats, "it lacks the table of", [data](const fs::path& g) {
             Database stats(g / data / kSeasonStatsDb);
             const std::string name = stats.scalar("SELECT Name FROM AllPlayerStats WHERE Games > 0 LIMIT 1").toText();
             stats.exec("DROP TABLE " + quoteIdentifier(name));
         }});
    // Another year's fixture, the Crows' record, and older copies.
    older("round 11", "after lists", career / kCurrentFolder / "schedule" / kScheduleDataFile,
          std::string(kScheduleDataFile), "It is another year's or an older copy");
    crowsRecordAsCats("round 11");
    older("round 11", "round 6", lists / "Cats" / kTeamDataFile, "Cats/" + std::string(kTeamDataFile),
          "it lacks the nominations of season round 6");
    older("round 11", "round 6", lists / "Cats" / clubListFile("Cats"), clubListFile("Cats"),
          "is behind the season's tables");
    older("round 11", "round 6", career / kHistoryFolder / kPlayerHistoryDb, std::string(kPlayerHistoryDb),
          "career games for");
    older("round 11", "round 6", career / coach, coach, "goals of Cats this season");

    // Through the break and the off-season: the season record two weeks
    // old, and week 5's at week 10.
    older("break 3", "break 1", career / kSeasonDataFile, std::string(kSeasonDataFile), "is behind the steps stored");
    older("after draft", "draft", career / kSeasonDataFile, std::string(kSeasonDataFile), "is behind the steps stored");
    older("after draft", "before trades", career / kSeasonDataFile, std::string(kSeasonDataFile),
          "is behind the steps stored");
    older("after draft", "before trades", data / kSeasonStatsDb, seasonStats, "is behind the season record");
    const std::string lapsedClub =
        clubWithALapsedPlayer(p.kept.at("before trades") / career, p.kept.at("after draft") / career);
    ASSERT_FALSE(lapsedClub.empty()) << "no club's re-signing order lost a player at the roll-over";
    older("after draft", "before trades", lists / lapsedClub / kTeamDataFile,
          lapsedClub + "/" + std::string(kTeamDataFile), "is older than the year's roll-over of contracts");
    crowsRecordAsCats("after draft");
    sql("after draft", "the reports emptied", seasonData, "it lacks the report of", data / kSeasonDataDb,
        "DELETE FROM Report");
    sql("after draft", "the roster table emptied", seasonStats, "its table Ratings disagrees with the rosters of",
        data / kSeasonStatsDb, "DELETE FROM Ratings");
    older("after lists", "after draft", career / kHistoryFolder / kPlayerHistoryDb, std::string(kPlayerHistoryDb),
          "'s row of AllPlayerStats. It was emptied or replaced by an older copy");
    // A roster from before the trade week, one of its players since moved to
    // a club read after it.
    const std::string traded =
        clubThatLostAPlayerOnward(p.kept.at("before trades") / career, p.kept.at("after draft") / career);
    ASSERT_FALSE(traded.empty()) << "no player moved onward between the trade week and the draft";
    older("after draft", "before trades", lists / traded / clubListFile(traded), clubListFile(traded),
          "whom the career lists at");
    // A later copy of the season statistics, as another career of the same
    // league would be: the files it is checked against one by one agree with
    // the rest, so it is the one named.
    const std::string oddStats = seasonStats + " is another career's or another week's copy";
    older("round 6", "round 11", data / kSeasonStatsDb, seasonStats, oddStats);
    cases.push_back(
        {"before trades", "a later seasonStats.mdb whose trade week traded a pick", seasonStats, oddStats,
         [from = p.kept.at("after draft"), db = data / kSeasonStatsDb, year = first + 1](const fs::path& g) {
             fs::copy_file(from / db, g / db, fs::copy_options::overwrite_existing);
             Database(g / db).exec("UPDATE TradeWeekStored SET Picks = 1, PickList = ? WHERE Year = ?",
                                   {std::string("1\tCrows\tCats"), year});
         }});
    // Another career's season statistics: its players are on no roster here.
    CycleCareer other;
    const fs::path otherStats = other.root / kCurrentFolder / kDataFolder / kSeasonStatsDb;
    cases.push_back({"round 11", "another career's seasonStats.mdb", seasonStats,
                     "whom neither playerHistory.mdb nor the club's roster file",
                     [otherStats, data](const fs::path& g) {
                         fs::copy_file(otherStats, g / data / kSeasonStatsDb, fs::copy_options::overwrite_existing);
                     }});

    for (const auto& [name, folder] : p.kept) {
        const fs::path copy = copyGame(folder);
        EXPECT_EQ(load(copy), std::nullopt) << name << ": the sound career opens";
        fs::remove_all(copy);
    }
    for (const Case& k : cases) {
        const fs::path copy = copyGame(p.kept.at(k.at));
        k.harm(copy);
        ASSERT_FALSE(HasFatalFailure()) << k.what;
        expectNamedBeforeAnyWrite(copy, copy / career, k.named, k.reason, k.at + ", " + k.what);
        fs::remove_all(copy);
    }
}

// Settings files that cannot be read: the career plays on with the sound
// settings in memory and says so; with none ever read it stops, naming the
// file, whether the file is damaged or missing.
TEST(CareerDamage, ASettingsFileThatCannotBeReadStopsOnlyWhenNoneWasRead) {
    CycleCareer c;
    const fs::path game = c.tmp.path();
    const fs::path file = fs::path(kDataFolder) / settingsFile(kOriginalSettings);
    Settings read;
    ASSERT_EQ(loadSettings(game, kOriginalSettings, read).status, SettingsLoad::Loaded);
    ASSERT_TRUE(read.readFromFile);
    for (const auto& [how, what] :
         {std::pair{Damage::Empty, "empty"}, std::pair{Damage::Truncated, "truncated"},
          std::pair{Damage::RandomBytes, "random bytes"}, std::pair{Damage::Deleted, "deleted"}}) {
        const fs::path copy = copyGame(game);
        damage(copy / file, how);
        const Load never = loadSaying(copy);
        ASSERT_TRUE(never.refused.has_value()) << what << ": played on with no settings ever read";
        EXPECT_NE(never.refused->find(settingsFile(kOriginalSettings)), std::string::npos) << *never.refused;
        Settings before = read;
        const Load played = loadSaying(copy, before);
        EXPECT_EQ(played.refused, std::nullopt) << what;
        EXPECT_FALSE(played.said.empty()) << what << ": played on without a word";
    }
    // A value out of its range is damage too, and changes nothing in memory.
    const fs::path copy = copyGame(game);
    SettingsRecord s = factorySettings();
    s.areaTable[2][1][5] = 250;
    writeFileAtomic(copy / file, encodeSettings(s));
    Settings mine = read;
    mine.areaTable[2][1][5] = 77;
    EXPECT_EQ(loadSettings(copy, kOriginalSettings, mine).status, SettingsLoad::Damaged);
    EXPECT_EQ(mine.areaTable[2][1][5], 77);
    EXPECT_EQ(loadSaying(copy, mine).refused, std::nullopt);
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
        RecordSet rs = stats.query(
            "SELECT Name, team FROM Ratings WHERE instr(Name, ?) > 0 AND team <> 'Extras' "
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
    if (team.toText() == club) EXPECT_EQ(readListPlayer(nullptr, current / kListsFolder, club, name).name, name);
    Database archive(c.root / kHistoryFolder / yearDb(c.firstYear), OpenMode::ReadOnly);
    const int games = archive.scalar("SELECT Games FROM AllPlayerStats WHERE Name = ?", {name}).toInt();
    EXPECT_GT(games, 0) << name;
    // The season's archives, read in full as a load without their stamps
    // reads them, hold their own year.
    fs::remove(c.root / kHistoryFolder / kArchiveChecksFile);
    EXPECT_EQ(checkCareerArchives(c.root, readSeasonRecord(seasonRecordPath(c.root))), std::nullopt);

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

namespace {

// A year end cut short after its folder was made read-only leaves a
// journal that cannot be rolled back: the sound database is said to be one
// the game cannot write, naming the folder, never called damaged; once the
// folder may be written again the career opens.
TEST(CareerDamage, ADatabaseInAFolderThatCannotBeWrittenIsSaidSoNotDamaged) {
    CycleCareer c;
    const fs::path data = c.root / kCurrentFolder / kDataFolder;
    const fs::path stats = data / kSeasonStatsDb;
    ASSERT_EQ(careerLoadRefusal(c.root), std::nullopt);
    // Written past what the cache holds, so the file changes before the
    // commit the kill stops.
    const ChildRun run = runKilledAt(
        [&] {
            Database db(stats);
            db.execScript("PRAGMA cache_size = 4");
            Transaction t = db.transaction();
            db.execScript(
                "CREATE TABLE Filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                "WHERE i < 2000) INSERT INTO Filler SELECT randomblob(500) FROM n;");
            t.commit();
        },
        killAt("commit", 1));
    ASSERT_TRUE(run.killed);
    ASSERT_TRUE(fs::exists(stats.string() + "-journal"));

    const std::string said =
        runWithFolderReadOnly(c.root, [&] { return careerLoadRefusal(c.root).value_or("opened"); });
    EXPECT_NE(said.find("cannot be written"), std::string::npos) << said;
    EXPECT_NE(said.find(data.string()), std::string::npos) << said;
    EXPECT_EQ(said.find("damaged"), std::string::npos) << said;

    EXPECT_EQ(careerLoadRefusal(c.root), std::nullopt) << "the journal rolls back once it can";
    EXPECT_FALSE(Database(stats, OpenMode::ReadOnly).hasTable("Filler"));
}

}  // namespace
