/*
 * Installs the default league into a temporary folder and examines what it left there: club
 * folders, the Ratings and Plim tables, roster files and lineup files. The fixture installs once,
 * and its tests share that folder through static members, each first asserting that the
 * installation took place. Further installs into the same folder are expected to be refused. The
 * seed test stands apart: it fills two folders of its own and compares them file by file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "career/lists/ListManagement.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Lookups.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "development/generation/NameDraws.h"
#include "editors/factory/DefaultLeague.h"
#include "editors/roster/RosterSlot.h"
#include "market/ContractFinance.h"
#include "support/RecordFileRoundTrip.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

fs::path listOf(const test::TempDir& dir) { return dir.path() / "lists" / "default2020"; }

// Built once per suite: a league runs ~800 players through the factory.
class DefaultLeague : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the suite's first test, but builds a new fixture object
    // for each test. The results therefore have to live in static members.
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        DefaultLeagueOptions options;
        options.progress = [](int percent) { progress_.push_back(percent); };
        made_ = installDefaultLeague(GameFolder(dir_->path()), QUENDARA_ASSETS_DIR, options);
    }
    static void TearDownTestSuite() { delete dir_; }
    // Opened read-only, so a query in one test cannot change the league the others look at.
    static Database db() { return Database(listOf(*dir_) / "seasonStats.mdb", OpenMode::ReadOnly); }

    // A pointer, so that the folder's lifetime is tied to suite set-up and tear-down and not to
    // the start and end of the program.
    static inline test::TempDir* dir_ = nullptr;
    static inline bool made_ = false;
    static inline std::vector<int> progress_;
};

TEST_F(DefaultLeague, ReportsProgressFromStartToEndOnlyWhileBuilding) {
    ASSERT_TRUE(made_);
    ASSERT_GT(progress_.size(), 18u) << "at least one report per club";
    EXPECT_EQ(progress_.front(), 0);
    EXPECT_EQ(progress_.back(), 100);
    // Equal neighbours pass: the percentage may repeat but must not fall.
    EXPECT_TRUE(std::is_sorted(progress_.begin(), progress_.end()));
    std::vector<int> again;
    DefaultLeagueOptions options;
    options.progress = [&again](int percent) { again.push_back(percent); };
    EXPECT_FALSE(installDefaultLeague(GameFolder(dir_->path()), QUENDARA_ASSETS_DIR, options));
    EXPECT_TRUE(again.empty()) << "a league already there builds nothing and says nothing";
}

TEST_F(DefaultLeague, HoldsExactlyTheEighteenClubFoldersAndIsNotMadeTwice) {
    ASSERT_TRUE(made_);
    std::set<std::string> folders;
    for (const std::string& f : listSubfolders(listOf(*dir_))) {
        folders.insert(f);
    }
    // A set drops duplicates, so a size of 18 also proves that the club names differ.
    const std::set<std::string> clubs(defaultLeagueClubs().begin(), defaultLeagueClubs().end());
    EXPECT_EQ(clubs.size(), 18u);
    for (const std::string& club : clubs) {
        // An empty code would mean the game's lookup does not know the club.
        EXPECT_FALSE(convertNicknameToCode(club).empty()) << club;
    }
    // Comparing whole sets catches a stray folder as well as a missing one, whatever order the
    // directory is read in.
    EXPECT_EQ(folders, clubs);
    for (const std::string& club : clubs) {
        EXPECT_TRUE(fs::exists(listOf(*dir_) / club / clubListFile(club))) << club;
    }
    EXPECT_FALSE(fs::exists(dir_->path() / "lists" / ".default2020.building"));
    EXPECT_FALSE(installDefaultLeague(GameFolder(dir_->path()), QUENDARA_ASSETS_DIR));
}

TEST_F(DefaultLeague, EveryClubFieldsAFullSideWithinTheCap) {
    ASSERT_TRUE(made_);
    Database d = db();
    // Counts players without a Plim row. A join on Name would silently leave them out of the
    // averages taken in other tests.
    EXPECT_EQ(d.scalar("SELECT COUNT(*) FROM Ratings r WHERE NOT EXISTS "
                       "(SELECT 1 FROM Plim p WHERE p.Name = r.Name)")
                  .toInt(),
              0);
    // Names must be unique, because the lineup files, Plim and the roster lookups identify a
    // player by name alone.
    EXPECT_EQ(d.scalar("SELECT COUNT(DISTINCT Name) FROM Ratings").toInt(),
              d.scalar("SELECT COUNT(*) FROM Ratings").toInt());
    // The lineup groups: forward fifty 2, forward 4, centre 5, back 4, back
    // fifty 2, ruck 1, and 4 on the interchange.
    const std::map<std::string, int> need = {{"Forward Fifty", 2}, {"Forward", 4},    {"Center", 5},
                                             {"Back", 4},          {"Back Fifty", 2}, {"Ruck", 1}};
    std::vector<double> averages;
    for (const std::string& club : defaultLeagueClubs()) {
        RecordSet rs =
            d.query("SELECT \"preferred pos\" AS p, COUNT(*) AS n FROM Ratings WHERE team = ? GROUP BY p", {club});
        std::map<std::string, int> have;
        int total = 0;
        for (; !rs.eof(); rs.moveNext()) {
            have[rs.getText("p")] = rs.getInt("n");
            total += rs.getInt("n");
        }
        for (const auto& [position, n] : need) {
            // A position the club lacks altogether reads as 0 from the map and fails here instead
            // of being passed over.
            EXPECT_GE(have[position], n) << club << " " << position;
        }
        // The 22 who play and at least ten more.
        EXPECT_GE(total, 22 + 10) << club;
        EXPECT_LE(d.scalar("SELECT SUM(Salary) FROM Ratings WHERE team = ?", {club}).toDouble(), Settings{}.salaryCap)
            << club;
        // Counts players with less than one contract year or without a positive salary; there must
        // be none.
        EXPECT_EQ(
            d.scalar("SELECT COUNT(*) FROM Ratings WHERE team = ? AND (contract < 1 OR Salary <= 0)", {club}).toInt(),
            0)
            << club;
        averages.push_back(d.scalar("SELECT AVG(overall) FROM Ratings WHERE team = ?", {club}).toDouble());

        // The lineup file starts with the 22 in slot order.
        std::ifstream in(listOf(*dir_) / club / clubCurrent22File(club));
        std::string line;
        // The first line of the file is not a player and is read only to get past it.
        std::getline(in, line);
        // The 18 placed slots, 2 + 4 + 5 + 4 + 2 + 1. The four on the interchange may play in
        // whatever position, so the check stops before them.
        const std::vector<std::string> groups = {"Forward Fifty", "Forward Fifty", "Forward", "Forward", "Forward",
                                                 "Forward",       "Center",        "Center",  "Center",  "Center",
                                                 "Center",        "Back",          "Back",    "Back",    "Back",
                                                 "Back Fifty",    "Back Fifty",    "Ruck"};
        for (const std::string& group : groups) {
            ASSERT_TRUE(std::getline(in, line)) << club;
            // getline cuts at the line feed only. A carriage return left at the end would keep the
            // name from matching the database.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            EXPECT_EQ(d.scalar("SELECT \"preferred pos\" FROM Ratings WHERE Name = ?", {line}).toText(), group)
                << club << " " << line;
        }
    }
    // Clubs differ in strength.
    const auto [weakest, strongest] = std::minmax_element(averages.begin(), averages.end());
    // Compares the club averages gathered in the loop: the best must lead the worst by more than 8
    // points of overall.
    EXPECT_GT(*strongest - *weakest, 8);
}

TEST_F(DefaultLeague, AgesAndQualitySpreadAndNamesComeFromTheLists) {
    ASSERT_TRUE(made_);
    Database d = db();
    std::map<int, int> ages;
    RecordSet rs = d.query("SELECT Name, DOB, overall, lineupType FROM Ratings");
    const NameLists names = storeNames(dir_->path() / "data");
    int rookies = 0;
    int stars = 0;
    int fringe = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const CivilDate born = civilFromOle(*oleFromIso(rs.getText("DOB")));
        // Age here is the difference in years alone, without regard to the birthday.
        ++ages[kDefaultLeagueYear - born.y];
        // Each comparison adds 1 when true and 0 when false.
        rookies += rs.getText("lineupType") == "r";
        stars += rs.getInt("overall") >= 80;
        fringe += rs.getInt("overall") < 40;
        const std::string name = rs.getText("Name");
        const auto space = name.find(' ');
        EXPECT_NE(std::find(names.firstNames.begin(), names.firstNames.end(), name.substr(0, space)),
                  names.firstNames.end())
            << name;
        // The name is split at its first space and the whole rest is looked up as the surname, so
        // a surname with a space in it would still be found.
        EXPECT_NE(std::find(names.surnames.begin(), names.surnames.end(), name.substr(space + 1)), names.surnames.end())
            << name;
    }
    // The map is ordered by age, so its first key is the youngest player and its last the oldest.
    EXPECT_EQ(ages.begin()->first, 18);
    EXPECT_GE(ages.rbegin()->first, 32);
    // 90 in the whole league, an average of five a club; the spread between clubs is not looked at
    // here.
    EXPECT_EQ(rookies, 18 * 5);
    EXPECT_GT(stars, 18);
    EXPECT_GT(fringe, 18);
}

// The league starts as the game's development leaves a league: potential
// falls and Plim points and leadership grow with age, and the 22 are older
// and better than the rest of the list.
TEST_F(DefaultLeague, AgeSetsPotentialPlimAndLeadership) {
    ASSERT_TRUE(made_);
    Database d = db();
    // Averages an SQL expression over the players aged from one year to another, both included.
    // The expression is pasted into the query text, so it can use r, p and the bound league year
    // ?1; the year and the age limits are bound as values.
    auto mean = [&d](const std::string& what, int from, int to) {
        return d
            .scalar("SELECT AVG(" + what +
                        ") FROM Ratings r JOIN Plim p ON p.Name = r.Name WHERE ?1 - "
                        "CAST(substr(r.DOB, 1, 4) AS INTEGER) BETWEEN ?2 AND ?3",
                    {kDefaultLeagueYear, from, to})
            .toDouble();
    };
    EXPECT_GT(mean("r.Potential", 18, 20), 70);
    EXPECT_LT(mean("r.Potential", 27, 40), 50);
    // Adds up six Plim columns for each player. The average from age 26 on must be more than four
    // times that of the 18 and 19 year olds.
    EXPECT_GT(mean("p.r + p.bf + p.b + p.c + p.f + p.ff", 26, 40),
              4 * mean("p.r + p.bf + p.b + p.c + p.f + p.ff", 18, 19));
    EXPECT_GT(mean("r.leadership", 26, 40), mean("r.leadership", 18, 19) + 10);

    double starters = 0;
    double startersOverall = 0;
    for (const std::string& club : defaultLeagueClubs()) {
        std::ifstream in(listOf(*dir_) / club / clubCurrent22File(club));
        std::string line;
        std::getline(in, line);
        // The count is tested before the read, so the loop stops after 22 names and does not take
        // a following line.
        for (int i = 0; i < 22 && std::getline(in, line); ++i) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            RecordSet rs = d.query("SELECT DOB, overall FROM Ratings WHERE Name = ?", {line});
            ASSERT_FALSE(rs.eof()) << line;
            starters += kDefaultLeagueYear - civilFromOle(*oleFromIso(rs.getText("DOB"))).y;
            startersOverall += rs.getDouble("overall");
        }
    }
    const double clubs = static_cast<double>(defaultLeagueClubs().size());
    // The divisor is the full 22 places a club, 396 for 18 clubs. On the right, ?1 is the league
    // year that mean() binds anyway, and the range 0 to 99 takes in the whole league.
    EXPECT_GT(starters / (22 * clubs), mean("?1 - CAST(substr(r.DOB, 1, 4) AS INTEGER)", 0, 99));
    EXPECT_GT(startersOverall / (22 * clubs), mean("r.overall", 0, 99) + 10);
}

// A new career starts from these lists: each must already keep the limits
// the list screens and the drafts enforce.
TEST_F(DefaultLeague, EveryClubsListsAreWithinTheLimitsFromTheStart) {
    ASSERT_TRUE(made_);
    Database d = db();
    for (const std::string& club : defaultLeagueClubs()) {
        const TeamListFile roster = readTeamList(nullptr, listOf(*dir_), club);
        int current = 0;
        int rookies = 0;
        int listed = 0;
        RecordSet rs = d.query("SELECT Name, lineupType FROM Ratings WHERE team = ?", {club});
        for (; !rs.eof(); rs.moveNext()) {
            // Each player in Ratings is looked up in the club's roster file; an empty name in the
            // result means he is not there.
            const PlayerRecord p = getPlayerFromList(roster, rs.getText("Name"));
            ASSERT_FALSE(p.name.empty()) << club << " " << rs.getText("Name");
            // The place follows from both lineup types, the database's and the roster file's, so
            // the two sources have to agree well enough to give one.
            const ListPlace place = listPlace(rs.getText("lineupType"), p.lineupType);
            EXPECT_NE(place, ListPlace::None) << club << " " << p.name;
            current += place == ListPlace::Current;
            rookies += place == ListPlace::Rookie;
            ++listed;
        }
        EXPECT_LE(current, kMaxCurrentList) << club;
        EXPECT_GE(current, 22 + 10) << club;
        EXPECT_GT(rookies, 0) << club;
        // listed counts each player whatever his place, so this limit covers more than the current
        // and rookie lists checked above.
        EXPECT_LE(listed, kCapListPlaces) << club;
    }
}

// Every record file the installation ships or generates, and the settings
// file start-up installs beside them, comes back byte for byte through its
// reader and writer.
TEST_F(DefaultLeague, EveryRecordFileWritesBackByteForByte) {
    ASSERT_TRUE(made_);
    const test::RecordFilesWrittenBack back = test::writeBackRecordFiles(dir_->path());
    // Problems are collected and reported one by one, so a single run names each file that failed.
    for (const std::string& problem : back.problems) ADD_FAILURE() << problem;
    // One roster list for each club. The lookup first asks whether the key exists, because at()
    // would throw when no roster list was checked.
    EXPECT_EQ(back.checked.count("roster list") ? back.checked.at("roster list") : 0, 18);
    for (const char* table : {"injury table", "report table", "scouting phrases", "state table", "town table"}) {
        EXPECT_EQ(back.checked.count(table), 1u) << table;
    }
    const std::vector<std::uint8_t> settings = encodeSettings(factorySettings());
    // The settings are encoded in memory, decoded and encoded again. Comparing the bytes shows
    // that the round trip loses nothing.
    EXPECT_EQ(encodeSettings(decodeSettings(settings, "original.qzx")), settings);
}

// Two installations from the same seed.
TEST(DefaultLeagueSeed, SameSeedGivesIdenticalFiles) {
    test::TempDir a;
    test::TempDir b;
    // Neither call passes options, so both installations run on the same defaults.
    ASSERT_TRUE(installDefaultLeague(GameFolder(a.path()), QUENDARA_ASSETS_DIR));
    ASSERT_TRUE(installDefaultLeague(GameFolder(b.path()), QUENDARA_ASSETS_DIR));
    std::map<std::string, std::vector<std::uint8_t>> files[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path root = listOf(i == 0 ? a : b);
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.is_regular_file()) {
                // Keyed by the path below the list folder, so the different names of the two
                // temporary folders do not matter.
                files[i][fs::relative(e.path(), root).string()] = readFileBytes(e.path());
            }
        }
    }
    // More than 54 files, three for each club, which rules out a match between two nearly empty
    // folders.
    ASSERT_GT(files[0].size(), 18u * 3);
    ASSERT_EQ(files[0].size(), files[1].size());
    for (const auto& [name, bytes] : files[0]) {
        // With equal counts, finding each name of the first set in the second proves that both
        // hold the same files.
        ASSERT_TRUE(files[1].count(name)) << name;
        // Compared inside EXPECT_TRUE, so a failure prints the file's name and not its whole
        // contents.
        EXPECT_TRUE(bytes == files[1].at(name)) << name;
    }
}

}  // namespace
}  // namespace quendara
