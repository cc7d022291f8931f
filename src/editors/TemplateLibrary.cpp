/*
 * Locates the template database under a lists folder and reads it, opening it read-only for each
 * call.
 */
#include "editors/TemplateLibrary.h"

#include "data/Database.h"
#include "data/FileNames.h"
#include "data/GameError.h"

namespace quendara {

namespace fs = std::filesystem;

fs::path templatesDbPath(const fs::path& listsFolder) {
    return pathNoCase(pathNoCase(listsFolder, kTemplatesFolder), kTemplatesDb);
}

std::vector<std::string> templateNames(const fs::path& listsFolder) {
    try {
        // The path, the opening and the reading all sit inside the try, so a GameError from any of
        // them gives an empty list.
        Database db(templatesDbPath(listsFolder), OpenMode::ReadOnly);
        return listTemplates(db);
    } catch (const GameError&) {
        return {};
    }
}

TemplateRecord loadTemplate(const fs::path& listsFolder, const std::string& name) {
    Database db(templatesDbPath(listsFolder), OpenMode::ReadOnly);
    return readTemplate(db, name);
}

}  // namespace quendara
