#pragma once

// A database file made afresh beside its place.

#include <filesystem>
#include <functional>

namespace quendara {

class Database;

// Makes `file` afresh: `make` fills a new database under a staging name,
// which then takes the file's place (a journal of an old file there is
// removed first, as it must not be applied to the new one). A failure
// leaves the old file, if any, and nothing staged.
void createDatabaseStaged(const std::filesystem::path& file, const std::function<void(Database&)>& make);

}  // namespace quendara
