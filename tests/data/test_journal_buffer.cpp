#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "data/Database.h"
#include "data/JournalBuffer.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::TempDir;

namespace {

// 300 rows of 1,000 bytes: about 80 pages, many more than the small cache
// the killed writer runs with, so its changes spill into the file before
// the end.
void makeRows(const std::filesystem::path& file) {
    Database db(file, OpenMode::Create);
    db.execScript(
        "CREATE TABLE T (k INTEGER PRIMARY KEY, v TEXT);"
        "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 300)"
        " INSERT INTO T SELECT k, printf('%.*c', 1000, char(65 + k % 26)) FROM n;");
}

constexpr const char* kChangeAll = "UPDATE T SET v = printf('%.*c', 1000 + k % 7, char(97 + k % 26))";

std::string digest(Database& db) {
    RecordSet r = db.query("SELECT count(*), sum(length(v)), sum(k * unicode(v)) FROM T");
    return r.value(0).toText() + "/" + r.value(1).toText() + "/" + r.value(2).toText();
}

std::string check(Database& db) { return db.scalar("PRAGMA integrity_check").toText(); }

struct KillCase {
    const char* journal;
    const char* sync;
    bool commitFirst;  // killed after the commit, not in the middle of the change
};

// The writer is killed with its change half in the file: the next open must
// roll the file back whole from the journal, whatever the journal and sync
// settings, or keep a committed change whole.
class JournalKill : public ::testing::TestWithParam<KillCase> {};

TEST_P(JournalKill, AKilledWriterLeavesTheFileWholeBeforeOrAfter) {
    ASSERT_TRUE(installJournalBuffer());
    const KillCase c = GetParam();
    TempDir tmp;
    const auto file = tmp.path() / "rows.mdb";
    makeRows(file);
    std::string before;
    {
        Database db(file);
        before = digest(db);
    }

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            Database db(file);
            db.exec(std::string("PRAGMA journal_mode = ") + c.journal);
            db.exec(std::string("PRAGMA synchronous = ") + c.sync);
            db.exec("PRAGMA cache_size = 10");
            db.exec("BEGIN");
            db.exec(kChangeAll);
            if (c.commitFirst) db.exec("COMMIT");
        } catch (...) {
            ::_exit(3);
        }
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer failed before it was killed";

    Database db(file);
    EXPECT_EQ(check(db), "ok");
    if (c.commitFirst) {
        const auto expectedFile = tmp.path() / "expected.mdb";
        makeRows(expectedFile);
        Database expected(expectedFile);
        expected.exec(kChangeAll);
        EXPECT_EQ(digest(db), digest(expected));
    } else {
        EXPECT_EQ(digest(db), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, JournalKill,
                         ::testing::Values(KillCase{"DELETE", "FULL", false}, KillCase{"DELETE", "NORMAL", false},
                                           KillCase{"DELETE", "OFF", false}, KillCase{"TRUNCATE", "FULL", false},
                                           KillCase{"PERSIST", "NORMAL", false}, KillCase{"PERSIST", "OFF", false},
                                           KillCase{"DELETE", "FULL", true}, KillCase{"PERSIST", "NORMAL", true},
                                           KillCase{"TRUNCATE", "OFF", true}));

// Gathered journal bytes are read back where SQLite needs them (a rolled
// back savepoint) and are all written by the commit.
TEST(JournalBuffer, ASavepointRolledBackAndACommitSeeEveryGatheredByte) {
    ASSERT_TRUE(installJournalBuffer());
    TempDir tmp;
    const auto file = tmp.path() / "rows.mdb";
    makeRows(file);
    Database db(file);
    const std::string before = digest(db);

    db.exec("BEGIN");
    db.exec("SAVEPOINT s");
    db.exec(kChangeAll);
    EXPECT_GT(bufferedJournalBytes(), 0) << "the journal's writes were not gathered";
    EXPECT_NE(digest(db), before);
    db.exec("ROLLBACK TO s");
    db.exec("RELEASE s");
    EXPECT_EQ(digest(db), before);
    db.exec(kChangeAll);
    const std::string changed = digest(db);
    db.exec("COMMIT");
    EXPECT_EQ(bufferedJournalBytes(), 0);

    Database other(file);
    EXPECT_EQ(digest(other), changed);
    EXPECT_EQ(check(other), "ok");
}

}  // namespace
