#pragma once

// The open connection shared by a Database and the statements and record
// sets made from it, so that none of them outlives it. Internal to the
// database layer.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/SqlRecordSet.h"
#include "data/SqlValue.h"

namespace quendara {

struct DatabaseConnection {
    DatabaseConnection(const std::filesystem::path& file, int flags);

    std::string fileName;
    SQLite::Database db;
    long savepointCounter = 0;
    int openSteps = 0;  // transactions open on it, nested ones counted
    // False once a statement changed the connection's own settings: such a
    // connection is not handed to the next opener (DatabaseReuse).
    bool reusable = true;

    // Rethrows the error of a running statement as a DatabaseError naming the
    // file it is in: with attached databases, the one SQLite's error points
    // at (a schema in the message, a read-only or damaged file), else all.
    [[noreturn]] void fail(const std::exception& e, std::string_view sql) const;
    std::string fileOfError(const std::exception& e) const;
    [[noreturn]] void fail(const std::string& what, std::string_view sql = {}) const;

    std::unique_ptr<SQLite::Statement> prepare(std::string_view sql);
    // Notes a statement that changes the connection's settings.
    void noteSettings(std::string_view sql);
    void bindAll(SQLite::Statement& st, const SqlParams& params) const;
    // Runs a bound statement to its end and returns the rows it changed.
    int run(SQLite::Statement& st) const;
    // Reads all rows of a bound statement. With `rowidFirst` the first column
    // is the rowid and goes to rowids_ instead of the fields.
    RecordSet readAll(SQLite::Statement& st, bool rowidFirst) const;
    static SqlValue column(SQLite::Statement& st, int index);

    static RecordSet openTable(const std::shared_ptr<DatabaseConnection>& self, std::string_view table,
                               std::string_view clauses, const SqlParams& params);
};

}  // namespace quendara
