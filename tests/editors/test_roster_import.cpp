/*
 * Checks the import that turns a roster list's database into a folder of list and lineup files for
 * each club. Every test starts from a fresh temporary folder holding the list "mylist" with the
 * fixture database; it may alter the database or the folders, runs the import, and then reads back
 * the disk, the database and what the observer recorded. Expected players come from
 * expectedPlayer, which builds a full record that a test then adjusts for the few rows that
 * differ. The last tests cover lists made from an outside database and an import that was stored
 * but not yet put in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "data/records/TeamList.h"
#include "editors/roster/RosterImport.h"
#include "editors/test_roster_fixture.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// Stands in for the user during an import: it keeps the progress steps and every question about
// folders, and answers with agree. As agree starts false, a run removes no folder unless the test
// has said yes beforehand.
struct RecordingObserver : RosterJobObserver {
    std::vector<int> steps;
    bool agree = false;
    std::vector<std::vector<std::string>> asked;
    void progress(int percent) override { steps.push_back(percent); }
    bool confirmRemoveFolders(const std::vector<std::string>& folders) override {
        // The question is recorded before the answer is given, so a test can count the questions
        // whichever way they were answered.
        asked.push_back(folders);
        return agree;
    }
};

// The bytes are taken over unchanged, so a comparison also sees the carriage returns of the line
// ends.
std::string fileText(const fs::path& p) {
    const auto bytes = readFileBytes(p);
    return std::string(bytes.begin(), bytes.end());
}

// Binary mode keeps "\r\n" as two bytes on every platform. The stream is a temporary that closes
// at the end of the statement, so the file is complete on return; the parent folder has to exist,
// as a stream creates none.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Every file under a folder with its bytes, by relative path.
std::map<std::string, std::vector<std::uint8_t>> snapshot(const fs::path& root) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Folders get no entry of their own, so two snapshots can be equal although one tree has
        // an extra empty folder.
        if (e.is_regular_file()) {
            files[fs::relative(e.path(), root).string()] = readFileBytes(e.path());
        }
    }
    return files;
}

// The record that the fixture's row must give, written out from the rating
// tables rather than through the import's own code.
PlayerRecord expectedPlayer(const std::string& team, const std::string& first, const std::string& surname,
                            std::int16_t type, std::optional<float> plimBase) {
    // Only the names, the player type and the plim base vary; all other values are the same for
    // each fixture player, and a test overrides those of a special row afterwards.
    PlayerRecord p;
    p.team = team;
    p.firstName = first;
    p.surname = surname;
    p.name = first + " " + surname;
    p.height = 188;
    p.weight = 86;
    p.dob = oleFromYmd(1998, 3, 14);
    p.preferredPos = Position::Forward;
    p.secondaryPos = Position::Center;
    p.thirdPos = Position::Back;
    p.keyPos = true;
    p.crumbs = 3.50f;
    p.longKick = 3.64f;
    p.shortKick = 3.56f;
    p.markContest = 3.43f;
    p.markUncontest = 3.52f;
    p.hBall = 3.48f;
    p.tack = 3.30f;
    p.strength = 3.38f;
    p.speed = 3.72f;
    p.agility = 3.60f;
    p.ho = 3.00f;
    p.goalAccGrnd = 3.40f;
    p.freeKickTend = 3.24f;
    p.discipline = 3.57f;
    p.clearance = 3.35f;
    p.health = 0.0125f;
    p.goalAccMark = 49;
    p.defGrnd = 0.99f;
    p.defAir = 0.98f;
    p.defOne = 0.96f;
    p.shortKickFactor = 0.65f;
    p.longKickFactor = 0.59f;
    p.overall = 3.7f;  // sum 1192
    p.kickMax = 52.5f;
    p.goalSense = 20;
    p.injTend = 40;
    p.repTend = 35.5f;
    // The four shares of a player's possessions add up to 100: 30 + 20 + 25 + 25.
    p.shortKickPer = 30;
    p.longKickPer = 20;
    p.hballPer = 25;
    p.runPer = 25;
    p.healthLimit = 1.15;
    p.leadership = 25;
    p.playerType = type;
    p.potential = 78.5;
    p.lineupType = "n";
    p.contract = 2;
    p.salary = 150000;
    p.pendingContract = 1;
    p.pendingSalary = 175000;
    p.debut = 2015;
    p.state = "VIC";
    p.town = "Geelong";
    p.pno = 12;
    p.imprR = -0.2;
    p.imprBF = -0.1;
    p.imprB = 0.0;
    p.imprC = 0.1;
    p.imprF = 0.2;
    p.imprFF = 0.3;
    p.imprK = 0.4;
    p.imprNK = -0.3;
    // The fallback 0 only gives b a value. Without a base, the conditionals below choose a flat
    // 100 for every position, never 0 + n.
    const float b = plimBase.value_or(0);
    const bool has = plimBase.has_value();
    // Current and previous marks start out equal, and each position has its own offset so that
    // swapped columns would show: a base of 110 gives 111 here and 118 for plimNK.
    p.plimR = p.prevPlimR = has ? b + 1 : 100;
    p.plimBF = p.prevPlimBF = has ? b + 2 : 100;
    p.plimB = p.prevPlimB = has ? b + 3 : 100;
    p.plimC = p.prevPlimC = has ? b + 4 : 100;
    p.plimF = p.prevPlimF = has ? b + 5 : 100;
    p.plimFF = p.prevPlimFF = has ? b + 6 : 100;
    p.plimK = p.prevPlimK = has ? b + 7 : 100;
    p.plimNK = p.prevPlimNK = has ? b + 8 : 100;
    p.defaultAggression = 50;
    p.spareInt1 = 50;
    p.lastReserveGames = {"DNP", "DNP", "DNP"};
    // One default entry each, not an empty list; the records are compared in encoded form, where
    // the number of entries matters.
    p.injuries.resize(1);
    p.reports.resize(1);
    p.available = -1;
    p.mood = 3;
    using A = AreaSet;
    // Keyed by player type 1 to 7; the four sets of a row are in the order FF, F, C, R, as the
    // assignments below the table read them.
    static const std::map<int, std::array<A, 4>> areas = {
        {1, {A{80, 60, 20, 25, 15}, A{75, 80, 30, 25, 15}, A{50, 55, 65, 30, 15}, A{55, 60, 60, 25, 25}}},
        {2, {A{40, 50, 60, 60, 45}, A{25, 50, 70, 70, 65}, A{20, 40, 80, 75, 70}, A{15, 30, 60, 80, 75}}},
        {3, {A{90, 60, 20, 15, 5}, A{85, 75, 25, 15, 5}, A{60, 60, 60, 30, 15}, A{50, 55, 55, 20, 20}}},
        {4, {A{30, 40, 50, 70, 55}, A{15, 40, 60, 80, 75}, A{10, 30, 70, 85, 80}, A{5, 20, 50, 90, 85}}},
        {5, {A{80, 70, 30, 20, 10}, A{75, 80, 40, 30, 20}, A{50, 70, 80, 70, 65}, A{15, 30, 50, 80, 60}}},
        {6, {A{85, 80, 45, 35, 25}, A{80, 85, 50, 40, 30}, A{60, 80, 90, 80, 75}, A{20, 40, 60, 85, 75}}},
        {7, {A{70, 60, 25, 15, 5}, A{60, 70, 30, 20, 10}, A{40, 60, 70, 60, 50}, A{5, 20, 40, 70, 50}}},
    };
    // With at(), a type outside 1 to 7 throws, where operator[] could not be used on a const map
    // and would otherwise add a blank row.
    const auto& a = areas.at(type);
    p.defaultAreaFF = p.storedAreaFF = a[0];
    p.defaultAreaF = p.storedAreaF = a[1];
    p.defaultAreaC = p.storedAreaC = a[2];
    p.defaultAreaR = p.storedAreaR = a[3];
    return p;
}

// GoogleTest builds a new object of this class for each test, so no test sees the files or the
// observer records of another.
class RosterImportTest : public ::testing::Test {
protected:
    test::TempDir dir;
    NullWait wait;
    RecordingObserver observer;

    fs::path lists() const { return dir.path() / "lists"; }
    fs::path slot() const { return lists() / "mylist"; }
    fs::path slotDb() const { return slot() / "seasonStats.mdb"; }

    void SetUp() override {
        // The folder must be there first, because the database file is created inside it.
        fs::create_directories(slot());
        test::createFixtureDb(slotDb());
    }

    // All runs of one test share the same observer, so steps and questions add up over repeated
    // calls.
    RosterImportResult run() { return importRosterSlot(lists(), "mylist", wait, observer); }
};

}  // namespace

TEST_F(RosterImportTest, TwoClubsGiveByteExactRosterFiles) {
    const RosterImportResult result = run();
    ASSERT_EQ(result.outcome, RosterImportResult::Outcome::Done);
    // Four players of the Cats and three of the Swans.
    EXPECT_EQ(result.players, 7);

    // newTeamList already brings the blank first record, and the players follow in the order the
    // import must write them, since the whole file is compared.
    TeamListFile cats = newTeamList();
    cats.players.push_back(expectedPlayer("Cats", "Sam", "O'Brien", 1, 110.0f));
    // He has no row in the Plim table, so his marks are expected to be 100 instead of base plus
    // offset.
    cats.players.push_back(expectedPlayer("Cats", "Jack", "Van Dyke", 3, std::nullopt));
    cats.players.push_back(expectedPlayer("Cats", "Tom", "Hardy", 5, 410.0f));
    cats.players.push_back(expectedPlayer("Cats", "Max", "Gawn", 7, 610.0f));
    TeamListFile swans = newTeamList();
    swans.players.push_back(expectedPlayer("Swans", "Luke", "Parker", 2, 10.0f));
    // Changes to back() apply to the player pushed just before, so each one has to stay directly
    // behind its push_back.
    swans.players.back().lineupType = "ret";
    swans.players.push_back(expectedPlayer("Swans", "Ben", "Smith", 4, 310.0f));
    swans.players.back().keyPos = false;
    swans.players.back().health = 0.0119f;
    swans.players.back().overall = 3.3f;  // sum 1178
    swans.players.push_back(expectedPlayer("Swans", "Will", "Hayes", 6, 510.0f));
    swans.players.back().preferredPos = Position::Ruck;

    const auto catBytes = readFileBytes(slot() / "Cats" / "Cats_List.qzp");
    // Both sides of this comparison depend on the program's own record layout, which is why some
    // literal bytes are checked below as well.
    EXPECT_EQ(catBytes, encodeTeamList(cats));
    EXPECT_EQ(readFileBytes(slot() / "Swans" / "Swans_List.qzp"), encodeTeamList(swans));

    // The list header (one dimension, five elements, lower bound 0) and the
    // first player's first name 125 bytes into his record, after the blank.
    ASSERT_GT(catBytes.size(), 10u + 621u + 130u);
    // Two bytes for the dimension, four for the count and four for the lower bound make ten. The
    // count is 5 for four players because the blank record is included. The fatal size check above
    // keeps these iterators inside the buffer.
    EXPECT_EQ(std::vector<std::uint8_t>(catBytes.begin(), catBytes.begin() + 10),
              (std::vector<std::uint8_t>{1, 0, 5, 0, 0, 0, 0, 0, 0, 0}));
    // The name starts at 10 + 621 + 125 = 756: a two-byte length of 3, low byte first, then the
    // letters. The explicit 5 is needed because the zero byte would otherwise end the literal
    // after one character.
    EXPECT_EQ(std::string(catBytes.begin() + 10 + 621 + 125, catBytes.begin() + 10 + 621 + 130),
              std::string("\x03\x00Sam", 5));
}

TEST_F(RosterImportTest, LineupFilesListEveryPlayerBehindTheirHeader) {
    run();
    const std::string cats = "Sam O'Brien\r\nJack Van Dyke\r\nTom Hardy\r\nMax Gawn\r\n";
    EXPECT_EQ(fileText(slot() / "Cats" / "Cats.txt"), cats);
    EXPECT_EQ(fileText(slot() / "Cats" / "Catsdefault.txt"), "Cats Default Team\r\n" + cats);
    EXPECT_EQ(fileText(slot() / "Cats" / "Catscurrent22.txt"), "Cats Current Team\r\n" + cats);
    // The changes file holds only its headings, with no player under IN or OUT.
    EXPECT_EQ(fileText(slot() / "Cats" / "Catschanges.txt"), "Cats Changes to Team for current round\r\nIN\r\nOUT\r\n");
    const std::string swans = "Luke Parker\r\nBen Smith\r\nWill Hayes\r\n";
    EXPECT_EQ(fileText(slot() / "Swans" / "Swans.txt"), swans);
    EXPECT_EQ(fileText(slot() / "Swans" / "Swanscurrent22.txt"), "Swans Current Team\r\n" + swans);
}

TEST_F(RosterImportTest, SecondRunGivesIdenticalFiles) {
    run();
    auto first = snapshot(slot());
    // The import writes ratings back into the database, so the file is left out and only the files
    // made from it are compared.
    first.erase("seasonStats.mdb");
    // Stale lineup files in another spelling are replaced, not kept beside.
    writeText(slot() / "Cats" / "CatsDefault.txt", "stale\r\n");
    run();
    auto second = snapshot(slot());
    second.erase("seasonStats.mdb");
    EXPECT_EQ(first, second);
}

TEST_F(RosterImportTest, OverallIsWrittenBackIntoTheListsDatabase) {
    run();
    Database db(slotDb(), OpenMode::ReadOnly);
    // The database holds the overall as a whole number, 37, where the player's record in the club
    // file holds 3.7.
    EXPECT_EQ(db.scalar("SELECT overall FROM Ratings WHERE Name = ?", {"Sam O'Brien"}).toInt(), 37);
    EXPECT_EQ(db.scalar("SELECT overall FROM Ratings WHERE Name = ?", {"Ben Smith"}).toInt(), 33);
}

TEST_F(RosterImportTest, ProgressRunsFromZeroToOneHundred) {
    run();
    // Fatal on purpose: front() and back() on an empty vector are undefined.
    ASSERT_FALSE(observer.steps.empty());
    EXPECT_EQ(observer.steps.front(), 0);
    EXPECT_EQ(observer.steps.back(), 100);
    // Repeated percentages pass; only a step backwards fails.
    EXPECT_TRUE(std::is_sorted(observer.steps.begin(), observer.steps.end()));
    EXPECT_NE(std::find(observer.steps.begin(), observer.steps.end(), 90), observer.steps.end());
}

TEST_F(RosterImportTest, EmptyListWritesNoClubs) {
    // The temporary Database is destroyed at the end of the statement, so the change is finished
    // before the import starts.
    Database(slotDb()).exec("DELETE FROM Ratings");
    const RosterImportResult result = run();
    EXPECT_EQ(result.outcome, RosterImportResult::Outcome::ListEmpty);
    EXPECT_FALSE(fs::exists(slot() / "Cats"));
}

TEST_F(RosterImportTest, ClubThatCannotBeAFolderStopsBeforeAnythingIsWritten) {
    // One name leads out of the list's folder, one would nest folders, and the empty one would
    // mean the list's folder itself. Each pass overwrites the same player's club, so just one bad
    // name is present at a time.
    for (const char* bad : {"../Outside", "a/b", ""}) {
        Database db(slotDb());
        db.exec("UPDATE Ratings SET team = ? WHERE Name = ?", {bad, "Tom Hardy"});
        EXPECT_THROW(run(), RosterJobError) << bad;
        // The other Cats players are valid, so a missing folder shows that all clubs are checked
        // before the first one is written.
        EXPECT_FALSE(fs::exists(slot() / "Cats")) << bad;
        // This is where "../Outside" would end up when joined to the folder of "mylist".
        EXPECT_FALSE(fs::exists(lists() / "Outside"));
    }
}

TEST_F(RosterImportTest, ClubSpelledInTwoCasesIsOneClub) {
    Database(slotDb()).exec("UPDATE Ratings SET team = 'cats' WHERE Name = ?", {"Tom Hardy"});
    const RosterImportResult result = run();
    ASSERT_EQ(result.clubs.size(), 2u);
    // Neither the order of the clubs nor which spelling wins is fixed here, so the one that is not
    // "Swans" is taken.
    const std::string cats = result.clubs[0] == "Swans" ? result.clubs[1] : result.clubs[0];
    // Four players plus the blank first record; a split club would give fewer.
    EXPECT_EQ(readTeamList(nullptr, slot(), cats).players.size(), 5u);
    int folders = 0;
    for (const auto& e : fs::directory_iterator(slot())) {
        folders += e.is_directory() ? 1 : 0;
    }
    EXPECT_EQ(folders, 2);
}

TEST_F(RosterImportTest, FoldersOfNoClubGoOnlyWhenTheUserAgreesAndNeverRecursively) {
    run();
    fs::create_directories(slot() / "Old");
    writeText(slot() / "Old" / "Old_List.qzp", "x");
    // "Deep" differs from "Old" by having a subfolder, which decides below whether it can be
    // removed.
    fs::create_directories(slot() / "Deep" / "inner");
    writeText(slot() / "Deep" / "keep.txt", "x");
    writeText(slot() / "Deep" / "inner" / "keep.txt", "x");
    fs::create_directories(slot() / "Coach");
    writeText(slot() / "Coach" / "Mick Malone.qzp", "x");
    writeText(slot() / "Cats" / "Sam O'Brien.qzp", "single player");

    observer.agree = false;
    RosterImportResult result = run();
    // Two runs but one question: the first run found only club folders and had nothing to ask.
    // "Coach" is not in the question either, although no club has that name.
    ASSERT_EQ(observer.asked.size(), 1u);
    EXPECT_EQ(observer.asked[0], (std::vector<std::string>{"Deep", "Old"}));
    EXPECT_EQ(result.keptFolders, (std::vector<std::string>{"Deep", "Old"}));
    EXPECT_TRUE(fs::exists(slot() / "Old" / "Old_List.qzp"));

    observer.agree = true;
    result = run();
    // Consent covers both folders, yet only the one without a subfolder goes; "Deep" is reported
    // as kept with its own file still in it.
    EXPECT_EQ(result.removedFolders, (std::vector<std::string>{"Old"}));
    EXPECT_EQ(result.keptFolders, (std::vector<std::string>{"Deep"}));
    EXPECT_FALSE(fs::exists(slot() / "Old"));
    EXPECT_TRUE(fs::exists(slot() / "Deep" / "keep.txt"));
    EXPECT_TRUE(fs::exists(slot() / "Deep" / "inner" / "keep.txt"));
    EXPECT_TRUE(fs::exists(slot() / "Coach" / "Mick Malone.qzp"));
    EXPECT_EQ(fileText(slot() / "Cats" / "Sam O'Brien.qzp"), "single player");
}

TEST_F(RosterImportTest, NewListImportsFromItsOwnCopyAndLeavesTheOutsideFile) {
    const fs::path outside = dir.path() / "elsewhere" / "season.mdb";
    fs::create_directories(outside.parent_path());
    test::createFixtureDb(outside);
    // Taken before the list is made, because the import writes overalls back and must do so in the
    // copy alone.
    const auto before = readFileBytes(outside);

    createRosterSlot(lists(), "fresh", outside);
    EXPECT_TRUE(fs::exists(lists() / "fresh" / "seasonStats.mdb"));
    const RosterImportResult result = importRosterSlot(lists(), "fresh", wait, observer);
    EXPECT_EQ(result.players, 7);
    EXPECT_TRUE(fs::exists(lists() / "fresh" / "Cats" / "Cats_List.qzp"));

    EXPECT_EQ(readFileBytes(outside), before);
    Database copy(lists() / "fresh" / "seasonStats.mdb", OpenMode::ReadOnly);
    EXPECT_EQ(copy.scalar("SELECT overall FROM Ratings WHERE Name = ?", {"Max Gawn"}).toInt(), 37);
}

TEST_F(RosterImportTest, NewListRefusesTakenNamesAndLeavesNothingOnFailure) {
    // Differs from the existing "mylist" only in case and still counts as taken. The source
    // database is valid in the first three calls, so only the name can be the cause.
    EXPECT_THROW(createRosterSlot(lists(), "MyList", slotDb()), RosterJobError);
    EXPECT_THROW(createRosterSlot(lists(), "..", slotDb()), RosterJobError);
    EXPECT_THROW(createRosterSlot(lists(), "a/b", slotDb()), RosterJobError);
    // A missing source is reported as a DatabaseError, not a RosterJobError, and the folder for
    // the new list must not remain.
    EXPECT_THROW(createRosterSlot(lists(), "ghost", dir.path() / "missing.mdb"), DatabaseError);
    EXPECT_FALSE(fs::exists(lists() / "ghost"));
}

TEST_F(RosterImportTest, ANewListAppearsOnlyWhenItsImportSucceeded) {
    const fs::path outside = dir.path() / "elsewhere" / "season.mdb";
    fs::create_directories(outside.parent_path());
    test::createFixtureDb(outside);

    const RosterImportResult done = importNewRosterSlot(lists(), "fresh", outside, wait, observer);
    EXPECT_EQ(done.players, 7);
    EXPECT_TRUE(fs::exists(lists() / "fresh" / "Cats" / "Cats_List.qzp"));

    // A name with a line break would give the club's name list a line too
    // many; an empty one a blank line. Either stops the import, and the new
    // list is not left half made.
    for (const char* bad : {"Sam\r\nSmith", ""}) {
        {
            // The inner scope closes the database before the import copies it.
            Database db(outside);
            db.exec("UPDATE Ratings SET Name = ? WHERE Name = ?", {std::string(bad), std::string("Max Gawn")});
        }
        try {
            importNewRosterSlot(lists(), "broken", outside, wait, observer);
            FAIL() << bad;
        } catch (const RosterJobError& e) {
            EXPECT_NE(std::string(e.what()).find("name"), std::string::npos) << e.what();
        }
        // A list of this name never existed before, so any folder found here would be left over
        // from the failed import.
        EXPECT_FALSE(fs::exists(lists() / "broken"));
        {
            Database db(outside);
            // Puts the name back, since the next pass looks for "Max Gawn" again and would
            // otherwise change no row.
            db.exec("UPDATE Ratings SET Name = ? WHERE Name = ?", {std::string("Max Gawn"), std::string(bad)});
        }
    }
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(lists())) ++entries;
    EXPECT_EQ(entries, 2u) << "mylist and fresh, nothing staged";
}

// An import stored but not put in place (here a folder stands where a file
// goes) is said so, never as done, and is finished at the next start once
// the way is clear; said once.
TEST_F(RosterImportTest, AnImportStoredButNotInPlaceIsFinishedAtTheNextStart) {
    run();
    // Zeroed so that the 33 found at the end can only come from the second import, not from the
    // first.
    Database(slotDb()).exec("UPDATE Ratings SET overall = 0");
    fs::remove(slot() / "Swans" / "Swans.txt");
    // The child folder keeps "Swans.txt" from being empty, so a file cannot simply be renamed over
    // it.
    fs::create_directories(slot() / "Swans" / "Swans.txt" / "inside");
    try {
        run();
        // Does not leave the test, so the finishing step below is still checked.
        ADD_FAILURE() << "the import was told as done";
    } catch (const RosterJobError& e) {
        EXPECT_NE(std::string(e.what()).find("The import is stored, but its files could not all be written"),
                  std::string::npos)
            << e.what();
    }
    fs::remove_all(slot() / "Swans" / "Swans.txt");
    EXPECT_EQ(finishCutShortImports(lists()),
              std::vector<std::string>{
                  "The import into the roster list \"mylist\" was cut short; it has now been finished."});
    EXPECT_EQ(fileText(slot() / "Swans" / "Swans.txt"), "Luke Parker\r\nBen Smith\r\nWill Hayes\r\n");
    // The database belongs to the same import as the files, so its overall must have arrived too.
    EXPECT_EQ(Database(slotDb(), OpenMode::ReadOnly)
                  .scalar("SELECT overall FROM Ratings WHERE Name = ?", {"Ben Smith"})
                  .toInt(),
              33);
    EXPECT_TRUE(finishCutShortImports(lists()).empty());
    // No file or folder under a working name may remain once the import is finished.
    for (const auto& e : fs::recursive_directory_iterator(slot())) {
        EXPECT_FALSE(parseWorkingName(e.path().filename().string())) << e.path();
    }
}
