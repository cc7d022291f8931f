/*
 * Finds the template database under the lists folder and reads names or one whole template from
 * it, opening it read-only for the length of a call.
 */
#include "editors/players/TemplateLibrary.h"

#include <system_error>

#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/db/DatabaseError.h"

namespace quendara {

namespace fs = std::filesystem;

fs::path templatesDbPath(const fs::path& listsFolder) {
    return pathNoCase(pathNoCase(listsFolder, kTemplatesFolder), kTemplatesDb);
}

std::vector<std::string> templateNames(const fs::path& listsFolder) {
    const fs::path file = templatesDbPath(listsFolder);
    std::error_code ec;
    // The error_code form does not throw, so a path that cannot be examined also counts as having
    // no templates.
    if (!fs::exists(file, ec)) return {};
    try {
        Database db(file, OpenMode::ReadOnly);
        return listTemplates(db);
    } catch (const DatabaseError& e) {
        // Its message names the file and what failed.
        throw TemplateError(std::string("The player templates could not be read: ") + e.what());
    }
}

TemplateRecord loadTemplate(const fs::path& listsFolder, const std::string& name) {
    // Unlike templateNames, a DatabaseError is passed on here as it is.
    Database db(templatesDbPath(listsFolder), OpenMode::ReadOnly);
    return readTemplate(db, name);
}

}  // namespace quendara
