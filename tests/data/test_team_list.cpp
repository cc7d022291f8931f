/*
 * Exercises the club list files: encoding, lookup, transfers between clubs, and the lists a store
 * keeps between reads. The fixture writes real files into a temporary folder, and the tests
 * compare what comes back through the store with the raw bytes on disk. A new list begins with a
 * blank record at element 0 and its players follow from element 1, so index 0 doubles as the
 * answer for a name that is not found. The later tests change files behind the store, through it,
 * or after handing it a list, and expect the next read to follow the file while lists already
 * handed out stay as they were.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/PlayerFixtures.h"
#include "data/files/RecordIO.h"
#include "data/records/TeamList.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// gtest builds a new fixture object for each test, so a test starts with its own folder and its
// own store and sees no list kept by another.
class Rosters : public ::testing::Test {
protected:
    // Declared before the store, so it is destroyed after it and the folder object outlives the
    // store that reads from it.
    test::TempDir dir;
    // A career's: lists are kept here while their files stay as read.
    CareerStore store;
    fs::path root() const { return dir.path(); }

    // Replaces whatever list the club had. Seeds run 1, 2, 3 in the order of the names, so a test
    // can rebuild a record: the second name is fullPlayer(name, 2) with team set to the club.
    void makeClub(const std::string& club, const std::vector<std::string>& names) {
        fs::create_directories(root() / club);
        TeamListFile list = newTeamList();
        int seed = 1;
        for (const auto& n : names) {
            list.players.push_back(test::fullPlayer(n, seed++));
            list.players.back().team = club;
        }
        // Goes through the store's writer, so the store may already hold this list when a test
        // begins its own reads.
        writeTeamList(&store, root(), club, list);
    }

    // Starts at 1 to pass over the blank record. A list with no elements at all gives an empty
    // result, since the index is compared with the size and nothing is subtracted from it.
    std::vector<std::string> names(const std::string& club) {
        std::vector<std::string> out;
        const TeamListFile list = readTeamList(&store, root(), club);
        for (std::size_t i = 1; i < list.players.size(); ++i) out.push_back(list.players[i].name);
        return out;
    }

    // Reads the disk without the store, so a kept list cannot stand in for what the file really
    // holds.
    std::vector<std::uint8_t> fileBytes(const std::string& club) { return readFileBytes(teamListPath(root(), club)); }
};

}  // namespace

TEST_F(Rosters, FreshListFileIsTheHeaderAndTheBlankRecord) {
    makeClub("Blues", {});
    const auto bytes = fileBytes("Blues");
    // Ten header bytes, low byte first: 1 dimension in two bytes, a count of 1 in four, and a
    // lower bound of 0 in four.
    std::vector<std::uint8_t> golden = {0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // The blank record is 621 zero bytes, which makes the whole file 631 bytes long.
    golden.resize(10 + 621, 0x00);
    EXPECT_EQ(bytes, golden);
    EXPECT_EQ(teamListPath(root(), "Blues"), root() / "Blues" / "Blues_List.qzp");
    // A folder or file spelt in another case is found; a missing one is named as asked.
    fs::rename(root() / "Blues", root() / "BLUES");
    // The folder takes its spelling from the disk, while the file name, still matching, is
    // unchanged.
    EXPECT_EQ(teamListPath(root(), "Blues"), root() / "BLUES" / "Blues_List.qzp");
    fs::rename(root() / "BLUES" / "Blues_List.qzp", root() / "BLUES" / "blues_list.QZP");
    EXPECT_EQ(teamListPath(root(), "Blues"), root() / "BLUES" / "blues_list.QZP");
    EXPECT_EQ(readFileBytes(teamListPath(root(), "Blues")), golden);
    fs::rename(root() / "BLUES", root() / "Blues");
    fs::rename(root() / "Blues" / "blues_list.QZP", root() / "Blues" / "Blues_List.qzp");
    EXPECT_EQ(teamListPath(root(), "Reds"), root() / "Reds" / "Reds_List.qzp");

    const TeamListFile list = readTeamList(&store, root(), "Blues");
    ASSERT_EQ(list.players.size(), 1u);
    // An empty name and an unknown one both give 0, so a caller must treat 0 as no player and not
    // as a position to write to.
    EXPECT_EQ(findPlayerIndex(list, ""), 0);
    EXPECT_EQ(findPlayerIndex(list, "Adam Smith"), 0);
    EXPECT_EQ(getPlayerFromList(list, "").name, "");
}

TEST_F(Rosters, FullListRoundTripsByteExact) {
    makeClub("Cats", {"Adam Smith", "Bob Jones", "Carl Brown"});
    const auto bytes = fileBytes("Cats");
    const TeamListFile list = readTeamList(&store, root(), "Cats");
    ASSERT_EQ(list.players.size(), 4u);
    // The zero bytes of the blank record must decode to exactly a default-constructed record.
    EXPECT_EQ(list.players[0], PlayerRecord{});
    // Bob Jones is the second name given to makeClub, hence seed 2, and the club name replaces the
    // team that fullPlayer set.
    EXPECT_EQ(list.players[2], [] {
        auto p = test::fullPlayer("Bob Jones", 2);
        p.team = "Cats";
        return p;
    }());
    // Encoding the decoded list again must give the same bytes, which shows up a field that is
    // read but not kept, or written in another form.
    EXPECT_EQ(encodeTeamList(list), bytes);
    // Element 0's first name starts 125 bytes into the first record.
    EXPECT_EQ(bytes[10 + 125], 0);
    // Player 1's record follows the 621-byte blank one.
    EXPECT_EQ(bytes[10 + 621 + 125], 4);  // "Adam"
    EXPECT_EQ(bytes[10 + 621 + 127], 'A');
}

TEST_F(Rosters, SearchesActOnTheFirstExactMatchFromElementOne) {
    TeamListFile list = newTeamList();
    // An index of 0 for this name would not show whether element 0 was searched. The name check in
    // the loop does: an empty name must come back, not this one.
    list.players[0].name = "Hidden Zero";
    for (const char* n : {"Adam Smith", "Twin Name", "adam smith", "Twin Name"}) {
        list.players.push_back(test::fullPlayer(n));
    }
    // Marks the second Twin Name, element 4, so the check after the loop can tell it from the
    // first, at element 2.
    list.players[4].pno = 99;
    // Matching is by whole name and exact case: "adam smith" gives 3 and not 1, while "ADAM SMITH"
    // and the bare "Adam" give 0.
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"Hidden Zero", 0}, {"Adam Smith", 1}, {"adam smith", 3}, {"ADAM SMITH", 0},
                 {"Twin Name", 2},   {"", 0},           {"Adam", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(findPlayerIndex(list, c.name), c.index) << c.name;
        EXPECT_EQ(getPlayerFromList(list, c.name).name, c.index ? c.name : "") << c.name;
    }
    EXPECT_NE(getPlayerFromList(list, "Twin Name").pno, 99);
    // A never-sized list finds nothing.
    EXPECT_EQ(findPlayerIndex(TeamListFile{}, "Adam Smith"), 0);
}

TEST_F(Rosters, WriteListPlayerReplacesTheLowerDuplicateOnly) {
    makeClub("Hawks", {"Twin Name", "Other One", "Twin Name"});
    // The read and the write below both settle on element 1, the first Twin Name; the duplicate at
    // element 3 has to keep its own number.
    PlayerRecord changed = readListPlayer(&store, root(), "Hawks", "Twin Name");
    changed.pno = 42;
    EXPECT_TRUE(writeListPlayer(&store, root(), "Hawks", "Twin Name", changed));
    const TeamListFile list = readTeamList(&store, root(), "Hawks");
    EXPECT_EQ(list.players[1].pno, 42);
    EXPECT_NE(list.players[3].pno, 42);

    const auto before = fileBytes("Hawks");
    // An unknown name is reported by the return value, not by an exception, and the file keeps its
    // bytes. Reading such a name gives a default record, so a caller cannot tell it from a blank
    // one by an error.
    EXPECT_FALSE(writeListPlayer(&store, root(), "Hawks", "Nobody Here", changed));
    EXPECT_EQ(fileBytes("Hawks"), before);
    EXPECT_EQ(readListPlayer(&store, root(), "Hawks", "Nobody Here"), PlayerRecord{});
}

TEST_F(Rosters, AddedPlayerIsFoundAtTheLastIndex) {
    makeClub("Swans", {"Adam Smith"});
    TeamListFile list = readTeamList(&store, root(), "Swans");
    list.players.push_back(test::fullPlayer("New Boy", 5));
    writeTeamList(&store, root(), "Swans", list);
    // The blank record is 0 and Adam Smith is 1, so the player pushed last is found at 2.
    EXPECT_EQ(findPlayerIndex(readTeamList(&store, root(), "Swans"), "New Boy"), 2);
}

TEST_F(Rosters, ShorterListOverLongerFileReadsBackExactly) {
    makeClub("Lions", {"A a", "B b", "C c", "D d", "E e", "F f", "G g", "H h", "I i", "J j"});
    // Three players go over a file that held ten. Records left from the longer list must not show
    // up as players.
    makeClub("Lions", {"X x", "Y y", "Z z"});
    EXPECT_EQ(names("Lions"), (std::vector<std::string>{"X x", "Y y", "Z z"}));
}

TEST_F(Rosters, TrailingBytesAfterTheListAreIgnored) {
    makeClub("Power", {"Adam Smith"});
    {
        // Appended without the store's knowledge, so the next read meets a file that is longer
        // than its header's count accounts for. The count decides where the list ends.
        std::ofstream out(teamListPath(root(), "Power"), std::ios::binary | std::ios::app);
        out << "stale tail of an older, longer list";
    }
    EXPECT_EQ(names("Power"), std::vector<std::string>{"Adam Smith"});
}

TEST_F(Rosters, MissingFileIsAnErrorAndIsNotCreated) {
    fs::create_directories(root() / "Tigers");
    const fs::path path = teamListPath(root(), "Tigers");
    // One pass for each entry point. Replacing a player has to read the list first, so the write
    // fails on a missing file just as the reads do.
    for (int call = 0; call < 3; ++call) {
        try {
            if (call == 0) readTeamList(&store, root(), "Tigers");
            if (call == 1) readListPlayer(&store, root(), "Tigers", "Adam Smith");
            if (call == 2) writeListPlayer(&store, root(), "Tigers", "Adam Smith", PlayerRecord{});
            // Reached when the call did not throw; FAIL then also leaves the test.
            FAIL() << "call " << call;
        } catch (const RecordFileError& e) {
            EXPECT_EQ(e.file(), path.string());
        }
        // Checked after each call, because opening a file for writing could leave an empty one
        // behind.
        EXPECT_FALSE(fs::exists(path));
    }
    // A missing club folder fails the write, naming the file.
    EXPECT_THROW(writeTeamList(&store, root(), "Nowhere", newTeamList()), RecordFileError);
}

TEST_F(Rosters, AnEmptyFileIsAnErrorNeverAnEmptyList) {
    makeClub("Saints", {"Adam Smith"});
    const fs::path path = teamListPath(root(), "Saints");
    // Cuts the file to zero bytes. The store may still keep the list makeClub wrote, and that must
    // not be returned in its place.
    std::ofstream(path, std::ios::trunc).close();
    for (int call = 0; call < 3; ++call) {
        try {
            if (call == 0) readTeamList(&store, root(), "Saints");
            if (call == 1) readListPlayer(&store, root(), "Saints", "Adam Smith");
            if (call == 2) writeListPlayer(&store, root(), "Saints", "Adam Smith", PlayerRecord{});
            FAIL() << "call " << call;
        } catch (const RecordFileError& e) {
            EXPECT_EQ(e.file(), path.string());
            EXPECT_NE(std::string(e.what()).find("empty"), std::string::npos) << e.what();
        }
        // Treating the empty file as an empty list would let the write replace it, and the loss of
        // the players would no longer be noticed.
        EXPECT_EQ(fs::file_size(path), 0u) << "never written back as an empty list";
    }
    // A list written with nobody on it still reads as such.
    writeTeamList(&store, root(), "Saints", TeamListFile{});
    // This list lacks even the blank record. Its file still reads back, which sets a list of no
    // elements apart from a file of no bytes.
    EXPECT_TRUE(readTeamList(&store, root(), "Saints").players.empty());
}

TEST_F(Rosters, DamagedFileIsAnErrorNamingTheFile) {
    makeClub("Crows", {"Adam Smith", "Bob Jones"});
    const auto good = fileBytes("Crows");
    const fs::path path = teamListPath(root(), "Crows");
    std::vector<std::vector<std::uint8_t>> damaged;
    damaged.emplace_back(good.begin(), good.begin() + 1);    // inside the descriptor
    // The header and the blank record take 631 bytes, so a cut at 700 falls 69 bytes into Adam
    // Smith's record.
    damaged.emplace_back(good.begin(), good.begin() + 700);  // inside a record
    damaged.emplace_back(good.begin(), good.end() - 1);      // last byte missing
    auto bigCount = good;
    // The count lies in bytes 2 to 5, low byte first. Changing the first and last of them turns 3
    // into 0x7F0000FF, or 2130706687, which is still positive as a signed number, so a test for a
    // negative count would not catch it.
    bigCount[2] = 0xFF;  // count far beyond the bytes left
    bigCount[5] = 0x7F;
    damaged.push_back(bigCount);
    auto badDims = good;
    // Claims two dimensions where a list has one.
    badDims[0] = 2;
    damaged.push_back(badDims);
    auto badLower = good;
    // Claims that the elements start at 1; a list's lower bound is 0.
    badLower[6] = 1;
    damaged.push_back(badLower);
    for (const auto& bytes : damaged) {
        // Written past the store, which may hold the good list from the read before, so the damage
        // must be noticed in the file itself.
        writeFileAtomic(path, bytes);
        try {
            readTeamList(&store, root(), "Crows");
            FAIL() << "read " << bytes.size() << " bytes";
        } catch (const RecordFileError& e) {
            EXPECT_EQ(e.file(), path.string());
            EXPECT_NE(std::string(e.what()).find("Crows_List.qzp"), std::string::npos);
        }
    }
}

TEST_F(Rosters, NamesThatAreNotOneFileNameAreRefused) {
    // A name such as ".." or "a/b" would lead to another folder. The backslash is refused as well,
    // though POSIX allows it in a file name, and the last entry contains a real tab character.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "tab\there"}) {
        EXPECT_THROW(teamListPath(root(), bad), RecordFileError) << bad;
        EXPECT_THROW(playerFilePath(root(), "sub", bad), RecordFileError) << bad;
    }
}

TEST_F(Rosters, TransferBetweenClubsAppliesEachContractKind) {
    // OneYear expects a contract of 1 at 100000, TwoYears 2 at 50000, and Rookie 1 at 0 with
    // lineup type "r". A null lineup type marks the rows where the terms must stay as they were,
    // and the raw value 7 has to behave like Unchanged.
    struct Case {
        ContractKind kind;
        std::int16_t contract;
        double salary;
        const char* lineupType;
        bool pendingCleared;
    } cases[] = {{ContractKind::TwoYears, 2, 50000, "n", true},
                 {ContractKind::OneYear, 1, 100000, "n", true},
                 {ContractKind::Rookie, 1, 0, "r", true},
                 {ContractKind::Unchanged, -1, -1, nullptr, false},
                 {static_cast<ContractKind>(7), -1, -1, nullptr, false}};
    for (const auto& c : cases) {
        // Both clubs are written anew for each kind, since the round before moved Bob Jones away.
        makeClub("Blues", {"Adam Smith", "Bob Jones", "Carl Brown"});
        makeClub("Bombers", {"Dan Green"});
        const PlayerRecord before = readListPlayer(&store, root(), "Blues", "Bob Jones");
        TeamListFile pool;
        ASSERT_TRUE(transferPlayer(&store, root(), "Bob Jones", "Blues", "Bombers", c.kind, pool));
        // The old club closes the gap and keeps its order, while the new club gets the player at
        // the end. That puts him at element 2, after the blank record and Dan Green.
        EXPECT_EQ(names("Blues"), (std::vector<std::string>{"Adam Smith", "Carl Brown"}));
        EXPECT_EQ(names("Bombers"), (std::vector<std::string>{"Dan Green", "Bob Jones"}));
        PlayerRecord moved = readTeamList(&store, root(), "Bombers").players[2];
        EXPECT_EQ(moved.team, "Bombers");
        // Built from the record as it was before the move, so comparing whole records also proves
        // that no other field changed.
        PlayerRecord expected = before;
        expected.team = "Bombers";
        if (c.lineupType) {
            expected.contract = c.contract;
            expected.salary = c.salary;
            expected.lineupType = c.lineupType;
            expected.pendingContract = 0;
            expected.pendingSalary = 0;
        }
        EXPECT_EQ(moved, expected) << static_cast<int>(c.kind);
    }
}

TEST_F(Rosters, TransfersOutOfTheCropKeepThePlayerInTheCrop) {
    makeClub("rookies", {"Rook One", "Rook Two", "Rook Three"});
    makeClub("Eagles", {"Old Hand"});
    makeClub("Dockers", {});
    // Transfers out of the crop work on this list in memory, so it has to be loaded first and the
    // same object passed to each transfer.
    TeamListFile pool = loadRookieList(&store, root());
    ASSERT_TRUE(transferPlayer(&store, root(), "Rook Two", rookieClub, "Eagles", ContractKind::Rookie, pool));
    ASSERT_TRUE(transferPlayer(&store, root(), "Rook One", rookieClub, "Dockers", ContractKind::TwoYears, pool));

    const TeamListFile crop = readTeamList(&store, root(), rookieClub);
    // The file and the caller's list must agree after both moves, or a later transfer from the
    // pool would undo an earlier one.
    EXPECT_EQ(crop, pool);
    // The blank record and three rookies: nobody was taken out. A drafted player's entry carries
    // his new club and terms instead.
    ASSERT_EQ(crop.players.size(), 4u);
    EXPECT_EQ(crop.players[2].team, "Eagles");
    EXPECT_EQ(crop.players[2].contract, 1);
    EXPECT_EQ(crop.players[2].salary, 0);
    EXPECT_EQ(crop.players[2].lineupType, "r");
    EXPECT_EQ(crop.players[1].team, "Dockers");
    EXPECT_EQ(crop.players[1].contract, 2);
    EXPECT_EQ(names("Eagles"), (std::vector<std::string>{"Old Hand", "Rook Two"}));
    EXPECT_EQ(names("Dockers"), std::vector<std::string>{"Rook One"});
}

TEST_F(Rosters, TransferOfAnUnknownPlayerOrToTheSameClubChangesNothing) {
    makeClub("Magpies", {"Adam Smith", "Bob Jones"});
    makeClub("Demons", {"Dan Green"});
    const auto magpies = fileBytes("Magpies");
    const auto demons = fileBytes("Demons");
    TeamListFile pool;
    EXPECT_FALSE(transferPlayer(&store, root(), "Nobody", "Magpies", "Demons", ContractKind::OneYear, pool));
    EXPECT_FALSE(transferPlayer(&store, root(), "adam smith", "Magpies", "Demons", ContractKind::OneYear, pool));
    // A move to the same club counts as done, yet the OneYear terms are not applied, as the
    // unchanged bytes below show.
    EXPECT_TRUE(transferPlayer(&store, root(), "Adam Smith", "Magpies", "Magpies", ContractKind::OneYear, pool));
    EXPECT_EQ(fileBytes("Magpies"), magpies);
    EXPECT_EQ(fileBytes("Demons"), demons);
    // The crop was never loaded: nothing to move.
    EXPECT_FALSE(transferPlayer(&store, root(), "Adam Smith", rookieClub, "Demons", ContractKind::OneYear, pool));
}

// A player must never end up in neither list.
TEST_F(Rosters, TransferToAMissingListLeavesBothFilesAsTheyWere) {
    makeClub("Suns", {"Adam Smith"});
    // The folder is there but holds no list, so the failure comes from the list file and not from
    // the folder.
    fs::create_directories(root() / "Giants");
    const auto suns = fileBytes("Suns");
    TeamListFile pool;
    // The new club's list has to be read before the old club's is written; in the other order the
    // throw would come after the player had left Suns.
    EXPECT_THROW(transferPlayer(&store, root(), "Adam Smith", "Suns", "Giants", ContractKind::OneYear, pool),
                 RecordFileError);
    EXPECT_EQ(fileBytes("Suns"), suns);
    EXPECT_FALSE(fs::exists(teamListPath(root(), "Giants")));
}

TEST_F(Rosters, PlayerFileHoldsOneRecordAndNothingElse) {
    fs::create_directories(root() / "saved");
    const PlayerRecord p = test::fullPlayer("Adam Smith");
    writePlayerFile(root(), "saved", "Adam Smith", p);
    const fs::path path = root() / "saved" / "Adam Smith.qzp";
    EXPECT_EQ(readFileBytes(path), encodePlayerFile(p));
    EXPECT_EQ(readPlayerFile(root(), "saved", "Adam Smith"), p);
    EXPECT_THROW(readPlayerFile(root(), "saved", "Nobody"), RecordFileError);
    EXPECT_FALSE(fs::exists(root() / "saved" / "Nobody.qzp"));
}

// Lists copied from elsewhere may spell the folder or file in another case.
TEST_F(Rosters, ListsAreFoundWithoutRegardToCase) {
    fs::create_directories(root() / "cats");
    // Written without the store and spelt differently from "Cats" in both folder and file.
    writeFileAtomic(root() / "cats" / "CATS_list.qzp", encodeTeamList(newTeamList()));
    EXPECT_EQ(readTeamList(&store, root(), "Cats"), newTeamList());
    TeamListFile list = newTeamList();
    list.players.push_back(test::fullPlayer("Adam Smith"));
    writeTeamList(&store, root(), "Cats", list);
    EXPECT_EQ(readTeamList(&store, root(), "Cats"), list);
    // One entry means the write went to the file that was found. A second file under the expected
    // spelling would leave two lists for one club.
    EXPECT_EQ(std::distance(fs::directory_iterator(root() / "cats"), fs::directory_iterator{}), 1);
}

// Lists are kept decoded between reads, and the roster writer keeps the
// list it wrote; every way a file can change under a kept list, to one of
// the very same size and within the same second, must show on the next
// read, and a list handed out before stays as it was read.
TEST_F(Rosters, AListChangedBehindAReadIsReadAfresh) {
    using Change = std::function<void(const fs::path& file, const TeamListFile& list)>;
    // Four ways to change the file. The lambdas that capture nothing work without the store, so it
    // gets no word of the change.
    const struct {
        const char* way;
        Change change;
    } ways[] = {
        {"written by the roster writer",
         [&](const fs::path&, const TeamListFile& l) { writeTeamList(&store, root(), "Cats", l); }},
        {"replaced by another writer",
         [](const fs::path& file, const TeamListFile& l) { writeFileAtomic(file, encodeTeamList(l)); }},
        {"rewritten in place, its times put back",
         [](const fs::path& file, const TeamListFile& l) {
             struct stat before {};
             // An ASSERT inside a lambda leaves the lambda and not the test, so the comparisons
             // further down still run after a failure here.
             ASSERT_EQ(::stat(file.c_str(), &before), 0);
             const auto bytes = encodeTeamList(l);
             {
                 // Opening for both reading and writing does not truncate, so the same file is
                 // overwritten in place and not replaced by a new one.
                 std::ofstream out(file, std::ios::binary | std::ios::in | std::ios::out);
                 out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
             }
             const timespec times[2] = {before.st_atim, before.st_mtim};
             // With size, modification time and file identity all as before, those alone cannot
             // reveal the change. Setting the times still updates the file's status change time.
             ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
         }},
        {"restored from a backup copy",
         [](const fs::path& file, const TeamListFile& l) {
             // Two levels up from the list is the root, which keeps the backup out of the club's
             // folder.
             const fs::path backup = file.parent_path().parent_path() / "backup.qzp";
             writeFileAtomic(backup, encodeTeamList(l));
             fs::copy_file(backup, file, fs::copy_options::overwrite_existing);
         }},
    };
    for (const bool keptByWriter : {true, false})
        for (const auto& w : ways) {
            const std::string how = std::string(w.way) + (keptByWriter ? ", kept by the writer" : ", kept by a read");
            makeClub("Cats", {"Adam Smith", "Bob Jones"});
            const fs::path file = teamListPath(root(), "Cats");
            TeamListFile written = readTeamList(&store, root(), "Cats");
            if (keptByWriter) {
                // Leaves the store with a list from its writer. The caller's copy is changed
                // afterwards, and the kept list must not follow it.
                writeTeamList(&store, root(), "Cats", written);
                // The writer keeps a list of its own, not the caller's.
                written.players[1].overall += 2;
            } else {
                // The same content is put in place by another writer, so the read below has a new
                // file to decode.
                writeFileAtomic(file, encodeTeamList(written));
            }
            const std::shared_ptr<const TeamListFile> kept = readSharedTeamList(&store, root(), "Cats");
            // Compares pointers, not contents: an unchanged file must give the very same object,
            // with no second decoding.
            ASSERT_EQ(readSharedTeamList(&store, root(), "Cats"), kept)
                << "a second read of an unchanged file is the kept list";
            // A deep copy, needed at the end of the round to show that the shared list was not
            // altered in place.
            const TeamListFile before = *kept;
            ASSERT_EQ(before, decodeTeamList(readFileBytes(file), file.string())) << how;

            TeamListFile changed = before;
            changed.players[1].overall += 1;
            // Changes a value nested inside a player's own list as well, so a copy that shared its
            // injuries would be caught.
            changed.players[2].injuries.back().injuryEffect += 5;
            // The changes must keep the encoded size, otherwise the length alone would give them
            // away.
            ASSERT_EQ(encodeTeamList(changed).size(), encodeTeamList(before).size());
            w.change(file, changed);

            EXPECT_EQ(*readSharedTeamList(&store, root(), "Cats"), changed) << how;
            EXPECT_EQ(readTeamList(&store, root(), "Cats"), changed) << how;
            EXPECT_EQ(readListPlayer(&store, root(), "Cats", "Adam Smith"), changed.players[1]) << how;
            // The fresh read must build a new list; refilling the kept object would change it
            // under this holder.
            EXPECT_EQ(*kept, before) << how;
        }
}

TEST_F(Rosters, ARemovedListIsMissingAndANewCareerInItsPlaceIsReadAsNew) {
    makeClub("Cats", {"Adam Smith", "Bob Jones"});
    EXPECT_EQ(names("Cats"), (std::vector<std::string>{"Adam Smith", "Bob Jones"}));
    const fs::path file = teamListPath(root(), "Cats");
    fs::remove(file);
    // The store may still keep the list, but with the file gone a read has to fail and not serve
    // the old players.
    EXPECT_THROW(readSharedTeamList(&store, root(), "Cats"), RecordFileError);
    EXPECT_THROW(readListPlayer(&store, root(), "Cats", "Adam Smith"), RecordFileError);
    fs::remove_all(root() / "Cats");
    // The new names have the same lengths as the old, 10 and 9 letters, so the file's size need
    // not differ.
    makeClub("Cats", {"Carl Brown", "Dan Green"});
    EXPECT_EQ(names("Cats"), (std::vector<std::string>{"Carl Brown", "Dan Green"}));
}

// The same club name in many folders (more than are kept at once), and one
// folder reached by two spellings.
TEST_F(Rosters, EachFolderKeepsItsOwnListOfTheSameClub) {
    const auto folder = [&](int i) { return root() / ("career" + std::to_string(i)); };
    constexpr int kFolders = 60;
    for (int i = 0; i < kFolders; ++i) {
        fs::create_directories(folder(i) / "Blues");
        TeamListFile list = newTeamList();
        list.players.push_back(test::fullPlayer("Player " + std::to_string(i), i + 1));
        writeTeamList(&store, folder(i), "Blues", list);
    }
    // The second pass returns to folders whose lists may have been dropped in the meantime.
    // Whether a list is kept or decoded again, it must be that folder's own.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kFolders; ++i) {
            const auto list = readSharedTeamList(&store, folder(i), "Blues");
            ASSERT_EQ(list->players.size(), 2u);
            EXPECT_EQ(list->players[1].name, "Player " + std::to_string(i)) << pass;
        }
    }
    const fs::path otherSpelling = folder(1) / ".." / "career1";
    // The same object for both paths, so a kept list belongs to the folder reached and not to the
    // way its path is spelt.
    EXPECT_EQ(readSharedTeamList(&store, otherSpelling, "Blues"), readSharedTeamList(&store, folder(1), "Blues"));
    TeamListFile changed = readTeamList(&store, otherSpelling, "Blues");
    changed.players[1].pno = 12;
    // Written through one spelling and read through the other: a list kept separately for each
    // would now be stale.
    writeTeamList(&store, otherSpelling, "Blues", changed);
    EXPECT_EQ(readTeamList(&store, folder(1), "Blues"), changed);
}

// A writer hands the list to be kept before its batch is written: until the
// file holds those bytes the file's own list is read, never the handed one.
TEST_F(Rosters, AListHandedOverForAWriteIsReadOnlyOnceTheFileHoldsIt) {
    makeClub("Cats", {"Adam Smith", "Bob Jones"});
    const fs::path file = teamListPath(root(), "Cats");
    const TeamListFile before = readTeamList(&store, root(), "Cats");
    TeamListFile changed = before;
    changed.players[1].overall += 1;

    (void)encodeTeamListFor(&store, file, changed);  // a batch that never lands
    // The store has been handed the changed list, but the file still holds the old bytes, and the
    // file decides.
    EXPECT_EQ(*readSharedTeamList(&store, root(), "Cats"), before);
    EXPECT_EQ(readTeamList(&store, root(), "Cats"), before);

    const std::vector<std::uint8_t> bytes = encodeTeamListFor(&store, file, changed);
    EXPECT_EQ(bytes, encodeTeamList(changed));
    // From here the file holds the bytes that were handed over, so the changed list becomes the
    // one to read.
    writeFileAtomic(file, bytes);
    EXPECT_EQ(*readSharedTeamList(&store, root(), "Cats"), changed);
    EXPECT_EQ(readListPlayer(&store, root(), "Cats", "Adam Smith"), changed.players[1]);

    // A new file, handed over before it exists.
    fs::create_directories(root() / "Owls");
    const fs::path owls = root() / "Owls" / clubListFile("Owls");
    // The argument is evaluated before the call, so the list is handed over while the file does
    // not yet exist.
    writeFileAtomic(owls, encodeTeamListFor(&store, owls, changed));
    EXPECT_EQ(*readSharedTeamListAt(&store, owls), changed);
}

namespace {

// A caller's own list is his to change: whether the kept list was taken for
// him or copied, a change he never writes is seen by no later read, and a
// reader still holding the shared list keeps it as it was.
TEST_F(Rosters, AListChangedByItsReaderAndNotWrittenIsNeverReadBack) {
    enum class Kept { ByARead, ByTheWriter, HandedOverByTheWriter };
    // Three ways for the store to come by the list, each with and without another holder, make six
    // rounds.
    for (const Kept how : {Kept::ByARead, Kept::ByTheWriter, Kept::HandedOverByTheWriter})
        for (const bool heldMeanwhile : {false, true}) {
            const std::string label = std::to_string(static_cast<int>(how)) + (heldMeanwhile ? ", held" : "");
            makeClub("Cats", {"Adam Smith", "Bob Jones"});
            const fs::path file = teamListPath(root(), "Cats");
            TeamListFile original = readTeamList(&store, root(), "Cats");
            // Makes the list differ from what makeClub wrote, so an older kept copy would fail the
            // comparisons.
            original.players[2].pno = 31;
            if (how == Kept::ByARead) {
                writeFileAtomic(file, encodeTeamList(original));
                (void)readSharedTeamList(&store, root(), "Cats");
            } else if (how == Kept::ByTheWriter) {
                writeFileAtomic(file, encodeTeamListFor(&store, file, original));
            } else {
                TeamListFile handed = original;
                // Moved in from a copy, which gives the list away while the original stays here to
                // compare with.
                writeFileAtomic(file, encodeTeamListFor(&store, file, std::move(handed)));
            }
            std::shared_ptr<const TeamListFile> held;
            // While this pointer is held, the list has a second owner, so the read below may not
            // give the shared object away to be changed.
            if (heldMeanwhile) held = readSharedTeamList(&store, root(), "Cats");

            TeamListFile mine = readTeamList(&store, root(), "Cats");
            ASSERT_EQ(mine, original) << label;
            mine.players[1].overall += 7;
            // Shortens the list as well as changing a field, so both the elements and their number
            // are checked for leaking back.
            mine.players.pop_back();

            EXPECT_EQ(*readSharedTeamList(&store, root(), "Cats"), original) << label;
            EXPECT_EQ(readTeamList(&store, root(), "Cats"), original) << label;
            if (held) EXPECT_EQ(*held, original) << label;
            // Written, his list is what every read finds.
            writeTeamList(&store, root(), "Cats", mine);
            EXPECT_EQ(*readSharedTeamList(&store, root(), "Cats"), mine) << label;
            // Even a real write must leave the held list alone: it shows the file as it was when
            // it was read.
            if (held) EXPECT_EQ(*held, original) << label;
        }
}

}  // namespace
