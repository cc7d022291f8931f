#pragma once

// The three career databases a match's full time writes, open on one
// connection (the season data as the main file, the other two attached), so
// that every write of the match commits together or not at all: SQLite
// commits attached files through one super-journal.

#include <filesystem>
#include <string>
#include <string_view>

#include "data/Database.h"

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
    void ensurePlayerTable(std::string_view fullName);

private:
    Database db_;
};

}  // namespace quendara
