/*
 * Opens a SQLite file and runs SQL on it, turning SQLite's exceptions into DatabaseError. Database
 * holds a shared DatabaseConnection; its methods fetch it through conn(), which throws after
 * close(), and the ones that take values then prepare, bind and step a statement. Transaction
 * wraps a savepoint on the same connection and undoes it on destruction unless commit() or
 * rollback() finished it first.
 */
#include "data/Database.h"

#include <SQLiteCpp/Backup.h>

#include <stdexcept>
#include <system_error>

#include "data/DatabaseConnection.h"

namespace quendara {

// A double quote inside the name is doubled, so a"b becomes "a""b". A NUL is refused because SQL
// text passed on as a C string would end there.
std::string quoteIdentifier(std::string_view name) {
    if (name.empty()) throw std::invalid_argument("empty table or column name");
    std::string out = "\"";
    for (char c : name) {
        if (c == '\0') throw std::invalid_argument("table or column name holds a NUL character");
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// --- Transaction ---

Transaction::Transaction(std::shared_ptr<DatabaseConnection> db) : db_(std::move(db)) {
    // The counter lives on the connection, so nested transactions get different savepoint names,
    // and RELEASE and ROLLBACK TO reach the right one.
    name_ = "quendara_step_" + std::to_string(++db_->savepointCounter);
    try {
        db_->db.exec("SAVEPOINT " + name_);
    } catch (const SQLite::Exception& e) {
        db_->fail(e, "SAVEPOINT");
    }
    open_ = true;
}

Transaction::Transaction(Transaction&& other) noexcept
    : db_(std::move(other.db_)), name_(std::move(other.name_)), open_(other.open_) {
    // The moved-from object must not roll back the savepoint that the new one now owns.
    other.open_ = false;
}

Transaction::~Transaction() {
    if (open_) {
        try {
            rollback();
        } catch (...) {
            // Nothing sound to do in a destructor; SQLite undoes an
            // unfinished transaction when the connection closes.
        }
    }
}

void Transaction::commit() {
    if (!open_) throw DatabaseError(db_ ? db_->fileName : "", "commit of a finished transaction");
    try {
        // Releasing an inner savepoint only merges its changes into the enclosing one; releasing
        // the outermost commits them. If this throws, open_ stays true and the destructor rolls
        // back.
        db_->db.exec("RELEASE " + name_);
    } catch (const SQLite::Exception& e) {
        db_->fail(e, "RELEASE");
    }
    open_ = false;
}

void Transaction::rollback() {
    if (!open_) throw DatabaseError(db_ ? db_->fileName : "", "rollback of a finished transaction");
    // Cleared before the SQL runs, so the destructor does not repeat a rollback that failed.
    open_ = false;
    try {
        // ROLLBACK TO undoes the changes but leaves the savepoint on the stack; RELEASE takes it
        // off, which ends the transaction if it was the outermost.
        db_->db.exec("ROLLBACK TO " + name_ + "; RELEASE " + name_);
    } catch (const SQLite::Exception& e) {
        db_->fail(e, "ROLLBACK");
    }
}

// --- Database ---

Database::Database(const std::filesystem::path& file, OpenMode mode) : file_(file) {
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as not found instead of
    // throwing a filesystem error.
    if (mode != OpenMode::Create && !std::filesystem::exists(file, ec)) {
        throw DatabaseError(file.string(), "database file not found");
    }
    int flags = SQLite::OPEN_READWRITE;
    if (mode == OpenMode::Create) flags |= SQLite::OPEN_CREATE;
    // Replaces the flags instead of adding to them, as SQLite takes read-only and read-write as
    // alternatives.
    if (mode == OpenMode::ReadOnly) flags = SQLite::OPEN_READONLY;
    try {
        db_ = std::make_shared<DatabaseConnection>(file, flags);
        // SQLite reads the file lazily; a file that is no database or is
        // locked should fail here, not at the first query.
        db_->db.exec("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception& e) {
        db_.reset();
        throw DatabaseError(file.string(), std::string("cannot open database: ") + e.what());
    }
}

Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

// Drops this object's share only; a Transaction that is still alive keeps the connection open.
void Database::close() { db_.reset(); }

DatabaseConnection& Database::conn() const {
    if (!db_) throw DatabaseError(file_.string(), "database is closed");
    return *db_;
}

int Database::exec(std::string_view sql, const SqlParams& params) {
    auto& c = conn();
    auto st = c.prepare(sql);
    try {
        c.bindAll(*st, params);
        return c.run(*st);
    } catch (const SQLite::Exception& e) {
        c.fail(e, sql);
    }
}

void Database::execScript(std::string_view sql) {
    auto& c = conn();
    try {
        c.db.exec(std::string(sql));
    } catch (const SQLite::Exception& e) {
        c.fail(e, sql);
    }
}

SqlValue Database::scalar(std::string_view sql, const SqlParams& params) {
    auto& c = conn();
    auto st = c.prepare(sql);
    try {
        c.bindAll(*st, params);
        // No row and a NULL in the first column both come back as the default SqlValue, so the
        // caller cannot tell them apart.
        return st->executeStep() ? DatabaseConnection::column(*st, 0) : SqlValue();
    } catch (const SQLite::Exception& e) {
        c.fail(e, sql);
    }
}

RecordSet Database::query(std::string_view sql, const SqlParams& params) {
    auto& c = conn();
    auto st = c.prepare(sql);
    try {
        c.bindAll(*st, params);
        return c.readAll(*st, false);
    } catch (const SQLite::Exception& e) {
        c.fail(e, sql);
    }
}

RecordSet Database::openTable(std::string_view table, std::string_view clauses, const SqlParams& params) {
    // Called for its check alone: a closed database throws here instead of passing a null
    // connection on.
    conn();
    return DatabaseConnection::openTable(db_, table, clauses, params);
}

SqlStatement Database::prepare(std::string_view sql) {
    conn();
    return SqlStatement(db_, std::string(sql));
}

std::int64_t Database::lastInsertRowid() const { return conn().db.getLastInsertRowid(); }

std::vector<std::string> Database::namesOf(const char* type) const {
    auto& c = conn();
    // An underscore in LIKE matches any character, so it is escaped: sqlite_sequence is left out,
    // while a table named sqliteXdata is listed.
    const std::string sql =
        "SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name COLLATE NOCASE";
    auto st = c.prepare(sql);
    std::vector<std::string> names;
    try {
        c.bindAll(*st, {type});
        while (st->executeStep()) names.push_back(st->getColumn(0).getString());
    } catch (const SQLite::Exception& e) {
        c.fail(e, sql);
    }
    return names;
}

std::vector<std::string> Database::tables() const { return namesOf("table"); }
std::vector<std::string> Database::views() const { return namesOf("view"); }

bool Database::hasTable(std::string_view name) const {
    auto& c = conn();
    const std::string sql = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE";
    auto st = c.prepare(sql);
    try {
        c.bindAll(*st, {name});
        return st->executeStep();
    } catch (const SQLite::Exception& e) {
        c.fail(e, sql);
    }
}

void Database::createTable(const TableDef& table) {
    if (table.fields.empty()) throw DatabaseError(file_.string(), "table " + table.name + " has no fields");
    std::string sql = "CREATE TABLE " + quoteIdentifier(table.name) + " (";
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const FieldDef& f = table.fields[i];
        if (i > 0) sql += ", ";
        sql += quoteIdentifier(f.name);
        switch (f.type) {
        // The collation on the column makes its comparisons and sorting ignore ASCII case by
        // default.
        case SqlType::Text: sql += " TEXT COLLATE NOCASE"; break;
        case SqlType::Integer16: sql += " SMALLINT"; break;
        case SqlType::Integer32: sql += " INTEGER"; break;
        case SqlType::Real: sql += " REAL"; break;
        }
    }
    sql += ")";
    exec(sql);
}

Transaction Database::transaction() {
    conn();
    return Transaction(db_);
}

void Database::backupTo(const std::filesystem::path& target) const {
    auto& c = conn();
    std::error_code ec;
    // A target that does not exist yet is not equivalent to the source, and with ec the question
    // does not throw, so the copy goes on.
    if (std::filesystem::equivalent(file_, target, ec)) {
        throw DatabaseError(target.string(), "cannot copy a database onto itself");
    }
    try {
        SQLite::Database dest(target.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Backup backup(dest, c.db);
        // Without a page count the step asks for all pages at once; they overwrite what the target
        // held.
        backup.executeStep();
    } catch (const SQLite::Exception& e) {
        throw DatabaseError(target.string(), std::string("cannot copy database ") + file_.string() + ": " + e.what());
    }
}

}  // namespace quendara
