#pragma once

// A prepared statement to run many times with different bound values, e.g.
// one INSERT per player of a match:
//
//   SqlStatement insert = db.prepare("INSERT INTO Games (Name, Kicks) VALUES (?, ?)");
//   for (const auto& p : players) insert.run({p.name, p.kicks});

#include <memory>
#include <string>

#include "data/db/SqlRecordSet.h"
#include "data/db/SqlValue.h"

namespace quendara {

struct DatabaseConnection;
class PreparedSql;

// Hands a statement back to the connection it was lent by.
struct StatementReturn {
    DatabaseConnection* conn = nullptr;
    void operator()(PreparedSql* st) const noexcept;
};
using LentStatement = std::unique_ptr<PreparedSql, StatementReturn>;

class SqlStatement {
public:
    SqlStatement(SqlStatement&&) noexcept;
    SqlStatement& operator=(SqlStatement&&) noexcept;
    ~SqlStatement();

    // Binds the values in order and runs the statement; returns the rows changed.
    int run(const SqlParams& params = {});
    // Binds the values in order and reads every row.
    RecordSet query(const SqlParams& params = {});
    const std::string& sql() const { return sql_; }

private:
    friend class Database;
    SqlStatement(std::shared_ptr<DatabaseConnection> db, std::string sql);

    std::shared_ptr<DatabaseConnection> db_;
    std::string sql_;
    LentStatement st_;  // after db_: given back before the connection may close
};

}  // namespace quendara
