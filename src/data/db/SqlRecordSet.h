#pragma once

// A record set: the rows of a query held in memory, with a current row that
// moves first/next/previous/last, fields read by column name without regard
// to case, and an exact count from the start. A set opened on a table
// (Database::openTable) can also add, edit and delete rows; each change is
// one bound INSERT/UPDATE/DELETE keyed by the row's rowid.
//
//   RecordSet rs = db.openTable("Players", "WHERE Team = ? ORDER BY Name", {club});
//   for (; !rs.eof(); rs.moveNext()) total += rs.getInt("Games");
//   if (rs.findFirst("Name", name)) { rs.edit(); rs.set("Games", 0); rs.update(); }
//   rs.addNew(); rs.set("Name", "Sam O'Brien"); rs.update();
//
// As the tools expect: a fresh set stands on its first row; on an
// empty set bof() and eof() are both true; after remove() there is no
// current row until the next move, and moveNext() goes to the row that
// followed the deleted one; after update() of a new row the current row is
// unchanged and the new row is last in the set.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/SqlValue.h"

namespace quendara {

struct DatabaseConnection;

class RecordSet {
public:
    RecordSet() = default;

    // Columns.
    int columnCount() const { return static_cast<int>(columns_.size()); }
    const std::string& columnName(int index) const { return columns_.at(static_cast<std::size_t>(index)); }
    // -1 when the set has no such column.
    int columnIndex(std::string_view name) const;
    bool hasColumn(std::string_view name) const { return columnIndex(name) >= 0; }

    // Fields of the current row (during addNew/edit: the values being set).
    // With no current row, or an unknown column, DatabaseError; a typed read
    // that does not fit (null, text as a number, 2.5 as an integer) too.
    const SqlValue& value(std::string_view column) const;
    const SqlValue& value(int index) const;
    bool isNull(std::string_view column) const { return value(column).isNull(); }
    int getInt(std::string_view column) const;
    std::int64_t getInt64(std::string_view column) const;
    double getDouble(std::string_view column) const;
    std::string getText(std::string_view column) const;

    // Moves. Moving past either end leaves eof()/bof() true; further moves
    // that way stay there.
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    bool eof() const;
    bool bof() const;
    bool hasCurrent() const;
    std::size_t count() const { return rows_.size(); }
    // The current row counted from 0; -1 with no current row.
    int position() const;

    // Moves to the first row whose column matches the value (text without
    // regard to case, numbers by value). Returns false and stays put when no
    // row matches.
    bool findFirst(std::string_view column, const SqlValue& value);

    // Changes; only for sets opened on a table (else DatabaseError).
    bool updatable() const { return static_cast<bool>(db_); }
    void addNew();
    void edit();
    void set(std::string_view column, SqlValue value);
    // Writes the new or edited row and reloads it as stored.
    void update();
    void cancelUpdate();
    // Deletes the current row from the table and from the set.
    void remove();
    // The table's rowid of the current row.
    std::int64_t rowid() const;

private:
    friend struct DatabaseConnection;
    enum class Mode { None, Add, Edit };

    int requireColumn(std::string_view name) const;
    const std::vector<SqlValue>& currentRow() const;
    void requireUpdatable(const char* what) const;
    [[noreturn]] void fail(const std::string& what) const;
    std::vector<SqlValue> loadRow(std::int64_t rowid) const;
    void leaveChange();

    std::vector<std::string> columns_;
    std::vector<std::vector<SqlValue>> rows_;
    long pos_ = -1;  // -1 before the first row, rows_.size() past the last
    bool deleted_ = false;
    std::string file_;  // labels errors

    // Sets on a table.
    std::shared_ptr<DatabaseConnection> db_;
    std::string table_;  // quoted
    std::vector<std::int64_t> rowids_;
    Mode mode_ = Mode::None;
    std::vector<SqlValue> buffer_;
    std::vector<bool> changed_;
};

}  // namespace quendara
