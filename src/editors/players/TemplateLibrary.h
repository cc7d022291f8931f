#pragma once

// The player templates of the game folder (lists/templates/templates.mdb)
// as the editors read them.

#include <filesystem>
#include <string>
#include <vector>

#include "development/generation/Templates.h"

namespace quendara {

std::filesystem::path templatesDbPath(const std::filesystem::path& listsFolder);

// The templates' names; none while no template has been saved (there is no
// database yet: the fills then say a template is needed). A database that
// is there but cannot be read throws a TemplateError naming the file and
// what failed.
std::vector<std::string> templateNames(const std::filesystem::path& listsFolder);

// One template; throws a GameError when it cannot be read.
TemplateRecord loadTemplate(const std::filesystem::path& listsFolder, const std::string& name);

}  // namespace quendara
