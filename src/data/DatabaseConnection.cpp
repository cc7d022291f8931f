#include "data/DatabaseConnection.h"

#include <sqlite3.h>

#include <cctype>

#include "data/Database.h"
#include "data/DatabaseError.h"

namespace quendara {

DatabaseConnection::DatabaseConnection(const std::filesystem::path& file, int flags)
    : fileName(file.string()), db(file.string(), flags) {}

void DatabaseConnection::fail(const std::exception& e, std::string_view sql) const {
    throw DatabaseError(fileName, e.what(), std::string(sql));
}

void DatabaseConnection::fail(const std::string& what, std::string_view sql) const {
    throw DatabaseError(fileName, what, std::string(sql));
}

namespace {
bool onlySeparators(std::string_view text) {
    for (char c : text) {
        if (c != ';' && !std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// SQLite prepares only the first statement of a text: a second one would
// silently never run.
bool holdsSeveralStatements(sqlite3* handle, std::string_view sql) {
    std::size_t end = sql.size();
    while (end > 0 && (sql[end - 1] == ';' || std::isspace(static_cast<unsigned char>(sql[end - 1])))) --end;
    // With the trailing separators cut off, a text without a semicolon can only be one statement
    // and is spared the extra parse.
    if (sql.substr(0, end).find(';') == std::string_view::npos) return false;  // the common case
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    // A semicolon may sit inside a literal, as in SELECT ';', so SQLite's own parser decides where
    // the first statement ends.
    if (sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &st, &tail) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;  // the real prepare reports the error
    }
    sqlite3_finalize(st);
    // For "DELETE FROM a; DELETE FROM b" the tail still holds the second DELETE, which gives true;
    // a tail of blanks and semicolons gives false.
    return tail && !onlySeparators(std::string_view(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail)));
}
}  // namespace

void DatabaseConnection::noteSettings(std::string_view sql) {
    std::size_t at = 0;
    while (at < sql.size() && std::isspace(static_cast<unsigned char>(sql[at]))) ++at;
    std::string head;
    for (; at < sql.size() && head.size() < 40; ++at) {
        const char c = sql[at];
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (head.rfind("pragma", 0) != 0) return;
    // Pragmas that only read leave the connection as it was.
    for (std::string_view reading : {"pragmaquick_check", "pragmaintegrity_check", "pragmatable_info"}) {
        if (head.rfind(reading, 0) == 0) return;
    }
    // This happens before the statement is prepared, so the flag is cleared even when preparing it
    // fails.
    reusable = false;
}

std::unique_ptr<SQLite::Statement> DatabaseConnection::prepare(std::string_view sql) {
    noteSettings(sql);
    if (holdsSeveralStatements(db.getHandle(), sql)) {
        fail("more than one statement (use execScript)", sql);
    }
    try {
        return std::make_unique<SQLite::Statement>(db, std::string(sql));
    } catch (const SQLite::Exception& e) {
        fail(e, sql);
    }
}

void DatabaseConnection::bindAll(SQLite::Statement& st, const SqlParams& params) const {
    // SQLite treats an unbound parameter as NULL, so too few values would pass unnoticed without
    // this check.
    if (static_cast<std::size_t>(st.getBindParameterCount()) != params.size()) {
        fail("statement takes " + std::to_string(st.getBindParameterCount()) + " values, given " +
                 std::to_string(params.size()),
             st.getQuery());
    }
    // A failed earlier run leaves its error on the statement; it is not ours.
    (void)st.tryReset();
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers its parameters from 1, so params[0] goes to parameter 1.
        const int at = static_cast<int>(i + 1);
        const SqlValue& v = params[i];
        switch (v.type()) {
        // Binding an index without a value sets NULL. It cannot be skipped on a reused statement,
        // because a reset keeps the earlier bindings.
        case SqlValue::Type::Null: st.bind(at); break;
        case SqlValue::Type::Integer: st.bind(at, static_cast<std::int64_t>(std::get<std::int64_t>(v.raw()))); break;
        case SqlValue::Type::Real: st.bind(at, std::get<double>(v.raw())); break;
        case SqlValue::Type::Text: st.bind(at, std::get<std::string>(v.raw())); break;
        }
    }
}

int DatabaseConnection::run(SQLite::Statement& st) const {
    // A difference of running totals is used because SQLite's count for the latest change keeps
    // its old value after a statement that changes nothing; a plain SELECT gives 0 here. Rows
    // changed by triggers are counted too.
    const int before = db.getTotalChanges();
    while (st.executeStep()) {
    }
    return db.getTotalChanges() - before;
}

SqlValue DatabaseConnection::column(SQLite::Statement& st, int index) {
    SQLite::Column c = st.getColumn(index);
    switch (c.getType()) {
    case SQLITE_INTEGER: return SqlValue(static_cast<std::int64_t>(c.getInt64()));
    case SQLITE_FLOAT: return SqlValue(c.getDouble());
    case SQLITE_TEXT:
    // A blob comes back as a string holding its bytes; a NULL falls through to the default value.
    case SQLITE_BLOB: return SqlValue(c.getString());
    default: return SqlValue();
    }
}

RecordSet DatabaseConnection::readAll(SQLite::Statement& st, bool rowidFirst) const {
    RecordSet rs;
    rs.file_ = fileName;
    // With rowidFirst, column 0 is kept out of the names and rows and goes to rowids_, at the same
    // index as its row: 4 selected columns give 3 values a row.
    const int first = rowidFirst ? 1 : 0;
    const int n = st.getColumnCount();
    for (int i = first; i < n; ++i) {
        rs.columns_.emplace_back(st.getColumnName(i));
    }
    while (st.executeStep()) {
        std::vector<SqlValue> row;
        row.reserve(static_cast<std::size_t>(n - first));
        for (int i = first; i < n; ++i) {
            row.push_back(column(st, i));
        }
        rs.rows_.push_back(std::move(row));
        if (rowidFirst) {
            rs.rowids_.push_back(st.getColumn(0).getInt64());
        }
    }
    rs.pos_ = 0;
    return rs;
}

RecordSet DatabaseConnection::openTable(const std::shared_ptr<DatabaseConnection>& self, std::string_view table,
                                        std::string_view clauses, const SqlParams& params) {
    std::string quoted = quoteIdentifier(table);
    // The rowid is asked for by name because * need not include it. It must stay first, as readAll
    // takes it from column 0.
    std::string sql = "SELECT rowid, * FROM " + quoted;
    if (!clauses.empty()) {
        sql += ' ';
        sql += clauses;
    }
    auto st = self->prepare(sql);
    try {
        self->bindAll(*st, params);
        RecordSet rs = self->readAll(*st, true);
        // readAll leaves the connection and table unset, so a result of Database::query has
        // neither. The table name is stored already quoted.
        rs.db_ = self;
        rs.table_ = std::move(quoted);
        return rs;
    } catch (const SQLite::Exception& e) {
        self->fail(e, sql);
    }
}

}  // namespace quendara
