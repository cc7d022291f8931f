/*
 * Builds a database under a staging name and gives it the real name only once `make` has returned
 * and the connection is closed.
 */
#include "data/db/DatabaseFiles.h"

#include <string>
#include <system_error>

#include "data/db/Database.h"
#include "data/files/Staging.h"

namespace quendara {

void createDatabaseStaged(const std::filesystem::path& file, const std::function<void(Database&)>& make) {
    StagedPath staged(file);
    {
        // Closes at the end of this block, before the commit.
        Database db(staged.path(), OpenMode::Create);
        make(db);
    }
    std::error_code ec;
    for (const char* side : {"-journal", "-wal", "-shm"}) std::filesystem::remove(file.string() + side, ec);
    staged.commit();
}

}  // namespace quendara
