#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

// Checks that `file` is a sound SQLite database holding the table
// `requiredTable` (its kind): not empty, the right header, no damage found
// by SQLite's own check. A journal left by a crash is rolled back first.
// Returns what is wrong, or nullopt when the file is fine.
std::optional<std::string> checkDatabaseFile(const std::filesystem::path& file, std::string_view requiredTable);

// The same with every table of `requiredTables` (a view counts too). The
// check reads every page: with `readOnce` its connection closes after it
// rather than waiting, its cache full, for the next open (DatabaseReuse).
std::optional<std::string> checkDatabaseFile(const std::filesystem::path& file,
                                             const std::vector<std::string>& requiredTables, bool readOnce = false);

struct DatabaseProblem {
    std::string what;
    // The file, its journal or its folder cannot be read or written (`what`
    // names which): nothing says the database is damaged.
    bool noAccess = false;
};

// The same, telling a database the game may not read or write from a
// damaged one.
std::optional<DatabaseProblem> findDatabaseProblem(const std::filesystem::path& file,
                                                   const std::vector<std::string>& requiredTables,
                                                   bool readOnce = false);

}  // namespace quendara
