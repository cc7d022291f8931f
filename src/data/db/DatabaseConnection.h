#pragma once

// The open connection shared by a Database and the statements and record
// sets made from it, so that none of them outlives it. Internal to the
// database layer.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/db/SqlRecordSet.h"
#include "data/db/SqlStatement.h"
#include "data/db/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quendara {

// One prepared SQLite statement. SQLite prepares a kept statement again
// when a schema changes; its columns are therefore always asked of SQLite,
// never remembered. Failures throw SQLite::Exception with SQLite's message.
class PreparedSql {
public:
    PreparedSql(sqlite3* db, std::string sql);
    ~PreparedSql();
    PreparedSql(const PreparedSql&) = delete;
    PreparedSql& operator=(const PreparedSql&) = delete;

    const std::string& sql() const { return sql_; }
    int parameterCount() const;
    // Ready to run again, its values unbound; an error of the last run is
    // not carried over.
    void reset() noexcept;
    void clearBindings() noexcept;
    void bindNull(int at);
    void bind(int at, std::int64_t value);
    void bind(int at, double value);
    void bind(int at, const std::string& value);
    // True on a row, false when done.
    bool step();
    int columnCount() const;
    const char* columnName(int index) const;
    int columnType(int index) const;
    std::int64_t columnInt64(int index) const;
    double columnDouble(int index) const;
    std::string columnText(int index) const;

private:
    void check(int rc) const;

    sqlite3* db_;
    std::string sql_;
    sqlite3_stmt* st_ = nullptr;
};

// How long a statement waits for another program's lock on a file (a
// backup tool or a database viewer reading it) before it fails.
inline constexpr int kBusyTimeoutMs = 3000;

// The text of a lock that outlasted the wait, with SQLite's message.
std::string lockedText(std::string_view sqliteMessage);

struct DatabaseConnection {
    DatabaseConnection(const std::filesystem::path& file, int flags);

    std::string fileName;
    SQLite::Database db;
    long savepointCounter = 0;
    int openSteps = 0;  // transactions open on it, nested ones counted
    // False once a statement changed the connection's own settings: such a
    // connection is not handed to the next opener (DatabaseReuse).
    bool reusable = true;
    // Taken back from those kept open between uses (DatabaseReuse).
    bool reused = false;

    // Databases in a write transaction while the outermost commit runs, so
    // that a commit that fails names those it was writing.
    std::vector<std::string> committing;

    // Files written for rows of an open transaction, with the depth of the
    // transaction that wrote them: a rollback of that depth removes them.
    std::vector<std::pair<int, std::filesystem::path>> filesOfSteps;

    // Rethrows the error of a running statement as a DatabaseError naming the
    // file it is in: with attached databases, the one SQLite's error points
    // at (a schema in the message, a read-only or damaged file, the one the
    // statement writes or reads when the disk is full, the file cannot be
    // read or written or is locked), else all.
    [[noreturn]] void fail(const std::exception& e, std::string_view sql) const;
    std::string fileOfError(const std::exception& e, std::string_view sql = {}) const;
    [[noreturn]] void fail(const std::string& what, std::string_view sql = {}) const;

    // A statement of this text, kept from an earlier use when one is idle
    // (parsing cost more than running most of the game's statements); while
    // that one is lent out (a query of the same text nested in a walk over
    // its rows), a new one that is not kept.
    LentStatement prepare(std::string_view sql);
    // The same for a text known to hold one statement, without noting
    // settings; SQLite's failure is thrown as it is.
    LentStatement lend(std::string_view sql);
    // Finalizes the idle kept statements; lent ones are finalized on return.
    void dropKeptStatements();
    // No statement lent out nor any other than the idle kept ones.
    bool onlyIdleKeptStatements() const;
    // Notes a statement that changes the connection's settings.
    void noteSettings(std::string_view sql);
    void bindAll(PreparedSql& st, const SqlParams& params) const;
    // Runs a bound statement to its end and returns the rows it changed.
    int run(PreparedSql& st) const;
    // Reads all rows of a bound statement. With `rowidFirst` the first column
    // is the rowid and goes to rowids_ instead of the fields.
    RecordSet readAll(PreparedSql& st, bool rowidFirst) const;
    static SqlValue column(PreparedSql& st, int index);

    static RecordSet openTable(const std::shared_ptr<DatabaseConnection>& self, std::string_view table,
                               std::string_view clauses, const SqlParams& params);

private:
    friend struct StatementReturn;
    void giveBack(PreparedSql* st) noexcept;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Kept {
        std::unique_ptr<PreparedSql> idle;
        PreparedSql* lent = nullptr;
        std::uint64_t lastUse = 0;
    };
    // After db: finalized before the connection closes.
    std::unordered_map<std::string, Kept, TextHash, std::equal_to<>> kept_;
    std::uint64_t uses_ = 0;
};

}  // namespace quendara
