#include "data/db/Database.h"

#include <SQLiteCpp/Backup.h>
#include <sqlite3.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "data/CareerStore.h"
#include "data/db/DatabaseConnection.h"
#include "data/db/KeptConnections.h"
#include "data/files/FileStamp.h"
#include "data/files/WriteMoments.h"

namespace quendara {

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
    name_ = "quendara_step_" + std::to_string(++db_->savepointCounter);
    try {
        db_->db.exec("SAVEPOINT " + name_);
    } catch (const SQLite::Exception& e) {
        db_->fail(e, "SAVEPOINT");
    }
    open_ = true;
    ++db_->openSteps;
}

Transaction::Transaction(Transaction&& other) noexcept
    : db_(std::move(other.db_)), name_(std::move(other.name_)), open_(other.open_) {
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
    // Only the outermost release reaches the disk.
    const bool outermost = sqlite3_get_autocommit(db_->db.getHandle()) == 0 && db_->openSteps == 1;
    if (outermost) markWriteMoment(WriteMoment::Commit);
    // Read when the release fails, cleared however it ends.
    struct Clear {
        std::vector<std::string>& names;
        ~Clear() { names.clear(); }
    } clear{db_->committing};
    db_->committing.clear();
    if (outermost) {
        sqlite3* h = db_->db.getHandle();
        for (int i = 0; const char* schema = sqlite3_db_name(h, i); ++i) {
            if (sqlite3_txn_state(h, schema) == SQLITE_TXN_WRITE) db_->committing.emplace_back(schema);
        }
    }
    try {
        db_->db.exec("RELEASE " + name_);
    } catch (const SQLite::Exception& e) {
        db_->fail(e, "RELEASE");
    }
    open_ = false;
    if (--db_->openSteps == 0) db_->filesOfSteps.clear();
    if (outermost) markWriteMoment(WriteMoment::Committed);
}

void Transaction::rollback() {
    if (!open_) throw DatabaseError(db_ ? db_->fileName : "", "rollback of a finished transaction");
    open_ = false;
    const int depth = db_->openSteps--;
    try {
        db_->db.exec("ROLLBACK TO " + name_ + "; RELEASE " + name_);
    } catch (const SQLite::Exception& e) {
        db_->fail(e, "ROLLBACK");
    }
    // Only once their rows are surely gone: a failed rollback leaves them to
    // the career's next load.
    std::erase_if(db_->filesOfSteps, [depth](const auto& f) {
        if (f.first < depth) return false;
        std::error_code ignore;
        std::filesystem::remove(f.second, ignore);
        return true;
    });
}

// --- Connections kept for reuse ---

namespace {

// SQLite counting every allocation under a global mutex serves nothing here.
// Takes effect only before SQLite starts, which the first open does.
[[maybe_unused]] const bool kSqliteSetUp = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// Which file a path names. Writes through other connections need no check
// here: SQLite notices them itself (the file's change counter and schema
// cookie). A file replaced by a rename is another file.
using FileId = FileIdentity;

std::optional<FileId> fileId(const std::filesystem::path& file) { return fileIdentity(file); }

// SQLite names a connection's journal after the path it was opened by: a
// connection is handed back only for that same path, never for the file
// renamed to another name.
std::string pathKey(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(file, ec);
    return (ec ? file : full).lexically_normal().string();
}

constexpr std::size_t kMostParked = 4;

// Only a store keeping connections parks and hands them back, and only on
// the thread that keeps them: one opened without SQLite's mutexes must stay
// on the thread that uses it.
KeptConnections* activePool(CareerStore* store) {
    return store != nullptr && store->kept<KeptConnections>().active() ? &store->kept<KeptConnections>() : nullptr;
}

// Idle and as a fresh open would leave it: no transaction, statement,
// attached file, temporary table or changed setting.
bool idleAndPlain(DatabaseConnection& c) {
    sqlite3* h = c.db.getHandle();
    if (!c.reusable || sqlite3_get_autocommit(h) == 0 || !c.onlyIdleKeptStatements()) return false;
    if (sqlite3_db_name(h, 2) != nullptr) return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT 1 FROM temp.sqlite_master LIMIT 1", -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    const bool temporary = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return !temporary;
}

// Files a user attached go before the connection is parked: an attached
// file's schema is small to read again, where the main file's is the one
// worth keeping. Only an idle connection is touched.
void detachAll(DatabaseConnection& c) {
    sqlite3* h = c.db.getHandle();
    if (sqlite3_get_autocommit(h) == 0 || !c.onlyIdleKeptStatements()) return;
    if (sqlite3_db_name(h, 2) == nullptr) return;
    // Statements kept for the attached files are of no use without them.
    c.dropKeptStatements();
    for (const char* name = sqlite3_db_name(h, 2); name != nullptr; name = sqlite3_db_name(h, 2)) {
        const std::string sql = "DETACH DATABASE " + quoteIdentifier(name);
        if (sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return;
    }
}

// Called when the last handle on a connection goes. Parked only in the
// store it was opened in, while that store is alive and keeps connections
// on this thread: a database that outlives its store (a static destroyed at
// exit) closes.
struct ParkOrClose {
    std::filesystem::path file;
    int flags = 0;
    std::optional<FileId> opened;
    std::weak_ptr<KeptConnections*> from;

    void operator()(DatabaseConnection* c) const noexcept {
        std::unique_ptr<DatabaseConnection> conn(c);
        try {
            const std::shared_ptr<KeptConnections*> home = from.lock();
            if (!home || !opened) return;
            KeptConnections* pool = *home;
            if (!pool->active()) return;
            detachAll(*conn);
            if (!idleAndPlain(*conn)) return;
            const std::optional<FileId> now = fileId(file);
            // Replaced (renamed over) while open: this connection is on the old file.
            if (!now || *now != *opened) return;
            pool->park(pathKey(file), *now, flags, std::move(conn));
        } catch (...) {
            // Closed instead.
        }
    }
};

std::shared_ptr<DatabaseConnection> openConnection(CareerStore* store, const std::filesystem::path& file, int flags) {
    KeptConnections* pool = activePool(store);
    if (pool != nullptr) {
        if (const std::optional<FileId> id = fileId(file)) {
            if (std::unique_ptr<DatabaseConnection> conn = pool->takeParked(pathKey(file), *id, flags)) {
                conn->fileName = file.string();
                conn->reused = true;
                return std::shared_ptr<DatabaseConnection>(conn.release(),
                                                           ParkOrClose{file, flags, id, pool->handle()});
            }
        }
    }
    auto conn = std::make_unique<DatabaseConnection>(file, flags);
    std::weak_ptr<KeptConnections*> home;
    if (pool != nullptr) home = pool->handle();
    return std::shared_ptr<DatabaseConnection>(conn.release(), ParkOrClose{file, flags, fileId(file), std::move(home)});
}

std::vector<std::optional<FileId>> fileIds(const std::vector<std::filesystem::path>& files) {
    std::vector<std::optional<FileId>> ids;
    for (const auto& f : files) ids.push_back(fileId(f));
    return ids;
}

}  // namespace

struct KeptConnections::Parked {
    std::string path;
    FileId id;
    int flags = 0;
    std::unique_ptr<DatabaseConnection> conn;
};

struct KeptConnections::KeptObject {
    std::string key;
    std::vector<std::optional<FileId>> ids;
    std::shared_ptr<void> object;
};

KeptConnections::KeptConnections() : self_(std::make_shared<KeptConnections*>(this)) {}

// What is still kept closes without parking again.
KeptConnections::~KeptConnections() {
    self_.reset();
    closeAll();
}

void KeptConnections::closeAll() {
    // Taken out first: what they hold closes through here.
    std::vector<KeptObject> kept = std::move(kept_);
    kept_.clear();
    kept.clear();
    std::vector<Parked> parked = std::move(parked_);
    parked_.clear();
    parked.clear();
}

bool KeptConnections::active() const {
    return depth_ > 0 && pid_ == ::getpid() && thread_ == std::this_thread::get_id();
}

void KeptConnections::park(std::string path, const FileIdentity& id, int flags,
                           std::unique_ptr<DatabaseConnection> conn) {
    if (parked_.size() >= kMostParked) parked_.erase(parked_.begin());
    parked_.push_back({std::move(path), id, flags, std::move(conn)});
}

void KeptConnections::letGo() {
    if (active()) closeAll();
}

std::unique_ptr<DatabaseConnection> KeptConnections::takeParked(const std::string& path, const FileIdentity& id,
                                                                int flags) {
    for (auto it = parked_.begin(); it != parked_.end(); ++it) {
        if (it->flags != flags || it->id != id || it->path != path) continue;
        std::unique_ptr<DatabaseConnection> conn = std::move(it->conn);
        parked_.erase(it);
        return conn;
    }
    return nullptr;
}

void KeptConnections::keep(std::string key, const std::vector<std::filesystem::path>& files,
                           std::shared_ptr<void> object) {
    if (!active() || !object) return;
    std::vector<std::optional<FileId>> ids = fileIds(files);
    for (const auto& id : ids) {
        if (!id) return;
    }
    std::erase_if(kept_, [&](const KeptObject& k) { return k.key == key; });
    kept_.push_back({std::move(key), std::move(ids), std::move(object)});
}

std::shared_ptr<void> KeptConnections::take(const std::string& key, const std::vector<std::filesystem::path>& files) {
    if (!active()) return nullptr;
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->key != key) continue;
        std::shared_ptr<void> object = std::move(it->object);
        const bool same = it->ids == fileIds(files);
        kept_.erase(it);
        return same ? object : nullptr;
    }
    return nullptr;
}

void KeptConnections::begin() {
    const pid_t me = ::getpid();
    if (pid_ != me) {
        // Connections of the parent of a forked process are not this one's
        // to use or close.
        for (Parked& p : parked_) (void)p.conn.release();
        for (KeptObject& k : kept_) new std::shared_ptr<void>(std::move(k.object));
        parked_.clear();
        kept_.clear();
        depth_ = 0;
        pid_ = me;
    }
    // Its connections are used on the thread that began keeping them.
    if (depth_ == 0) thread_ = std::this_thread::get_id();
    ++depth_;
}

void KeptConnections::end() {
    if (pid_ != ::getpid()) return;
    if (depth_ > 0 && --depth_ == 0) closeAll();
}

bool keepingOpen(CareerStore* store) { return activePool(store) != nullptr; }

void keepOpen(CareerStore* store, std::string key, const std::vector<std::filesystem::path>& files,
              std::shared_ptr<void> object) {
    if (store != nullptr) store->kept<KeptConnections>().keep(std::move(key), files, std::move(object));
}

std::shared_ptr<void> takeKept(CareerStore* store, const std::string& key,
                               const std::vector<std::filesystem::path>& files) {
    return store != nullptr ? store->kept<KeptConnections>().take(key, files) : nullptr;
}

void letGoOfKept(CareerStore* store) {
    if (store != nullptr) store->kept<KeptConnections>().letGo();
}

DatabaseReuse::DatabaseReuse(CareerStore& store) : kept_(&store.kept<KeptConnections>()) { kept_->begin(); }

DatabaseReuse::~DatabaseReuse() { kept_->end(); }

// --- Database ---

Database::Database(const std::filesystem::path& file, OpenMode mode) : Database(nullptr, file, mode) {}

Database::Database(CareerStore* store, const std::filesystem::path& file, OpenMode mode) : file_(file) {
    std::error_code ec;
    if (mode != OpenMode::Create && !std::filesystem::exists(file, ec)) {
        throw DatabaseError(file.string(), "database file not found");
    }
    // Each connection is used by one thread only: SQLite's own locking of it is pure cost.
    int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX;
    if (mode == OpenMode::Create) flags |= SQLite::OPEN_CREATE;
    if (mode == OpenMode::ReadOnly) flags = SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX;
    try {
        db_ = openConnection(store, file, flags);
        // SQLite reads the file lazily; a file that is no database or is
        // locked should fail here, not at the first query.
        const LentStatement probe = db_->lend("SELECT count(*) FROM sqlite_master");
        while (probe->step()) {}
    } catch (const SQLite::Exception& e) {
        db_.reset();
        const int code = e.getErrorCode() & 0xFF;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw DatabaseError(file.string(), lockedText(e.what()));
        throw DatabaseError(file.string(), std::string("cannot open database: ") + e.what());
    }
}

Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

void Database::close() { db_.reset(); }

void Database::readOnce() {
    DatabaseConnection& c = conn();
    if (!c.reused) c.reusable = false;
}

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
    c.noteSettings(sql);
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
        return st->step() ? DatabaseConnection::column(*st, 0) : SqlValue();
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
    const std::string sql =
        "SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name COLLATE NOCASE";
    auto st = c.prepare(sql);
    std::vector<std::string> names;
    try {
        c.bindAll(*st, {type});
        while (st->step()) names.push_back(st->columnText(0));
    } catch (const SQLite::Exception& e) {
        c.fail(e, sql);
    }
    return names;
}

std::vector<std::string> Database::tables() const { return namesOf("table"); }
std::vector<std::string> Database::views() const { return namesOf("view"); }

bool Database::hasTable(std::string_view name, std::string_view schema) const {
    auto& c = conn();
    // Asked of SQLite's schema in memory: a scan of sqlite_master per call
    // cost a season's statistics (a table per player) a scan per player.
    const std::string table(name), in(schema);
    // A database not attached is a fault of the asker, never "no table".
    if (sqlite3_db_filename(c.db.getHandle(), in.c_str()) == nullptr) c.fail("no such database", "database " + in);
    const int rc = sqlite3_table_column_metadata(c.db.getHandle(), in.c_str(), table.c_str(), nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    if (rc == SQLITE_ERROR) return false;  // no such table, or a view
    c.fail(sqlite3_errstr(rc), "table " + table);
}

void Database::createTable(const TableDef& table) {
    if (table.fields.empty()) throw DatabaseError(file_.string(), "table " + table.name + " has no fields");
    std::string sql = "CREATE TABLE " + quoteIdentifier(table.name) + " (";
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const FieldDef& f = table.fields[i];
        if (i > 0) sql += ", ";
        sql += quoteIdentifier(f.name);
        switch (f.type) {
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

void Database::removeOnRollback(const std::vector<std::filesystem::path>& files) {
    auto& c = conn();
    if (c.openSteps == 0) return;
    for (const std::filesystem::path& f : files) c.filesOfSteps.emplace_back(c.openSteps, f);
}

void Database::backupTo(const std::filesystem::path& target) const {
    auto& c = conn();
    std::error_code ec;
    if (std::filesystem::equivalent(file_, target, ec)) {
        throw DatabaseError(target.string(), "cannot copy a database onto itself");
    }
    try {
        SQLite::Database dest(target.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        dest.setBusyTimeout(kBusyTimeoutMs);
        SQLite::Backup backup(dest, c.db);
        backup.executeStep();
    } catch (const SQLite::Exception& e) {
        throw DatabaseError(target.string(), std::string("cannot copy database ") + file_.string() + ": " + e.what());
    }
}

}  // namespace quendara
