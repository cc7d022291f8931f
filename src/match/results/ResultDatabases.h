#pragma once

// The three career databases a match's full time writes, open on one
// connection (the season data as the main file, the other two attached), so
// that every write of the match commits together or not at all: SQLite
// commits attached files through one super-journal.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "data/db/Database.h"

namespace quendara {

class ResultDatabases {
public:
    // Opens seasonData.mdb and attaches seasonStats.mdb and playerHistory.mdb.
    // Each file must exist (DatabaseError naming it otherwise).
    ResultDatabases(const std::filesystem::path& seasonData, const std::filesystem::path& seasonStats,
                    const std::filesystem::path& playerHistory);

    Database& db() { return db_; }

    // Schema-qualified, quoted table names: data("Votes") is main."Votes".
    std::string data(std::string_view table) const;
    std::string stats(std::string_view table) const;
    std::string history(std::string_view table) const;

    // Makes a player's game table in the season statistics when missing.
    // The tables there are listed once per batch, not asked per player.
    void ensurePlayerTable(std::string_view fullName);

    // The statement prepared on first use and reused, so a round's players
    // do not each pay for parsing the same SQL.
    SqlStatement& statement(const std::string& sql);
    // One statement run or read through statement(): values bound, never
    // parsed again while the connection is kept.
    int exec(const std::string& sql, const SqlParams& params = {}) { return statement(sql).run(params); }
    RecordSet query(const std::string& sql, const SqlParams& params = {}) { return statement(sql).query(params); }
    // Drops the statements when they grew past what a season's players
    // need; call between batches, when none is in use.
    void trimStatements();

    // Forgets the tables seen: a rollback may have undone one made here.
    void forgetTables();

private:
    Database db_;
    std::unordered_map<std::string, SqlStatement> statements_;
    std::optional<std::unordered_set<std::string>> playerTables_;
};

}  // namespace quendara
