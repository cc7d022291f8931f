#pragma once

// The player templates of the game folder (lists/templates/templates.mdb)
// as the editors read them.

#include <filesystem>
#include <string>
#include <vector>

#include "development/generation/Templates.h"

namespace quendara {

std::filesystem::path templatesDbPath(const std::filesystem::path& listsFolder);

// The templates' names; none when there is no database to read (the fills
// then say a template is needed).
std::vector<std::string> templateNames(const std::filesystem::path& listsFolder);

// One template; throws a GameError when it cannot be read.
TemplateRecord loadTemplate(const std::filesystem::path& listsFolder, const std::string& name);

}  // namespace quendara
