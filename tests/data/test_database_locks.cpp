// Another program's lock and a full disk: a statement waits a few seconds
// for a lock before it fails, and a failure names the one file it is in.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <future>
#include <optional>
#include <thread>
#include <utility>

#include "data/db/Database.h"
#include "data/db/DatabaseConnection.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::TempDir;

namespace {

// A connection of "another program" (a database viewer): raw SQLite,
// reading the file in a transaction it keeps open while it lives, so that
// no write can be committed there.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN; SELECT count(*) FROM T", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void release() {
        if (db_ == nullptr) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }
    ~LockHolder() { release(); }

private:
    sqlite3* db_ = nullptr;
};

// The default file layer with a signal on its first sleep: SQLite sleeps
// only when a statement has met a lock and waits for it to go.
class SleepSignal {
public:
    explicit SleepSignal(std::promise<void>& waiting) {
        base_ = sqlite3_vfs_find(nullptr);
        shim_ = *base_;
        shim_.zName = "sleep-signal";
        shim_.xSleep = &SleepSignal::sleep;
        waiting_ = &waiting;
        sqlite3_vfs_register(&shim_, 1);
    }
    // A write that never slept leaves the waiter waiting: free it.
    void settle() {
        if (std::promise<void>* p = std::exchange(waiting_, nullptr)) p->set_value();
    }
    ~SleepSignal() {
        sqlite3_vfs_register(base_, 1);
        sqlite3_vfs_unregister(&shim_);
        waiting_ = nullptr;
    }

private:
    static int sleep(sqlite3_vfs*, int micros) {
        if (std::promise<void>* p = std::exchange(waiting_, nullptr)) p->set_value();
        return base_->xSleep(base_, micros);
    }
    static inline sqlite3_vfs* base_ = nullptr;
    static inline sqlite3_vfs shim_{};
    static inline std::promise<void>* waiting_ = nullptr;
};

class DatabaseLocks : public ::testing::Test {
protected:
    std::filesystem::path make(const char* name) {
        const std::filesystem::path file = tmp.path() / name;
        Database db(file, OpenMode::Create);
        db.exec("CREATE TABLE T (Name TEXT, Notes TEXT)");
        return file;
    }
    TempDir tmp;
};

TEST_F(DatabaseLocks, EveryConnectionWaitsForALock) {
    const auto file = make("seasonStats.mdb");
    Database db(file);
    EXPECT_EQ(db.scalar("PRAGMA busy_timeout").toInt(), kBusyTimeoutMs);
    EXPECT_GE(kBusyTimeoutMs, 1000) << "a few seconds";
    EXPECT_LE(kBusyTimeoutMs, 10000) << "a few seconds";
}

TEST_F(DatabaseLocks, AWriteWaitsForALockLetGoOfInTime) {
    const auto file = make("seasonStats.mdb");
    std::promise<void> waiting;
    SleepSignal signal(waiting);
    Database db(file);
    LockHolder other(file);
    // The holder lets go once the write has met its lock and sleeps on it;
    // were there no wait, the write would fail at once and never sleep.
    std::thread letGo([&] {
        waiting.get_future().wait();
        other.release();
    });
    EXPECT_NO_THROW(db.exec("INSERT INTO T VALUES ('a', 'b')"));
    signal.settle();
    letGo.join();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM T").toInt(), 1);
}

TEST_F(DatabaseLocks, ALockHeldPastTheWaitNamesTheOneFileAndTheWayOn) {
    const auto stats = make("seasonStats.mdb");
    const auto data = make("seasonData.mdb");
    const auto history = make("playerHistory.mdb");
    Database db(stats);
    db.exec("ATTACH DATABASE ? AS sd", {data.string()});
    db.exec("ATTACH DATABASE ? AS hist", {history.string()});
    LockHolder other(data);
    try {
        db.exec("INSERT INTO sd.T VALUES ('a', 'b')");
        FAIL() << "the write went through a held lock";
    } catch (const DatabaseError& e) {
        const std::string what = e.what();
        EXPECT_EQ(std::filesystem::path(e.file()).filename(), "seasonData.mdb") << what;
        EXPECT_EQ(what.find("seasonStats.mdb"), std::string::npos) << what;
        EXPECT_EQ(what.find("playerHistory.mdb"), std::string::npos) << what;
        EXPECT_NE(what.find("another program"), std::string::npos) << what;
        EXPECT_NE(what.find("run again"), std::string::npos) << what;
    }
}

// A full file: SQLite's own limit on the attached file's pages stands for
// a full disk, with the same error.
TEST_F(DatabaseLocks, AFullDiskNamesTheOneFileTheStatementFailedIn) {
    const auto stats = make("seasonStats.mdb");
    const auto data = make("seasonData.mdb");
    const auto history = make("playerHistory.mdb");
    for (const bool inStep : {false, true}) {
        Database db(stats);
        db.exec("ATTACH DATABASE ? AS sd", {data.string()});
        db.exec("ATTACH DATABASE ? AS hist", {history.string()});
        const int pages = db.scalar("PRAGMA sd.page_count").toInt();
        db.execScript("PRAGMA sd.max_page_count = " + std::to_string(pages + 2));
        try {
            std::optional<Transaction> step;
            if (inStep) {
                step.emplace(db.transaction());
                db.exec("INSERT INTO T VALUES ('kept', 'x')");
                db.exec("INSERT INTO hist.T VALUES ('kept', 'x')");
            }
            for (int i = 0; i < 100; ++i) db.exec("INSERT INTO sd.T VALUES (?, ?)", {"row", std::string(4000, 'x')});
            if (step) step->commit();
            FAIL() << "the full file took every row";
        } catch (const DatabaseError& e) {
            const std::string what = e.what();
            EXPECT_EQ(std::filesystem::path(e.file()).filename(), "seasonData.mdb") << inStep << ": " << what;
            EXPECT_EQ(what.find("seasonStats.mdb"), std::string::npos) << inStep << ": " << what;
            EXPECT_EQ(what.find("playerHistory.mdb"), std::string::npos) << inStep << ": " << what;
            EXPECT_NE(what.find("full"), std::string::npos) << inStep << ": " << what;
        }
    }
}

}  // namespace
