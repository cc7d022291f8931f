/*
 * Runs one prepared statement repeatedly on a shared connection: each call binds a fresh set of
 * values, executes, and passes a SQLite exception to the connection together with the SQL text.
 */
#include "data/db/SqlStatement.h"

#include "data/db/DatabaseConnection.h"

namespace quendara {

// Initialisers run in declaration order and read the members, not the moved-from parameters, so
// st_ must stay declared after both.
SqlStatement::SqlStatement(std::shared_ptr<DatabaseConnection> db, std::string sql)
    : db_(std::move(db)), sql_(std::move(sql)), st_(db_->prepare(sql_)) {}

// Moving leaves the source with a null db_.
SqlStatement::SqlStatement(SqlStatement&&) noexcept = default;

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
    // The statement goes back before its connection may close.
    st_.reset();
    db_ = std::move(other.db_);
    sql_ = std::move(other.sql_);
    st_ = std::move(other.st_);
    return *this;
}

SqlStatement::~SqlStatement() = default;

int SqlStatement::run(const SqlParams& params) {
    try {
        db_->bindAll(*st_, params);
        return db_->run(*st_);
    } catch (const SQLite::Exception& e) {
        db_->fail(e, sql_);
    }
}

RecordSet SqlStatement::query(const SqlParams& params) {
    try {
        db_->bindAll(*st_, params);
        return db_->readAll(*st_, false);
    } catch (const SQLite::Exception& e) {
        db_->fail(e, sql_);
    }
}

}  // namespace quendara
