/*
 * Plants on disk what a killed run or a damaged file would leave, runs the start-up tidy or the
 * whole start-up over it, and reads the folder back. The tests of recoverGameFolder look at its
 * effects and mostly at its returned notes too, where an empty list means there was nothing to
 * tell. StartupRepairTest uses the same temporary game folder but goes through runStartup and
 * checks the report it returns. Several tests set look-alike names beside the doomed ones, so that
 * removing too much fails as surely as removing too little.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/CrashRecovery.h"
#include "app/Game.h"
#include "app/StartUp.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/db/Database.h"
#include "data/db/DatabaseCheck.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace quendara;

namespace {

// Makes the parent folders first, so a test can plant a file at any depth in one call. Binary mode
// keeps the bytes as given, which the later comparisons with read rely on.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string read(const fs::path& file) {
    const auto bytes = readFileBytes(file);
    return {bytes.begin(), bytes.end()};
}

// Matches a part of a line, so the tests need not fix the full wording or the temporary folder's
// path.
bool contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

class CrashRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override { folder.ensureCreated(); }
    test::TempDir tmp;
    // Built from tmp.path(), so it must stay declared after tmp: members are initialised in the
    // order of their declaration.
    GameFolder folder{tmp.path()};
};

TEST_F(CrashRecoveryTest, StagedFilesAndFoldersAreRemovedAndNothingElse) {
    // One leftover each in the data folder, among the lists and deep inside a career, so the tidy
    // has to reach all three places. The second is a whole folder, which must go with its
    // contents.
    const fs::path stagedFile = stagingPath(folder.data() / "careerStats.mdb");
    const fs::path stagedList = stagingPath(folder.lists() / "default2020");
    const fs::path stagedInCareer = stagingPath(folder.career("Blues") / "current" / "teamdata.dat");
    write(stagedFile, "half");
    write(stagedList / "Cats" / "Cats.txt", "half");
    write(stagedInCareer, "half");
    // Names that only look like working files are the user's: a career
    // named so, a club folder, a file of the old writer's shape.
    const fs::path kept[] = {folder.data() / "notes.tmp",
                             folder.career("Blues") / "current" / "teamdata.dat",
                             folder.list("mine") / "seasonStats.mdb",
                             folder.data() / "x.tmp12a",
                             folder.career("Grand Final.tmp2024") / "current" / "teamdata.dat",
                             folder.list("mine") / "Hawks.tmp7" / "Hawks.tmp7_List.qzp",
                             folder.career("Blues") / "current" / "teamdata.dat.tmp42",
                             folder.data() / "~notes.tmp12345"};
    for (const auto& k : kept) write(k, "keep");

    EXPECT_TRUE(recoverGameFolder(folder).empty()) << "tidying leftovers is not news";
    EXPECT_FALSE(fs::exists(stagedFile));
    EXPECT_FALSE(fs::exists(stagedList));
    EXPECT_FALSE(fs::exists(stagedInCareer));
    // The contents are compared, not just the names, so a file emptied or replaced on the way
    // fails as well.
    for (const auto& k : kept) EXPECT_EQ(read(k), "keep") << k;
}

// A kill while a staged database is written leaves its journal beside it;
// the journal goes with it, or alone once the database went at an earlier
// start. A journal of any other database may be all that undoes a half
// write, and stays.
TEST_F(CrashRecoveryTest, AStagedDatabasesJournalGoesWithItAndNoOtherJournal) {
    const fs::path history = folder.careerHistory("Blues");
    const fs::path staged = stagingPath(history / "2020.mdb");
    // The first two are a staged database and its journal together. The other three are side files
    // whose staged database is not on disk, so they must be recognised by their own names.
    const fs::path doomed[] = {staged, fs::path(staged.string() + "-journal"),
                               fs::path(stagingPath(history / "2019.mdb").string() + "-journal"),
                               fs::path(stagingPath(folder.data() / "careerStats.mdb").string() + "-wal"),
                               fs::path(stagingPath(folder.data() / "careerStats.mdb").string() + "-shm")};
    // Each name misses the staged form by a little: no leading tilde, no tag, five digits instead
    // of six, the tag "pend" instead of "tmp", or something after "-journal".
    const fs::path kept[] = {history / "2020.mdb-journal",           history / "~2020.mdb-journal",
                             history / "~2020.mdb.tmp12345-journal", history / "~2020.mdb.pend123456-journal",
                             folder.data() / "x.tmp123456-journal",  fs::path(staged.string() + "-journal.txt")};
    for (const auto& d : doomed) write(d, "half");
    for (const auto& k : kept) write(k, "keep");

    EXPECT_TRUE(recoverGameFolder(folder).empty());
    for (const auto& d : doomed) EXPECT_FALSE(fs::exists(d)) << d;
    for (const auto& k : kept) EXPECT_EQ(read(k), "keep") << k;
}

TEST_F(CrashRecoveryTest, ASwapCaughtBetweenItsRenamesIsRolledBack) {
    // A swap moves the present folder to an ".old" name, then moves the new one into its place. If
    // the target is missing, the old folder has to come back; if it is there, the swap was
    // complete and the old folder is only a leftover.
    const fs::path work = folder.backup();
    struct Case {
        const char* what;
        std::string oldName;
        fs::path target;
        bool targetThere;  // the second rename happened
        std::string expect;
    } cases[] = {
        {"restore between renames", "~Blues.restore.old", folder.career("Blues"), false, "career before restore"},
        {"restore done, old left", "~Blues.restore.old", folder.career("Blues"), true, "restored career"},
        {"backup between renames", "~Blues.backup.old", work / "Blues", false, "career before restore"},
    };
    for (const auto& c : cases) {
        // Both places are emptied for each case, because the case before leaves a "Blues" behind
        // that would make the target look present.
        fs::remove_all(folder.season() / "Blues");
        fs::remove_all(work);
        fs::create_directories(work);
        write(work / c.oldName / "current" / "teamdata.dat", "career before restore");
        // The partial copy is there in every case and must go in every case. In the first one
        // "career before restore" is expected, so the partial copy must not be taken for the
        // finished one.
        write(work / "~Blues.restore.partial" / "current" / "teamdata.dat", "restored career");
        if (c.targetThere) write(c.target / "current" / "teamdata.dat", "restored career");

        const auto notes = recoverGameFolder(folder);
        EXPECT_EQ(read(c.target / "current" / "teamdata.dat"), c.expect) << c.what;
        EXPECT_FALSE(fs::exists(work / c.oldName)) << c.what;
        EXPECT_FALSE(fs::exists(work / "~Blues.restore.partial")) << c.what;
        // Only a roll back is told. With the target in place the old folder goes without a note
        // about "Blues".
        EXPECT_EQ(contains(notes, "Blues"), !c.targetThere) << c.what;
    }
}

// A delete cut short after the career's rename is finished at the next
// start, whether the career had a backup or not, and told that once,
// naming only what was deleted.
TEST_F(CrashRecoveryTest, ADeleteCutShortIsFinishedAndToldOnce) {
    const struct {
        const char* what;
        bool backup;
        const char* told;
    } cases[] = {
        {"with a backup", true, "\"Blues\" was cut short; the career and its backup have now been deleted."},
        {"without a backup", false, "\"Blues\" was cut short; the career has now been deleted."},
    };
    for (const auto& c : cases) {
        // Stands for a delete killed just after its rename: the career has only its working name
        // left, while its backup, if it had one, is still under the plain name.
        const fs::path deleting = workingPath(folder.career("Blues"), WorkTag::Deleting);
        write(deleting / "current" / "data" / "seasonStats.mdb", "career");
        if (c.backup) write(folder.backup() / "Blues" / "SeasonData.dat", "backup");
        write(folder.career("Hawks") / "SeasonData.dat", "another career");

        const auto first = recoverGameFolder(folder);
        // Stops the test unless there is exactly one note, since the next line reads first[0].
        ASSERT_EQ(first.size(), 1u) << c.what;
        EXPECT_TRUE(first[0].ends_with(c.told)) << c.what << ": " << first[0];
        EXPECT_FALSE(fs::exists(deleting)) << c.what;
        EXPECT_FALSE(fs::exists(folder.backup() / "Blues")) << c.what;
        // The second run finds no working name any more, so it has nothing to tell. This also
        // leaves the folder without a backup for the next case.
        EXPECT_TRUE(recoverGameFolder(folder).empty()) << c.what << ": told again";
        EXPECT_EQ(read(folder.career("Hawks") / "SeasonData.dat"), "another career") << c.what;
    }
}

class StartupRepairTest : public CrashRecoveryTest {
protected:
    // Makes a new Game over the same folder at each call, as a new launch would, so a second call
    // sees what the first one left on disk. The seed and the date are fixed to keep runs alike.
    StartupReport start() {
        Game game(folder, Random(3));
        return runStartup(game, std::chrono::year{2021} / std::chrono::March / std::chrono::day{5});
    }
};

TEST_F(StartupRepairTest, DamagedShippedDatabasesAreRebuiltAndSaidSo) {
    const fs::path stats = folder.data() / "careerStats.mdb";
    const fs::path templates = folder.list("templates") / "templates.mdb";
    const struct {
        const char* what;
        std::string bytes;
        bool withJournal;
    } damage[] = {
        {"empty with its journal", "", true},
        {"random bytes", std::string(3000, '\x5A'), false},
        {"a header and nothing after", std::string("SQLite format 3\0", 16) + std::string(100, '\0'), false},
    };
    for (const auto& d : damage) {
        write(stats, d.bytes);
        write(templates, d.bytes);
        if (d.withJournal) write(fs::path(stats.string() + "-journal"), "");
        const StartupReport r = start();
        EXPECT_EQ(checkDatabaseFile(stats, "2019"), std::nullopt) << d.what;
        EXPECT_EQ(checkDatabaseFile(templates, "Ratings"), std::nullopt) << d.what;
        EXPECT_TRUE(contains(r.damaged, "careerStats.mdb")) << d.what;
        EXPECT_TRUE(contains(r.damaged, "templates.mdb")) << d.what;
        EXPECT_EQ(r.installError, std::nullopt) << d.what;
    }
    // A sound file is left alone, and no message is shown.
    const auto before = fs::last_write_time(stats);
    // The file was rebuilt by the last start above, so an unchanged write time shows that a second
    // start does not install it again.
    const StartupReport again = start();
    EXPECT_EQ(fs::last_write_time(stats), before);
    EXPECT_FALSE(contains(again.damaged, "careerStats.mdb"));
}

// Damage is reported through two channels: grounds.dat has its own groundsError, while the list's
// database and injuries.dat are named in damaged. The list's bytes must be the same afterwards, as
// no shipped copy could stand in for the user's own work.
TEST_F(StartupRepairTest, TheUsersDamagedFilesAreReportedNotReplaced) {
    const fs::path list = folder.list("mine") / "seasonStats.mdb";
    write(list, "not a database at all");
    write(folder.data() / "grounds.dat", std::string(408, '\x7F'));
    write(folder.data() / "injuries.dat", "xx");
    const StartupReport r = start();
    EXPECT_TRUE(contains(r.damaged, "mine")) << "the list's database names its file";
    EXPECT_EQ(read(list), "not a database at all");
    ASSERT_TRUE(r.groundsError.has_value());
    EXPECT_NE(r.groundsError->find("grounds.dat"), std::string::npos) << *r.groundsError;
    EXPECT_TRUE(contains(r.damaged, "injuries.dat"));
}

TEST_F(StartupRepairTest, AFolderWhereAFileShouldBeIsReported) {
    fs::create_directories(folder.data() / "original.qzx");
    // The inner folder makes this directory non-empty, so a plain remove of the path would fail on
    // it.
    fs::create_directories(folder.data() / "careerStats.mdb" / "inside");
    const StartupReport r = start();
    EXPECT_TRUE(contains(r.damaged, "original.qzx"));
    EXPECT_TRUE(contains(r.damaged, "careerStats.mdb"));
    EXPECT_EQ(r.installError, std::nullopt) << "the rest is installed";
    // Shows that the install went on to other files in spite of the two blocked paths.
    EXPECT_TRUE(fs::exists(folder.data() / "injuries.dat"));
}

}  // namespace

namespace {

// Earlier versions built a career, copied a list and archived a year under
// other names, which killed runs left in players' folders: start-up removes
// them, and nothing a player could have named.
TEST_F(CrashRecoveryTest, AKilledCareerBuildsFolderIsRemoved) {
    const fs::path building = folder.season() / ".Blues.building";
    write(building / "current" / "data" / "seasonStats.mdb", "half");
    write(building / "SeasonData.dat", "half");
    const fs::path copying = folder.lists() / ".default2020_1.copying";
    write(copying / "seasonStats.mdb", "");
    const fs::path archiving = folder.careerHistory("Blues") / "2020.mdb.part";
    write(archiving, "half");
    // Each of these lacks one thing that marks a leftover: the leading dot, the ending, or the
    // right place. ".default2020.building" lies among the lists instead of the careers, and
    // "2020.mdb.part" in the current folder instead of the history.
    const fs::path kept[] = {folder.career("Blues") / "SeasonData.dat",
                             folder.career("Blues.building") / "SeasonData.dat",
                             folder.season() / ".notes",
                             folder.lists() / ".default2020.building" / "seasonStats.mdb",
                             folder.list("mine.copying") / "seasonStats.mdb",
                             folder.careerCurrent("Blues") / "2020.mdb.part"};
    for (const fs::path& k : kept) write(k, "kept");
    // Has the exact name of a build but is a file, and a build is a folder, so it must stay.
    write(folder.season() / ".Hawks.building", "a file, not a build");
    recoverGameFolder(folder);
    EXPECT_FALSE(fs::exists(building));
    EXPECT_FALSE(fs::exists(copying));
    EXPECT_FALSE(fs::exists(archiving));
    for (const fs::path& k : kept) EXPECT_EQ(read(k), "kept") << k;
    EXPECT_TRUE(fs::exists(folder.season() / ".Hawks.building"));
}

}  // namespace
