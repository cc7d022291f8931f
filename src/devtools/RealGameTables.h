#pragma once

// Writing rows into the per-player real-match tables, shared by the
// converter's jobs. Table names have passed checkPlayerTableName.

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>

#include "data/db/Database.h"
#include "devtools/StatsPages.h"

namespace quendara::devtools {

// Makes the player's table when missing (true) or, when it exists, only
// gives it the round column it may lack (false).
bool prepareRealGameTable(Database& db, std::string_view name);

// Appends rows, one prepared statement per table; the tables it is told
// about are remembered so a long file does not ask the database each line.
class RealGameWriter {
public:
    explicit RealGameWriter(Database& db);
    bool hasTable(const std::string& name) const;
    // Makes the table when missing; false when it was there already.
    bool create(const std::string& name);
    void append(const std::string& name, const RealGameRow& row);

private:
    static std::string key(std::string_view name);
    Database& db_;
    std::unordered_set<std::string> tables_;
    std::map<std::string, SqlStatement> inserts_;
};

}  // namespace quendara::devtools
