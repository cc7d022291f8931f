/*
 * Builds a database under a temporary name and moves it into place once it is complete, and joins
 * further files to an open connection.
 */
#include "data/DatabaseFiles.h"

#include <string>
#include <system_error>

#include "data/Database.h"
#include "data/DatabaseConnection.h"
#include "data/Staging.h"

namespace quendara {

void createDatabaseStaged(const std::filesystem::path& file, const std::function<void(Database&)>& make) {
    StagedPath staged(file);
    {
        // The inner block ends before the commit below, so the connection is closed before the
        // file takes its place.
        Database db(staged.path(), OpenMode::Create);
        make(db);
    }
    std::error_code ec;
    for (const char* side : {"-journal", "-wal", "-shm"}) std::filesystem::remove(file.string() + side, ec);
    staged.commit();
}

void attachDatabase(Database& db, const std::filesystem::path& file, std::string_view schema) {
    db.exec("ATTACH DATABASE ?1 AS " + quoteIdentifier(schema), {file.string()});
    db.exec("PRAGMA " + quoteIdentifier(schema) + ".journal_mode = " + journalMode());
}

}  // namespace quendara
