/*
 * Turns authored template text into a database and reads single templates back out of it.
 * installTemplatesDb drives the writing side: it leaves a database that passes its check alone,
 * otherwise parses the text into TemplateSource values and hands them to storeTemplates inside a
 * staged build. Parsing settles the shape, that is known columns, field counts and unique names,
 * while storing fills in defaults, works out the overall figure and splits the columns over the
 * Ratings and Plim tables. readTemplate needs both of those rows, which is why storing writes them
 * as a pair.
 */
#include "development/generation/Templates.h"

#include <strings.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "data/CheckedNumbers.h"
#include "data/FileNames.h"
#include "data/RatingScales.h"
#include "data/db/Database.h"
#include "data/db/DatabaseCheck.h"
#include "data/db/DatabaseFiles.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "data/records/RatingsTable.h"
#include "data/records/StoredRatings.h"
#include "data/schema/CareerSchemas.h"
#include "development/DevelopmentRatings.h"

namespace quendara {

namespace {

// Carriage returns count as blank here, so text with Windows line ends parses the same as text
// without them.
std::string trim(std::string s) {
    const auto first = s.find_first_not_of(" \t\r");
    // Without this return an all-blank string would pass npos to substr, which throws
    // std::out_of_range.
    if (first == std::string::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Empty fields between bars are kept, because position decides which column a value belongs to:
// "A||5" gives "A", "" and "5".
std::vector<std::string> splitBar(const std::string& line) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, '|')) {
        parts.push_back(trim(part));
    }
    // getline reports no field after a closing bar, so the last empty one is added by hand: "A|5|"
    // gives three fields, not two.
    if (!line.empty() && line.back() == '|') {
        parts.emplace_back();
    }
    return parts;
}

// Decides both whether the parser accepts a column and which table storeTemplates puts it in. Case
// is ignored, so "BF" and "bf" are the same zone.
bool isPlimZone(const std::string& column) {
    for (const std::string& z : schema::plimZoneColumns()) {
        if (strcasecmp(z.c_str(), column.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

bool isRatingsColumn(const std::string& column) {
    for (const std::string& c : schema::ratingsColumns()) {
        if (strcasecmp(c.c_str(), column.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> listTemplates(Database& templates) { return developmentratings::playerNames(templates); }

TemplateRecord readTemplate(Database& templates, const std::string& name) {
    std::optional<StoredRatings> ratings = developmentratings::storedRowNamed(templates, name);
    if (!ratings) {
        throw TemplateError("Template \"" + name + "\" was not found in " + templates.file().string() + ".");
    }
    // Looked up after the Ratings row, so an unknown name is reported as not found and not as
    // lacking points.
    std::optional<StoredPlim> plim = developmentratings::storedPlimRowNamed(templates, name);
    if (!plim) {
        throw TemplateError("Template \"" + name +
                            "\" cannot be used: it has no development points (no Plim row). Save it again as a "
                            "template to complete it.");
    }
    return TemplateRecord{std::move(*ratings), std::move(*plim)};
}

std::vector<TemplateSource> parseTemplatesText(const std::string& text, const std::string& fileName) {
    std::vector<TemplateSource> out;
    std::vector<std::string> header;
    std::istringstream in(text);
    std::string line;
    // Counts skipped blank and comment lines too, so the number in a message matches the line seen
    // in an editor.
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        throw TemplateError(fileName + ", line " + std::to_string(lineNo) + ": " + why);
    };
    // Compared exactly, so two names that differ in case count as two templates.
    std::set<std::string> names;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') {
            continue;
        }
        std::vector<std::string> fields = splitBar(t);
        // An empty header means that no column row has been read yet. A line that gets this far is
        // not blank and splits into at least one field, so this branch runs for one line of a good
        // text.
        if (header.empty()) {
            header = fields;
            // "Name" must match in case, unlike the columns after it.
            if (header.empty() || header[0] != "Name") {
                fail("the first row must name the columns, starting with Name");
            }
            for (std::size_t i = 1; i < header.size(); ++i) {
                if (!isRatingsColumn(header[i]) && !isPlimZone(header[i])) {
                    fail("unknown column \"" + header[i] + "\"");
                }
            }
            continue;
        }
        // The loop below pairs header[i] with fields[i], so a short row would read past its end.
        // Under "Name|r|bf" the row "A|5" is refused with two fields, while "A|5|" passes with an
        // empty bf.
        if (fields.size() != header.size()) {
            fail("expected " + std::to_string(header.size()) + " fields, found " + std::to_string(fields.size()));
        }
        if (fields[0].empty() || !names.insert(fields[0]).second) {
            fail("template name missing or repeated");
        }
        TemplateSource src;
        src.name = fields[0];
        for (std::size_t i = 1; i < header.size(); ++i) {
            // Values stay text here; storeTemplates decides which of them are numbers.
            src.values.emplace_back(header[i], fields[i]);
        }
        out.push_back(std::move(src));
    }
    return out;
}

void storeTemplates(Database& templates, const std::vector<TemplateSource>& sources) {
    // What a template leaves to the factory when the text does not name it.
    static const std::vector<std::pair<std::string, std::string>> kUnsetDetails = {
        {"team", "-1"},       {"height", "-1"},    {"weight", "-1"},  {"DOB", "1899-12-30"}, {"lineupType", "-1"},
        {"contract", "-1"},   {"Salary", "-1"},    {"Debut", "-1"},   {"State", "-1"},       {"Town", "-1"},
        {"pno", "-1"},        {"Potential", "-1"}, {"impr_r", "-1"},  {"impr_bf", "-1"},     {"impr_b", "-1"},
        {"impr_c", "-1"},     {"impr_f", "-1"},    {"impr_ff", "-1"}, {"impr_nk", "-1"},     {"impr_k", "-1"},
        {"healthLimit", "0"}, {"r", "-1"},         {"bf", "-1"},      {"b", "-1"},           {"c", "-1"},
        {"f", "-1"},          {"ff", "-1"},        {"k", "-1"},       {"nk", "-1"},
    };
    Transaction t = templates.transaction();
    for (const TemplateSource& given : sources) {
        // A copy, because defaults and the overall figure are appended to it while the caller's
        // list stays as given.
        TemplateSource src = given;
        auto named = [&](const std::string& column) {
            for (const auto& v : src.values) {
                if (strcasecmp(v.first.c_str(), column.c_str()) == 0) {
                    return true;
                }
            }
            return false;
        };
        // A default is added only where the text names no such column in whatever case; a second
        // entry would put the column into the insert twice.
        for (const auto& d : kUnsetDetails) {
            if (!named(d.first)) {
                src.values.push_back(d);
            }
        }
        // An overall given in the text wins. Otherwise it is summed after the defaults are in, so
        // a defaulted column that counts towards it adds its default value. Text that strtod
        // cannot read adds 0.
        if (!named("overall")) {
            double sum = 0;
            for (const auto& [column, value] : src.values) {
                for (const StoredColumn& o : storedOverallColumns()) {
                    if (strcasecmp(std::string(o.name).c_str(), column.c_str()) == 0) {
                        sum += std::strtod(value.c_str(), nullptr);
                    }
                }
            }
            src.values.emplace_back(
                "overall",
                std::to_string(getOverall(checkedInt<std::int16_t>(sum, "overall of the template " + src.name))));
        }
        // Columns and parameters are parallel lists that must grow together, and both start with
        // the name that ties the two rows to one template.
        std::vector<std::string> rCols = {"Name"};
        SqlParams rParams{src.name};
        std::vector<std::string> pCols = {"Name"};
        SqlParams pParams{src.name};
        for (const auto& [column, value] : src.values) {
            // Numbers go in as numbers so that the REAL columns compare as such.
            SqlValue v(value);
            // strtod must consume the whole text for it to count as a number: "-1" becomes -1.0,
            // whereas "1899-12-30" stops after 1899 and stays text. An empty value stays text as
            // well.
            char* end = nullptr;
            const double d = std::strtod(value.c_str(), &end);
            if (!value.empty() && end != nullptr && *end == '\0') {
                v = SqlValue(d);
            }
            if (isPlimZone(column)) {
                pCols.push_back(column);
                pParams.push_back(v);
            } else {
                rCols.push_back(column);
                rParams.push_back(v);
            }
        }
        // Both inserts run before the one commit, since readTemplate refuses a template that has a
        // Ratings row alone.
        templates.exec(ratings::insertSql(ratings::kTable, rCols), rParams);
        templates.exec(ratings::insertSql(ratings::kPlimTable, pCols), pParams);
    }
    t.commit();
}

std::filesystem::path templatesAssetFile(const std::filesystem::path& assetsFolder) {
    return assetsFolder / kTemplatesFolder / kTemplatesText;
}

bool installTemplatesDb(const std::filesystem::path& templatesDbFile, const std::filesystem::path& assetsFolder) {
    // With an error code exists() does not throw but answers false, so a path that cannot be
    // examined goes on to the build.
    std::error_code ec;
    // Shipped data: a damaged or half-made file is rebuilt, not kept.
    if (std::filesystem::exists(templatesDbFile, ec) && !checkDatabaseFile(templatesDbFile, ratings::kTable)) {
        return false;
    }
    const std::filesystem::path asset = templatesAssetFile(assetsFolder);
    const std::vector<std::uint8_t> bytes = readFileBytes(asset);
    // Parsed before the database is built, so a bad row throws while the target is still
    // untouched.
    const std::vector<TemplateSource> sources =
        parseTemplatesText(std::string(bytes.begin(), bytes.end()), asset.filename().string());
    std::filesystem::create_directories(templatesDbFile.parent_path());
    // Built beside the target and renamed, so a failure leaves no half file.
    createDatabaseStaged(templatesDbFile, [&](Database& db) {
        // The tables have to exist before storeTemplates inserts into them.
        schema::createTemplatesDb(db);
        storeTemplates(db, sources);
    });
    return true;
}

}  // namespace quendara
