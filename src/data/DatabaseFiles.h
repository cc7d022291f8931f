#pragma once

// Database files as wholes: made afresh beside their place, and attached
// to a connection with the journal every file of this layer has.

#include <filesystem>
#include <functional>
#include <string_view>

namespace quendara {

class Database;

// Makes `file` afresh: `make` fills a new database under a staging name,
// which then takes the file's place (a journal of an old file there is
// removed first, as it must not be applied to the new one). A failure
// leaves the old file, if any, and nothing staged.
void createDatabaseStaged(const std::filesystem::path& file, const std::function<void(Database&)>& make);

// Attaches `file` to `db` under `schema` (made when missing, as SQLite
// does), with the same rollback journal as the main file.
void attachDatabase(Database& db, const std::filesystem::path& file, std::string_view schema);

}  // namespace quendara
