/*
 * Walks a query's result held wholly in memory and writes single-row changes back to the table it
 * came from. Moves shift a cursor over the loaded rows without touching the database. A change
 * starts with addNew or edit, gathers values in a buffer through set, and reaches the table in
 * update, which then reloads the stored row into memory. Rows and rowids are parallel lists, so
 * both change together. Changing needs a database pointer; without one the set is read-only.
 */
#include "data/db/SqlRecordSet.h"

#include <stdexcept>

#include "data/db/Database.h"
#include "data/db/DatabaseConnection.h"
#include "data/db/DatabaseError.h"

namespace quendara {

namespace {
// Folds ASCII letters only, so other bytes must match exactly.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
}  // namespace

void RecordSet::fail(const std::string& what) const { throw DatabaseError(file_, what); }

// With two columns of the same name, the leftmost wins.
int RecordSet::columnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (sameName(columns_[i], name)) return static_cast<int>(i);
    }
    return -1;
}

int RecordSet::requireColumn(std::string_view name) const {
    int i = columnIndex(name);
    if (i < 0) fail("no field named " + std::string(name));
    return i;
}

// While a change is open, reads see its buffer, even where the cursor stands on no row. The
// reference lasts only until the buffer or the rows next change.
const std::vector<SqlValue>& RecordSet::currentRow() const {
    if (mode_ != Mode::None) return buffer_;
    if (!hasCurrent()) fail("no current record");
    return rows_[static_cast<std::size_t>(pos_)];
}

const SqlValue& RecordSet::value(std::string_view column) const {
    return currentRow()[static_cast<std::size_t>(requireColumn(column))];
}

const SqlValue& RecordSet::value(int index) const {
    if (index < 0 || index >= columnCount()) fail("no field number " + std::to_string(index));
    return currentRow()[static_cast<std::size_t>(index)];
}

namespace {
// The value is fetched outside the try: a missing column or record keeps its own error, and only a
// failed conversion gains the file and field name.
template <class F>
auto typed(const RecordSet& rs, const std::string& file, std::string_view column, F&& read) {
    const SqlValue& v = rs.value(column);
    try {
        return read(v);
    } catch (const SqlValueError& e) {
        throw DatabaseError(file, "field " + std::string(column) + ": " + e.what());
    }
}
}  // namespace

int RecordSet::getInt(std::string_view column) const {
    return typed(*this, file_, column, [](const SqlValue& v) { return v.toInt(); });
}
std::int64_t RecordSet::getInt64(std::string_view column) const {
    return typed(*this, file_, column, [](const SqlValue& v) { return v.toInt64(); });
}
double RecordSet::getDouble(std::string_view column) const {
    return typed(*this, file_, column, [](const SqlValue& v) { return v.toDouble(); });
}
std::string RecordSet::getText(std::string_view column) const {
    return typed(*this, file_, column, [](const SqlValue& v) { return v.toText(); });
}

// --- moves ---

void RecordSet::leaveChange() {
    // Every move ends an open change this way, so values not yet passed to update are dropped
    // silently.
    mode_ = Mode::None;
    buffer_.clear();
    changed_.clear();
}

void RecordSet::moveFirst() {
    leaveChange();
    deleted_ = false;
    pos_ = 0;
}

void RecordSet::moveLast() {
    leaveChange();
    deleted_ = false;
    pos_ = static_cast<long>(rows_.size()) - 1;
    // An empty set rests at 0, not -1, so that update sees the cursor at the end when it adds the
    // first row.
    if (rows_.empty()) pos_ = 0;
}

void RecordSet::moveNext() {
    leaveChange();
    deleted_ = false;
    // Stops one past the last row, however often it is called.
    if (pos_ < static_cast<long>(rows_.size())) ++pos_;
}

// Deleting B from A, B, C leaves the cursor at 0 with the deleted flag set: moveNext goes to 1,
// now C, while this only clears the flag and so lands on A.
void RecordSet::movePrevious() {
    leaveChange();
    if (deleted_) {
        // pos_ already stands on the row before the deleted one.
        deleted_ = false;
        return;
    }
    if (pos_ >= 0) --pos_;
}

// With no rows, eof and bof are both true, whatever the position.
bool RecordSet::eof() const { return rows_.empty() || pos_ >= static_cast<long>(rows_.size()); }
bool RecordSet::bof() const { return rows_.empty() || pos_ < 0; }

bool RecordSet::hasCurrent() const { return !deleted_ && pos_ >= 0 && pos_ < static_cast<long>(rows_.size()); }

int RecordSet::position() const { return hasCurrent() ? static_cast<int>(pos_) : -1; }

// Searches from the first row, not from the cursor. Without a match, the cursor and any open
// change stay as they were.
bool RecordSet::findFirst(std::string_view column, const SqlValue& v) {
    const auto c = static_cast<std::size_t>(requireColumn(column));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i][c].matches(v)) {
            leaveChange();
            deleted_ = false;
            pos_ = static_cast<long>(i);
            return true;
        }
    }
    return false;
}

// --- changes ---

void RecordSet::requireUpdatable(const char* what) const {
    if (!db_) fail(std::string("cannot ") + what + ": the record set is read-only");
}

void RecordSet::addNew() {
    requireUpdatable("add a row");
    // The cursor stays where it is. Columns never set are left out of the INSERT, so the table's
    // defaults apply to them.
    mode_ = Mode::Add;
    buffer_.assign(columns_.size(), SqlValue());
    changed_.assign(columns_.size(), false);
}

void RecordSet::edit() {
    requireUpdatable("edit");
    if (!hasCurrent()) fail("no current record");
    buffer_ = rows_[static_cast<std::size_t>(pos_)];
    changed_.assign(columns_.size(), false);
    mode_ = Mode::Edit;
}

void RecordSet::set(std::string_view column, SqlValue v) {
    if (mode_ == Mode::None) fail("set " + std::string(column) + " without addNew or edit");
    const auto c = static_cast<std::size_t>(requireColumn(column));
    // No read-only check is needed here, since a change can only be opened by addNew or edit,
    // which make it.
    buffer_[c] = std::move(v);
    changed_[c] = true;
}

void RecordSet::cancelUpdate() { leaveChange(); }

std::vector<SqlValue> RecordSet::loadRow(std::int64_t rowid) const {
    const std::string sql = "SELECT rowid, * FROM " + table_ + " WHERE rowid = ?";
    auto st = db_->prepare(sql);
    try {
        db_->bindAll(*st, {rowid});
        RecordSet one = db_->readAll(*st, true);
        if (one.rows_.empty()) fail("the row is no longer in " + table_);
        return std::move(one.rows_.front());
    } catch (const SQLite::Exception& e) {
        db_->fail(e, sql);
    }
}

// Writes only the columns that were set. If a statement fails, the change stays open, because the
// buffer is cleared only at the very end.
void RecordSet::update() {
    if (mode_ == Mode::None) fail("update without addNew or edit");
    std::string names, values;
    SqlParams params;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (!changed_[i]) continue;
        const std::string name = quoteIdentifier(columns_[i]);
        if (mode_ == Mode::Add) {
            names += (names.empty() ? "" : ", ") + name;
            values += values.empty() ? "?" : ", ?";
        } else {
            names += (names.empty() ? "" : ", ") + name + " = ?";
        }
        params.push_back(buffer_[i]);
    }

    std::string sql;
    if (mode_ == Mode::Add) {
        sql = names.empty() ? "INSERT INTO " + table_ + " DEFAULT VALUES"
                            : "INSERT INTO " + table_ + " (" + names + ") VALUES (" + values + ")";
    } else if (!names.empty()) {
        sql = "UPDATE " + table_ + " SET " + names + " WHERE rowid = ?";
        // Bound last, to match the final placeholder: with a and c set, the order is a, c, rowid.
        params.push_back(rowids_[static_cast<std::size_t>(pos_)]);
    }

    std::int64_t rowid = mode_ == Mode::Add ? 0 : rowids_[static_cast<std::size_t>(pos_)];
    // An edit that set nothing runs no statement, but its row is still reloaded below.
    if (!sql.empty()) {
        auto st = db_->prepare(sql);
        int changed = 0;
        try {
            db_->bindAll(*st, params);
            changed = db_->run(*st);
        } catch (const SQLite::Exception& e) {
            db_->fail(e, sql);
        }
        if (changed == 0) fail("the row is no longer in " + table_);
        // Read before anything else can insert on this connection, which would replace the value.
        if (mode_ == Mode::Add) rowid = db_->db.getLastInsertRowid();
    }
    // Read back rather than copied from the buffer, so defaults and conversions made by the
    // database show in memory.
    std::vector<SqlValue> stored = loadRow(rowid);

    if (mode_ == Mode::Add) {
        const bool atEnd = pos_ >= static_cast<long>(rows_.size());
        rows_.push_back(std::move(stored));
        rowids_.push_back(rowid);
        // A cursor past the end stays past it: with 3 rows and position 3, it becomes 4 once the
        // fourth is added. Elsewhere it keeps its row, as new rows go last.
        if (atEnd) pos_ = static_cast<long>(rows_.size());
    } else {
        rows_[static_cast<std::size_t>(pos_)] = std::move(stored);
    }
    leaveChange();
}

void RecordSet::remove() {
    requireUpdatable("delete");
    // Drops an open change first, so the row deleted is the one under the cursor.
    leaveChange();
    if (!hasCurrent()) fail("no current record");
    const auto at = static_cast<std::size_t>(pos_);
    const std::string sql = "DELETE FROM " + table_ + " WHERE rowid = ?";
    auto st = db_->prepare(sql);
    try {
        db_->bindAll(*st, {rowids_[at]});
        db_->run(*st);
    } catch (const SQLite::Exception& e) {
        db_->fail(e, sql);
    }
    rows_.erase(rows_.begin() + static_cast<long>(at));
    rowids_.erase(rowids_.begin() + static_cast<long>(at));
    // Until the next move there is no current record, though the position may name a valid row.
    --pos_;
    deleted_ = true;
}

std::int64_t RecordSet::rowid() const {
    requireUpdatable("give a rowid");
    if (!hasCurrent()) fail("no current record");
    return rowids_[static_cast<std::size_t>(pos_)];
}

}  // namespace quendara
