#pragma once

// Access to one SQLite database file (the game's .mdb files).
//
//   Database db(path);                              // missing file: DatabaseError
//   Database db(path, OpenMode::Create);            // made when missing
//   db.exec("UPDATE Players SET Team = ? WHERE Name = ?", {club, name});
//   RecordSet rs = db.query("SELECT * FROM Players WHERE Team = ?", {club});
//   RecordSet edit = db.openTable("Players");       // can add/edit/delete rows
//   Transaction t = db.transaction(); ...; t.commit();
//
// Values always travel as bound parameters, never inside the SQL text.
// Table and column names built from data (a player's own table named by his
// full name, a year's table "2006") go through quoteIdentifier. Every
// failure throws DatabaseError naming the file.
//
// Statements, record sets and transactions made from a Database share its
// connection: the file is really closed when the last of them is gone.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/DatabaseError.h"
#include "data/db/SqlRecordSet.h"
#include "data/db/SqlStatement.h"
#include "data/db/SqlValue.h"

namespace quendara {

struct DatabaseConnection;
class CareerStore;
class KeptConnections;

// "Sam O'Brien" -> "\"Sam O'Brien\"", "a\"b" -> "\"a\"\"b\"". An empty name
// or one holding a NUL throws std::invalid_argument.
std::string quoteIdentifier(std::string_view name);

enum class OpenMode {
    Existing,  // the file must exist
    Create,    // made (empty) when missing
    ReadOnly,  // must exist; nothing is written
};

enum class SqlType { Text, Integer16, Integer32, Real };

struct FieldDef {
    std::string name;
    SqlType type = SqlType::Text;
};

struct TableDef {
    std::string name;
    std::vector<FieldDef> fields;
};

// Commits on commit(); rolls back when destroyed uncommitted (an exception
// left the step). Transactions nest: an inner one commits into the outer.
class Transaction {
public:
    Transaction(Transaction&&) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();
    void commit();
    void rollback();

private:
    friend class Database;
    explicit Transaction(std::shared_ptr<DatabaseConnection> db);
    std::shared_ptr<DatabaseConnection> db_;
    std::string name_;
    bool open_ = false;
};

// While one is alive, a database closed on its thread keeps its connection
// open (idle, no transaction) in the store's kept connections, and the next
// open of the same file there takes it back, with the tables already read:
// a season's statistics hold a table per player, and reading that list
// again at every open cost more than the week's own work. A file replaced
// or changed since is opened afresh. Scopes nest; the last one on a store
// closes what it keeps. Used around one week task, where no file is copied
// over another. Connections are kept only for opens handed the store, so a
// career's are never pushed out by another's.
class DatabaseReuse {
public:
    explicit DatabaseReuse(CareerStore& store);
    ~DatabaseReuse();
    DatabaseReuse(const DatabaseReuse&) = delete;
    DatabaseReuse& operator=(const DatabaseReuse&) = delete;

private:
    KeptConnections* kept_;
};

class Database {
public:
    // Opened on its own and closed with its last handle.
    explicit Database(const std::filesystem::path& file, OpenMode mode = OpenMode::Existing);
    // Opened in a career's store: while the store keeps connections
    // (DatabaseReuse), one kept for the file is taken back, and this one is
    // kept when closed. With no store, as above.
    Database(CareerStore* store, const std::filesystem::path& file, OpenMode mode = OpenMode::Existing);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Releases this handle; any later use throws.
    void close();
    // For a file read once into a copy kept elsewhere: a connection opened
    // for it closes with this handle instead of waiting idle for the next
    // open (DatabaseReuse), where it would hold the file's tables and pages
    // and push out connections that are opened again. One taken back from
    // those kept goes back: another reader kept it.
    void readOnce();
    bool isOpen() const { return static_cast<bool>(db_); }
    const std::filesystem::path& file() const { return file_; }

    // One statement that changes data or tables; returns the rows changed.
    int exec(std::string_view sql, const SqlParams& params = {});
    // Several statements separated by ';', no parameters (a schema).
    void execScript(std::string_view sql);
    // The first column of the first row, null when there is no row.
    SqlValue scalar(std::string_view sql, const SqlParams& params = {});
    // Every row of a query, read-only.
    RecordSet query(std::string_view sql, const SqlParams& params = {});
    // The rows of a table, optionally narrowed and ordered by `clauses`
    // ("WHERE Team = ? ORDER BY Name", its values in `params`); the set can
    // add, edit and delete rows. `table` is a plain name, quoted here.
    RecordSet openTable(std::string_view table, std::string_view clauses = {}, const SqlParams& params = {});
    SqlStatement prepare(std::string_view sql);
    std::int64_t lastInsertRowid() const;

    // Names of tables and views, without SQLite's own, sorted without
    // regard to case.
    std::vector<std::string> tables() const;
    std::vector<std::string> views() const;
    // In the main database or the attached one named `schema`.
    bool hasTable(std::string_view name, std::string_view schema = "main") const;
    // Text fields compare without regard to case (COLLATE NOCASE).
    void createTable(const TableDef& table);

    Transaction transaction();

    // Files written for rows of the open transaction (none open: nothing):
    // removed if it rolls back, left to the rows once it commits.
    void removeOnRollback(const std::vector<std::filesystem::path>& files);

    // Copies the whole database into `target` (made or replaced) through
    // SQLite's backup, safe while this one is open.
    void backupTo(const std::filesystem::path& target) const;

private:
    DatabaseConnection& conn() const;
    std::vector<std::string> namesOf(const char* type) const;

    std::filesystem::path file_;
    std::shared_ptr<DatabaseConnection> db_;
};

}  // namespace quendara
