#pragma once

// The template database lists/templates/templates.mdb: model players kept
// apart from every roster list, one `Ratings` row and one `Plim` row each.
// The shipped templates are authored as text (assets/templates/templates.txt).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameError.h"
#include "data/records/StoredPlim.h"
#include "data/records/StoredRatings.h"

namespace quendara {

class Database;

// A template that cannot be read or written; the message says why.
class TemplateError : public GameError {
public:
    using GameError::GameError;
};

// Both rows as stored: what a template leaves to the factory reads null,
// -1 or "-1.0".
struct TemplateRecord {
    StoredRatings ratings;
    StoredPlim plim;
};

// Every template name in the table's own order, also those without a Plim
// row.
std::vector<std::string> listTemplates(Database& templates);

// Both rows of the template. A missing Ratings row, or a template listed
// without its Plim row, throws TemplateError with a message naming it.
TemplateRecord readTemplate(Database& templates, const std::string& name);

// One authored template: its name and its columns (Ratings columns, and
// the Plim zones r, bf, b, c, f, ff, k, nk) with their values.
struct TemplateSource {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
};

// Reads the authored text: a header line "Name|column|column|..." and then
// one template a line, fields separated by "|"; blank lines and lines
// starting with "#" are skipped. Throws TemplateError naming the line of a
// bad row.
std::vector<TemplateSource> parseTemplatesText(const std::string& text, const std::string& fileName);

// Writes the templates into a database that holds the template tables.
void storeTemplates(Database& templates, const std::vector<TemplateSource>& sources);

// The text the program carries.
std::filesystem::path templatesAssetFile(const std::filesystem::path& assetsFolder);

// Creates templates.mdb with the shipped templates when the file is missing,
// empty or no sound templates database; a sound file stays untouched.
// Returns true when it was made.
bool installTemplatesDb(const std::filesystem::path& templatesDbFile, const std::filesystem::path& assetsFolder);

}  // namespace quendara
