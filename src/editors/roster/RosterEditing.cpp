/*
 * Gives the roster editors their common ground: which list folders can be edited, where a list's
 * database is, and whether typed text is acceptable. The name checks return a message or nullopt,
 * while the database and number checks throw a RosterEditError.
 */
#include "editors/roster/RosterEditing.h"

#include <algorithm>
#include <cmath>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "editors/roster/RosterSlot.h"
#include "tables/FieldText.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Only the typed side is lowered, and only A to Z, so kTemplatesFolder itself must be lower case
// to match.
bool isTemplatesFolder(std::string_view name) {
    if (name.size() != kTemplatesFolder.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != kTemplatesFolder[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<std::string> editableSlots(const fs::path& listsFolder) {
    std::vector<std::string> out;
    for (const std::string& s : listSubfolders(listsFolder)) {
        // A name starting with "." is a list still being built or copied.
        if (!isTemplatesFolder(s) && !s.starts_with('.')) {
            out.push_back(s);
        }
    }
    return out;
}

fs::path slotDatabase(const fs::path& slotFolder) {
    const fs::path db = pathNoCase(slotFolder, kSeasonStatsDb);
    // With the error_code a path that cannot be examined is reported as a missing database too.
    std::error_code ec;
    if (!fs::is_regular_file(db, ec)) {
        throw RosterEditError("The roster list has no database: " + db.string());
    }
    return db;
}

// Counts spaces anywhere in the name: "A" has none and fails, "A B" passes, "A B C" has two and
// fails, "A B C D" passes.
bool validPlayer(std::string_view name) {
    const auto spaces = std::count(name.begin(), name.end(), ' ');
    return !name.empty() && spaces != 0 && spaces != 2;
}

bool validTeam(std::string_view name) { return !name.empty(); }

std::optional<std::string> playerNameProblem(std::string_view name) {
    if (auto bad = checkNewName(name)) {
        return bad;
    }
    if (!validPlayer(name)) {
        return std::string(kPlayerNameRule);
    }
    return std::nullopt;
}

std::optional<std::string> clubNameProblem(std::string_view name) { return checkNewName(name); }

double checkedNumber(const std::string& text, const std::string& field) {
    const auto v = parseNumberField(text);
    // No range is checked here, so infinity and NaN must be stopped explicitly.
    if (!v || !std::isfinite(*v)) {
        throw RosterEditError(field + " must be a number (it reads \"" + text + "\").");
    }
    return *v;
}

int checkedWhole(const std::string& text, const std::string& field, int low, int high) {
    const auto v = parseNumberField(text);
    // The range is tested on the double, before the cast, because casting a value outside int is
    // undefined. 5.5 fails the floor test, NaN equals nothing, and infinity falls outside the
    // range.
    if (!v || *v != std::floor(*v) || *v < low || *v > high) {
        throw RosterEditError(field + " must be a whole number from " + std::to_string(low) + " to " +
                              std::to_string(high) + " (it reads \"" + text + "\").");
    }
    return static_cast<int>(*v);
}

}  // namespace quendara
