#include "data/db/DatabaseConnection.h"

#include <sqlite3.h>

#include <cctype>
#include <vector>

#include "data/db/Database.h"
#include "data/db/DatabaseError.h"

namespace quendara {

// --- PreparedSql ---

PreparedSql::PreparedSql(sqlite3* db, std::string sql) : db_(db), sql_(std::move(sql)) {
    // Kept statements live long: SQLite takes their memory from the heap,
    // not the connection's small pool.
    check(sqlite3_prepare_v3(db_, sql_.c_str(), static_cast<int>(sql_.size()) + 1, SQLITE_PREPARE_PERSISTENT, &st_,
                             nullptr));
}

PreparedSql::~PreparedSql() { sqlite3_finalize(st_); }

void PreparedSql::check(int rc) const {
    if (rc != SQLITE_OK) throw SQLite::Exception(db_, rc);
}

int PreparedSql::parameterCount() const { return sqlite3_bind_parameter_count(st_); }
void PreparedSql::reset() noexcept { (void)sqlite3_reset(st_); }
void PreparedSql::clearBindings() noexcept { (void)sqlite3_clear_bindings(st_); }
void PreparedSql::bindNull(int at) { check(sqlite3_bind_null(st_, at)); }
void PreparedSql::bind(int at, std::int64_t value) { check(sqlite3_bind_int64(st_, at, value)); }
void PreparedSql::bind(int at, double value) { check(sqlite3_bind_double(st_, at, value)); }
void PreparedSql::bind(int at, const std::string& value) {
    check(sqlite3_bind_text(st_, at, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

bool PreparedSql::step() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw SQLite::Exception(db_, rc);
}

int PreparedSql::columnCount() const { return sqlite3_column_count(st_); }
const char* PreparedSql::columnName(int index) const {
    const char* name = sqlite3_column_name(st_, index);
    return name != nullptr ? name : "";
}
int PreparedSql::columnType(int index) const { return sqlite3_column_type(st_, index); }
std::int64_t PreparedSql::columnInt64(int index) const { return sqlite3_column_int64(st_, index); }
double PreparedSql::columnDouble(int index) const { return sqlite3_column_double(st_, index); }
std::string PreparedSql::columnText(int index) const {
    const void* bytes = sqlite3_column_blob(st_, index);
    const int size = sqlite3_column_bytes(st_, index);
    return bytes != nullptr ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
                            : std::string();
}

// --- DatabaseConnection ---

DatabaseConnection::DatabaseConnection(const std::filesystem::path& file, int flags)
    : fileName(file.string()), db(file.string(), flags) {
    db.setBusyTimeout(kBusyTimeoutMs);
    // Some builds of SQLite zero every page a delete frees: a staged list
    // cleared once its files are written would cost its pages twice more
    // (the zeros and their journal). FAST clears deleted rows only inside
    // pages written anyway. Databases attached later take the setting.
    db.exec("PRAGMA secure_delete = FAST");
    // Only a new, empty file takes it. Each match a player plays adds a row
    // to his own game table, rewriting (and first journaling) the page that
    // takes it: with 2 KB pages each round writes half the bytes.
    if ((flags & SQLite::OPEN_CREATE) != 0) db.exec("PRAGMA page_size = 2048");
}

namespace {

struct Schema {
    std::string name;
    std::string file;
};

// The databases of a connection but "temp": main first, then the attached.
std::vector<Schema> schemasOf(sqlite3* h) {
    std::vector<Schema> out;
    for (int i = 0; const char* name = sqlite3_db_name(h, i); ++i) {
        if (i == 1) continue;
        const char* file = sqlite3_db_filename(h, name);
        out.push_back({name, file != nullptr ? file : ""});
    }
    return out;
}

bool passesQuickCheck(sqlite3* h, const std::string& schema) {
    const std::string sql = "PRAGMA " + quoteIdentifier(schema) + ".quick_check(1)";
    sqlite3_stmt* st = nullptr;
    bool ok = false;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        ok = text != nullptr && std::string_view(text) == "ok";
    }
    sqlite3_finalize(st);
    return ok;
}

// The databases a statement writes, else those it reads, as SQLite's
// authorizer reports them while it prepares the statement.
struct Touched {
    std::vector<std::string> writes;
    std::vector<std::string> reads;
};

int noteTouched(void* out, int action, const char*, const char*, const char* schema, const char*) {
    if (schema == nullptr) return SQLITE_OK;
    auto& t = *static_cast<Touched*>(out);
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_VIEW:
    case SQLITE_ALTER_TABLE: t.writes.emplace_back(schema); break;
    case SQLITE_READ: t.reads.emplace_back(schema); break;
    default: break;
    }
    return SQLITE_OK;
}

Touched touchedBy(sqlite3* h, std::string_view sql) {
    Touched t;
    if (sql.empty()) return t;
    sqlite3_set_authorizer(h, noteTouched, &t);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.data(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) t = {};
    sqlite3_finalize(st);
    sqlite3_set_authorizer(h, nullptr, nullptr);
    return t;
}

bool among(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names) {
        if (sqlite3_stricmp(n.c_str(), name.c_str()) == 0) return true;
    }
    return false;
}

std::string joinFiles(const std::vector<const Schema*>& found) {
    std::string files;
    for (const Schema* s : found) files += (files.empty() ? "" : ", ") + s->file;
    return found.size() == 1 ? files : "one of " + files;
}

}  // namespace

std::string DatabaseConnection::fileOfError(const std::exception& e, std::string_view sql) const {
    sqlite3* h = db.getHandle();
    std::vector<Schema> schemas = schemasOf(h);
    if (schemas.size() < 2) return fileName;
    schemas.front().file = fileName;  // as the caller spelled it
    std::vector<const Schema*> found;
    const auto* sqliteError = dynamic_cast<const SQLite::Exception*>(&e);
    const int code = sqliteError != nullptr ? (sqliteError->getErrorCode() & 0xFF) : SQLITE_ERROR;
    if (code == SQLITE_READONLY) {
        for (const Schema& s : schemas) {
            if (sqlite3_db_readonly(h, s.name.c_str()) == 1) found.push_back(&s);
        }
    } else if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        for (const Schema& s : schemas) {
            if (!passesQuickCheck(h, s.name)) found.push_back(&s);
        }
    } else if (code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_BUSY || code == SQLITE_LOCKED ||
               code == SQLITE_CANTOPEN) {
        // SQLite's message names no file: the statement's own databases do,
        // those a commit was writing or those the statement writes, else
        // those it reads.
        std::vector<std::string> names = committing;
        if (names.empty()) {
            Touched t = touchedBy(h, sql);
            names = t.writes.empty() ? std::move(t.reads) : std::move(t.writes);
        }
        for (const Schema& s : schemas) {
            if (among(names, s.name)) found.push_back(&s);
        }
    } else {
        // "no such table: data.Injury" and the like name the schema.
        const std::string what = e.what();
        for (const Schema& s : schemas) {
            if (s.name != "main" && what.find(" " + s.name + ".") != std::string::npos) found.push_back(&s);
        }
    }
    if (found.empty()) {
        // SQLite cannot say which: every file the statement may have touched.
        for (const Schema& s : schemas) found.push_back(&s);
    }
    return joinFiles(found);
}

namespace {

// A lock another program holds past the wait: say so, and that the step
// can be run again once it lets go.
std::string errorText(const std::exception& e) {
    const auto* sqliteError = dynamic_cast<const SQLite::Exception*>(&e);
    const int code = sqliteError != nullptr ? (sqliteError->getErrorCode() & 0xFF) : SQLITE_ERROR;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return lockedText(e.what());
    return e.what();
}

}  // namespace

std::string lockedText(std::string_view sqliteMessage) {
    return "the file is held by another program (" + std::string(sqliteMessage) +
           "). Close the program that holds it; the week can be run again.";
}

void DatabaseConnection::fail(const std::exception& e, std::string_view sql) const {
    throw DatabaseError(fileOfError(e, sql), errorText(e), std::string(sql));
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
    if (sql.substr(0, end).find(';') == std::string_view::npos) return false;  // the common case
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &st, &tail) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;  // the real prepare reports the error
    }
    sqlite3_finalize(st);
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
    reusable = false;
}

namespace {
// Enough for the statements a step repeats; a text naming a player's own
// table is seldom met again and goes first.
constexpr std::size_t kMostKeptStatements = 128;
}  // namespace

LentStatement DatabaseConnection::prepare(std::string_view sql) {
    noteSettings(sql);
    // A kept text is known to hold one statement.
    if (!kept_.contains(sql) && holdsSeveralStatements(db.getHandle(), sql)) {
        fail("more than one statement (use execScript)", sql);
    }
    try {
        return lend(sql);
    } catch (const SQLite::Exception& e) {
        fail(e, sql);
    }
}

LentStatement DatabaseConnection::lend(std::string_view sql) {
    const auto found = kept_.find(sql);
    if (found != kept_.end() && found->second.idle) {
        Kept& k = found->second;
        k.lent = k.idle.release();
        k.lastUse = ++uses_;
        return LentStatement(k.lent, StatementReturn{this});
    }
    auto st = std::make_unique<PreparedSql>(db.getHandle(), std::string(sql));
    if (found != kept_.end()) return LentStatement(st.release(), StatementReturn{this});  // the kept one is lent
    if (kept_.size() >= kMostKeptStatements) {
        auto oldest = kept_.end();
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it->second.idle && (oldest == kept_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
        }
        if (oldest != kept_.end()) kept_.erase(oldest);
    }
    Kept& k = kept_[std::string(sql)];
    k.lent = st.release();
    k.lastUse = ++uses_;
    return LentStatement(k.lent, StatementReturn{this});
}

void DatabaseConnection::giveBack(PreparedSql* st) noexcept {
    const auto found = kept_.find(st->sql());
    if (found == kept_.end() || found->second.lent != st) {
        delete st;
        return;
    }
    // Reset at once: a statement left part way holds the file's lock.
    st->reset();
    st->clearBindings();
    found->second.lent = nullptr;
    found->second.idle.reset(st);
}

void StatementReturn::operator()(PreparedSql* st) const noexcept {
    if (conn != nullptr) {
        conn->giveBack(st);
    } else {
        delete st;
    }
}

void DatabaseConnection::dropKeptStatements() {
    // Lent ones leave the map and are finalized when they come back.
    kept_.clear();
}

bool DatabaseConnection::onlyIdleKeptStatements() const {
    std::size_t idle = 0;
    for (const auto& [sql, k] : kept_) {
        if (k.lent != nullptr) return false;
        ++idle;
    }
    std::size_t live = 0;
    for (sqlite3_stmt* st = sqlite3_next_stmt(db.getHandle(), nullptr); st != nullptr;
         st = sqlite3_next_stmt(db.getHandle(), st)) {
        if (++live > idle) return false;
    }
    return live == idle;
}

void DatabaseConnection::bindAll(PreparedSql& st, const SqlParams& params) const {
    if (static_cast<std::size_t>(st.parameterCount()) != params.size()) {
        fail("statement takes " + std::to_string(st.parameterCount()) + " values, given " +
                 std::to_string(params.size()),
             st.sql());
    }
    // A failed earlier run leaves its error on the statement; it is not ours.
    st.reset();
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int at = static_cast<int>(i + 1);
        const SqlValue& v = params[i];
        switch (v.type()) {
        case SqlValue::Type::Null: st.bindNull(at); break;
        case SqlValue::Type::Integer: st.bind(at, static_cast<std::int64_t>(std::get<std::int64_t>(v.raw()))); break;
        case SqlValue::Type::Real: st.bind(at, std::get<double>(v.raw())); break;
        case SqlValue::Type::Text: st.bind(at, std::get<std::string>(v.raw())); break;
        }
    }
}

int DatabaseConnection::run(PreparedSql& st) const {
    const int before = db.getTotalChanges();
    while (st.step()) {}
    return db.getTotalChanges() - before;
}

SqlValue DatabaseConnection::column(PreparedSql& st, int index) {
    switch (st.columnType(index)) {
    case SQLITE_INTEGER: return SqlValue(st.columnInt64(index));
    case SQLITE_FLOAT: return SqlValue(st.columnDouble(index));
    case SQLITE_TEXT:
    case SQLITE_BLOB: return SqlValue(st.columnText(index));
    default: return SqlValue();
    }
}

RecordSet DatabaseConnection::readAll(PreparedSql& st, bool rowidFirst) const {
    RecordSet rs;
    rs.file_ = fileName;
    const int first = rowidFirst ? 1 : 0;
    // The columns once the first step has prepared the statement again for
    // a changed schema.
    bool more = st.step();
    const int n = st.columnCount();
    for (int i = first; i < n; ++i) {
        rs.columns_.emplace_back(st.columnName(i));
    }
    for (; more; more = st.step()) {
        std::vector<SqlValue> row;
        row.reserve(static_cast<std::size_t>(n - first));
        for (int i = first; i < n; ++i) {
            row.push_back(column(st, i));
        }
        rs.rows_.push_back(std::move(row));
        if (rowidFirst) {
            rs.rowids_.push_back(st.columnInt64(0));
        }
    }
    rs.pos_ = 0;
    return rs;
}

RecordSet DatabaseConnection::openTable(const std::shared_ptr<DatabaseConnection>& self, std::string_view table,
                                        std::string_view clauses, const SqlParams& params) {
    std::string quoted = quoteIdentifier(table);
    std::string sql = "SELECT rowid, * FROM " + quoted;
    if (!clauses.empty()) {
        sql += ' ';
        sql += clauses;
    }
    auto st = self->prepare(sql);
    try {
        self->bindAll(*st, params);
        RecordSet rs = self->readAll(*st, true);
        rs.db_ = self;
        rs.table_ = std::move(quoted);
        return rs;
    } catch (const SQLite::Exception& e) {
        self->fail(e, sql);
    }
}

}  // namespace quendara
