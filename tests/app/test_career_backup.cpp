/*
 * Backs up, restores and deletes careers in a temporary season folder, comparing whole folder
 * trees before and after. The fixture tests use a career of a few small files, with a database
 * copier that can be told to fail and a check that accepts everything. The later tests use a real
 * database or a full career, so the real copier and the checks of a load come into play.
 * Throughout, a refused or failed backup or restore must leave both the career and the old backup
 * as they were, with no working folder left beside them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <unistd.h>

#include "app/CareerBackup.h"
#include "app/SeasonCycleFixture.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using quendara::CareerBackup;
using quendara::CareerBackupError;

namespace {

// The length is given because the header ends in a NUL: built from the literal alone, the string
// would stop at 15 characters, one short of the 16 the header takes.
const std::string kSqliteHead("SQLite format 3\0", 16);

// Replaces a file that is already there. The stream is a temporary, closed at the end of its
// statement, so the bytes can be read back at once.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Relative path -> content of every file under a folder.
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = fs::relative(e.path(), root).generic_string();
        // Folders get an entry of their own, so that two trees differing by an empty folder
        // compare unequal.
        out[rel] = e.is_directory() ? std::string("<dir>") : readFile(e.path());
    }
    return out;
}

class CareerBackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        season = tmp.path() / "season";
        fs::create_directories(season / "backup");
        writeFile(season / "Blues" / "SeasonData.dat", "week 1");
        writeFile(season / "Blues" / "data" / "seasonStats.mdb", kSqliteHead + "round 1");
        // The journal lies beside the database so that a plain copy of the folder would carry it
        // along; the backup must leave it out.
        writeFile(season / "Blues" / "data" / "seasonStats.mdb-journal", "hot journal");
        fs::create_directories(season / "Blues" / "lists" / "empty");
    }

    // The careers here are a few files, not careers a load opens.
    CareerBackup make() {
        // The arguments are the season folder, the function that copies a database and the check
        // of a career, where an empty optional means nothing is wrong with it.
        return CareerBackup(
            season,
            [this](const fs::path& from, const fs::path& to) {
                // Read through the captured fixture at the time of the copy, so a test can set the
                // flag after make() and the same CareerBackup starts to fail.
                if (failDatabaseCopy) {
                    throw std::runtime_error("disk full");
                }
                // Noted relative to the season folder, as Blues/data/seasonStats.mdb, so that
                // tests can tell which files took this route and which were copied plainly.
                databasesCopied.push_back(fs::relative(from, season).generic_string());
                writeFile(to, readFile(from));
            },
            [](const fs::path&) { return std::optional<std::string>(); });
    }

    quendara::test::TempDir tmp;
    fs::path season;
    bool failDatabaseCopy = false;
    std::vector<std::string> databasesCopied;
};

TEST_F(CareerBackupTest, BackupCopiesTheTreeAndDatabasesThroughTheDatabaseCopy) {
    CareerBackup b = make();
    EXPECT_FALSE(b.hasBackup("Blues"));
    b.backupCareer("Blues");
    EXPECT_TRUE(b.hasBackup("Blues"));
    const auto copy = tree(season / "backup" / "Blues");
    EXPECT_EQ(copy.at("SeasonData.dat"), "week 1");
    EXPECT_EQ(copy.at("data/seasonStats.mdb"), kSqliteHead + "round 1");
    EXPECT_EQ(copy.at("lists/empty"), "<dir>");
    EXPECT_FALSE(copy.contains("data/seasonStats.mdb-journal")) << "the snapshot holds the journal's work";
    EXPECT_EQ(databasesCopied, std::vector<std::string>{"Blues/data/seasonStats.mdb"});
    // Compares everything under the backup folder, not just Blues, so a leftover working folder
    // would show up as an extra entry.
    EXPECT_EQ(tree(season / "backup"),
              (std::map<std::string, std::string>{{"Blues", "<dir>"},
                                                  {"Blues/SeasonData.dat", "week 1"},
                                                  {"Blues/data", "<dir>"},
                                                  {"Blues/data/seasonStats.mdb", kSqliteHead + "round 1"},
                                                  {"Blues/lists", "<dir>"},
                                                  {"Blues/lists/empty", "<dir>"}}))
        << "no work folders are left behind";
}

TEST_F(CareerBackupTest, BackupOverABackupMirrorsTheCareerAsItIsNow) {
    CareerBackup b = make();
    // Goes into the first backup and is then removed from the career: a second backup that merely
    // copied over the first would keep it.
    writeFile(season / "Blues" / "old.txt", "gone soon");
    b.backupCareer("Blues");
    fs::remove(season / "Blues" / "old.txt");
    writeFile(season / "Blues" / "SeasonData.dat", "week 9");
    b.backupCareer("Blues");
    const auto copy = tree(season / "backup" / "Blues");
    EXPECT_EQ(copy.at("SeasonData.dat"), "week 9");
    EXPECT_FALSE(copy.contains("old.txt"));
}

TEST_F(CareerBackupTest, RestoreMakesTheCareerEqualToItsBackup) {
    CareerBackup b = make();
    b.backupCareer("Blues");
    const auto backedUp = tree(season / "backup" / "Blues");
    writeFile(season / "Blues" / "SeasonData.dat", "week 30");
    writeFile(season / "Blues" / "data" / "seasonStats.mdb", kSqliteHead + "round 20");
    // Absent from the backup, so the restore has to remove it as well as put the older contents
    // back.
    writeFile(season / "Blues" / "lists" / "Blues_List.qzp", "later file");
    b.restoreCareer("Blues");
    EXPECT_EQ(tree(season / "Blues"), backedUp);
    EXPECT_EQ(tree(season / "backup" / "Blues"), backedUp) << "the backup stays for another restore";
}

TEST_F(CareerBackupTest, RestoreWithoutABackupFailsAndLeavesTheCareer) {
    CareerBackup b = make();
    const auto before = tree(season / "Blues");
    try {
        b.restoreCareer("Blues");
        FAIL() << "restore without a backup must fail";
    } catch (const CareerBackupError& e) {
        EXPECT_STREQ(e.what(), "No backup has been created for this career");
    }
    EXPECT_EQ(tree(season / "Blues"), before);
}

TEST_F(CareerBackupTest, CopyFailureIsReportedAndKeepsTheOldFolders) {
    CareerBackup b = make();
    b.backupCareer("Blues");
    const auto firstBackup = tree(season / "backup" / "Blues");
    writeFile(season / "Blues" / "SeasonData.dat", "week 2");
    // Set only now, since the first backup had to succeed to give both failing calls an old backup
    // to preserve.
    failDatabaseCopy = true;
    EXPECT_THROW(b.backupCareer("Blues"), CareerBackupError);
    EXPECT_EQ(tree(season / "backup" / "Blues"), firstBackup) << "a failed backup keeps the old one";
    EXPECT_THROW(b.restoreCareer("Blues"), CareerBackupError);
    EXPECT_EQ(readFile(season / "Blues" / "SeasonData.dat"), "week 2") << "a failed restore keeps the career";
    // The backup of Blues has five entries: SeasonData.dat, data, its database, lists and
    // lists/empty. Seen from the backup folder there is one more, Blues itself, so six in all; a
    // seventh would be a leftover.
    EXPECT_EQ(tree(season / "backup").size(), firstBackup.size() + 1) << "no work folders left behind";
}

// What could not be written is named as the player knows it: the career and
// the folder being replaced, not the working folder beside it.
TEST_F(CareerBackupTest, AFailureNamesTheCareerAndWhatCouldNotBeWritten) {
    // Made with the working copier, so that the restore case has a backup to start from.
    make().backupCareer("Blues");
    // Fails with the path it was handed in its text. Where that is a working folder, the final
    // message must still give the place being replaced.
    const auto unwritable = [](const fs::path&, const fs::path& to) {
        throw std::runtime_error(to.string() + ": unable to open database file");
    };
    const struct {
        const char* what;
        bool restore;
        std::function<void()> arrange;
        std::string names;
    } cases[] = {
        {"restore whose database cannot be written", true, [] {},
         (season / "Blues" / "data" / "seasonStats.mdb").string()},
        {"backup into a folder that cannot take it", false,
         [&] {
             // Destroys the backup made above, so this case has to come after the restore case.
             fs::remove_all(season / "backup");
             writeFile(season / "backup", "a file where the backups go");
         },
         (season / "backup" / "Blues").string()},
    };
    for (const auto& c : cases) {
        c.arrange();
        CareerBackup b(season, unwritable);
        try {
            c.restore ? b.restoreCareer("Blues") : b.backupCareer("Blues");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const CareerBackupError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("\"Blues\""), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.names), std::string::npos) << c.what << ": " << text;
            // A '~' stands for a working folder's name here. The whole message is searched, so the
            // temporary folder's own path must not hold one either.
            EXPECT_EQ(text.find('~'), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST_F(CareerBackupTest, BackupOfAMissingCareerFails) {
    CareerBackup b = make();
    EXPECT_THROW(b.backupCareer("Nobody"), CareerBackupError);
    // The failed attempt must not leave an empty folder that would count as a backup.
    EXPECT_FALSE(b.hasBackup("Nobody"));
}

TEST_F(CareerBackupTest, DeleteRemovesCareerAndBackup) {
    CareerBackup b = make();
    b.backupCareer("Blues");
    // Failures to delete come back in the result instead of being thrown; a name that is no career
    // throws, as RefusesNamesThatAreNotACareer shows.
    const auto out = b.deleteCareer("Blues");
    EXPECT_TRUE(out.ok());
    EXPECT_FALSE(fs::exists(season / "Blues"));
    EXPECT_FALSE(fs::exists(season / "backup" / "Blues"));
    EXPECT_TRUE(fs::exists(season / "backup"));
}

TEST_F(CareerBackupTest, DeleteWithoutABackupDeletesOnlyTheCareer) {
    // Another career's backup, which must survive. That Blues has no backup of its own does not
    // count as a failure.
    writeFile(season / "backup" / "Other" / "SeasonData.dat", "other");
    CareerBackup b = make();
    const auto out = b.deleteCareer("Blues");
    EXPECT_TRUE(out.ok()) << out.detail;
    EXPECT_FALSE(fs::exists(season / "Blues"));
    EXPECT_TRUE(fs::exists(season / "backup" / "Other" / "SeasonData.dat"));
}

TEST_F(CareerBackupTest, DeleteFailureIsReported) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    CareerBackup b = make();
    // A folder whose parent cannot be written cannot be removed.
    fs::permissions(season, fs::perms::owner_write, fs::perm_options::remove);
    const auto out = b.deleteCareer("Blues");
    // Given back before the checks, so that the folder can be cleared away afterwards whatever
    // they find.
    fs::permissions(season, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.careerFailed);
    // Blues has no backup here, so there was nothing on that side that could fail.
    EXPECT_FALSE(out.backupFailed);
    EXPECT_NE(out.detail.find("Blues"), std::string::npos);
}

TEST_F(CareerBackupTest, RefusesNamesThatAreNotACareer) {
    CareerBackup b = make();
    // Joined to the season folder, the empty name and "." give that folder itself, ".." its parent
    // and "backup" the store of all backups, so deleting by such a name would take far more than
    // one career.
    for (const char* name : {"", ".", "..", "backup", "a/b"}) {
        EXPECT_THROW(b.backupCareer(name), CareerBackupError) << name;
        EXPECT_THROW((void)b.deleteCareer(name), CareerBackupError) << name;
    }
    EXPECT_TRUE(fs::exists(season / "backup"));
}

TEST(SqliteDetection, ByHeader) {
    quendara::test::TempDir tmp;
    writeFile(tmp.path() / "a.mdb", kSqliteHead + "rest");
    writeFile(tmp.path() / "b.mdb", "not a database at all");
    // Five bytes, fewer than the header: a file too short to compare is not a database, and nor,
    // below, is one that is missing.
    writeFile(tmp.path() / "c.dat", "short");
    EXPECT_TRUE(quendara::isSqliteDatabase(tmp.path() / "a.mdb"));
    EXPECT_FALSE(quendara::isSqliteDatabase(tmp.path() / "b.mdb"));
    EXPECT_FALSE(quendara::isSqliteDatabase(tmp.path() / "c.dat"));
    EXPECT_FALSE(quendara::isSqliteDatabase(tmp.path() / "missing.mdb"));
}

}  // namespace

namespace {

TEST(CareerBackupDatabases, RealDatabasesAreCopiedWhole) {
    quendara::test::TempDir tmp;
    const fs::path season = tmp.path() / "season";
    const fs::path dbFile = season / "Cats" / "data" / "seasonStats.mdb";
    fs::create_directories(dbFile.parent_path());
    {
        quendara::Database db(dbFile, quendara::OpenMode::Create);
        db.execScript("CREATE TABLE Ratings (Name TEXT); INSERT INTO Ratings VALUES ('Sam');");
        // Kept open while the backup runs, as a form might hold it. A
        // database alone is no career a load would open.
        CareerBackup(season, quendara::copyDatabaseSnapshot, [](const fs::path&) {
            return std::optional<std::string>();
        }).backupCareer("Cats");
    }
    // The first connection is closed by now, so the row has to come from the copy itself.
    quendara::Database copy(season / "backup" / "Cats" / "data" / "seasonStats.mdb", quendara::OpenMode::ReadOnly);
    EXPECT_EQ(copy.scalar("SELECT Name FROM Ratings").toText(), "Sam");
}

}  // namespace

namespace {

// Before the career is set aside, its backup is checked as a whole career,
// with the checks a load makes: one a load would refuse is refused, naming
// what it lacks, and the career stays byte for byte.
TEST(CareerRestoreChecks, ABackupALoadWouldRefuseLeavesTheCareerAsItWas) {
    quendara::test::CycleCareer c;
    const fs::path season = c.tmp.path() / "season";
    const fs::path career = season / "Career01";
    const fs::path backup = season / "backup" / "Career01";
    const quendara::CareerPaths paths(career);
    // Turns a path in the career into the same file in its backup, so the damage table can be
    // written with the career's own paths.
    const auto inBackup = [&](const fs::path& file) { return backup / fs::relative(file, career); };
    // Given the season folder alone, it uses its default copier and check, which is why a full
    // career is needed here.
    CareerBackup b(season);
    b.backupCareer("Career01");
    EXPECT_NO_THROW(b.restoreCareer("Career01")) << "a sound backup is restored";

    const struct {
        const char* what;
        fs::path file;
        bool cut;  // cut to half, else removed
    } damages[] = {
        {"no season record", paths.seasonRecordFile(), false},
        {"a season record cut short", paths.seasonRecordFile(), true},
        {"no season statistics", paths.seasonStatsDb(), false},
        {"a club's roster missing", paths.rosters() / "Cats" / "Cats_List.qzp", false},
    };
    for (const auto& d : damages) {
        // Makes the backup whole again after the last case's damage. This works because a refused
        // restore has left the career sound.
        b.backupCareer("Career01");
        const fs::path damaged = inBackup(d.file);
        ASSERT_TRUE(fs::exists(damaged)) << d.what;
        if (d.cut) {
            fs::resize_file(damaged, fs::file_size(damaged) / 2);
        } else {
            fs::remove(damaged);
        }
        const auto before = tree(career);
        try {
            b.restoreCareer("Career01");
            ADD_FAILURE() << d.what << ": restored";
        } catch (const CareerBackupError& e) {
            const std::string said = e.what();
            EXPECT_NE(said.find(d.file.filename().string()), std::string::npos) << d.what << ": " << said;
            // The message must point to the backup as the faulty side, since the career holds a
            // sound file of the same name.
            EXPECT_NE(said.find(backup.string()), std::string::npos) << d.what << ": " << said;
            EXPECT_EQ(said.find('~'), std::string::npos) << d.what << ": names a working folder: " << said;
        }
        // Compared inside EXPECT_TRUE so that a mismatch does not print the bytes of every file in
        // both trees.
        EXPECT_TRUE(tree(career) == before) << d.what << ": the career changed";
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(season)) left.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted; upper case sorts before lower
        // case, which puts Career01 ahead of backup.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"Career01", "backup"})) << d.what << ": nothing left beside";
    }
}

}  // namespace

namespace {

// A career a load would refuse is not backed up: the refusal says what it
// lacks, and the backup that opens stays byte for byte.
TEST(CareerBackupChecks, ACareerALoadWouldRefuseKeepsTheOldBackup) {
    quendara::test::CycleCareer c;
    const fs::path season = c.tmp.path() / "season";
    const fs::path career = season / "Career01";
    const fs::path backup = season / "backup" / "Career01";
    const quendara::CareerPaths paths(career);
    CareerBackup b(season);
    b.backupCareer("Career01");
    const auto sound = tree(backup);

    const struct {
        const char* what;
        fs::path file;
        bool cut;  // cut to half, else removed
    } damages[] = {
        {"a club's roster missing", paths.rosters() / "Cats" / "Cats_List.qzp", false},
        {"a season record cut short", paths.seasonRecordFile(), true},
    };
    for (const auto& d : damages) {
        // Here the career itself is damaged, so its bytes are kept and written back at the end of
        // the case; otherwise the damage would pile up and the last backup would be refused.
        const std::string kept = readFile(d.file);
        if (d.cut) {
            fs::resize_file(d.file, fs::file_size(d.file) / 2);
        } else {
            fs::remove(d.file);
        }
        try {
            b.backupCareer("Career01");
            ADD_FAILURE() << d.what << ": backed up";
        } catch (const CareerBackupError& e) {
            const std::string said = e.what();
            EXPECT_NE(said.find(d.file.filename().string()), std::string::npos) << d.what << ": " << said;
            // Here the career is the faulty side, so its path is the one to be named, not the
            // backup's.
            EXPECT_NE(said.find(career.string()), std::string::npos) << d.what << ": " << said;
            EXPECT_EQ(said.find('~'), std::string::npos) << d.what << ": names a working folder: " << said;
        }
        EXPECT_TRUE(tree(backup) == sound) << d.what << ": the backup changed";
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(season / "backup")) left.push_back(e.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"Career01"}) << d.what << ": nothing left beside";
        writeFile(d.file, kept);
    }
    EXPECT_NO_THROW(b.backupCareer("Career01")) << "the mended career is backed up";
}

}  // namespace
