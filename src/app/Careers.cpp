/*
 * Lists the careers by looking at the season folder itself, with no separate index. Entries are
 * filtered first and sorted last, because a directory listing comes in no particular order.
 */
#include "app/Careers.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "data/FileNames.h"
#include "data/files/Staging.h"

namespace quendara {

std::vector<std::string> getCurrentCareers(const std::filesystem::path& seasonFolder) {
    std::vector<std::string> careers;
    std::error_code ec;
    std::filesystem::directory_iterator it(seasonFolder, ec);
    if (ec) {
        return careers;
    }
    for (const auto& entry : it) {
        std::error_code typeEc;
        // An entry whose type cannot be read counts as no directory and is passed over.
        if (!entry.is_directory(typeEc)) {
            continue;
        }
        std::string name = nameFromPath(entry.path());
        // Working names are careers being built, replaced or deleted;
        // hidden folders are builds of earlier versions.
        if (name != kBackupFolder && !name.starts_with('.') && !parseWorkingName(name)) {
            careers.push_back(std::move(name));
        }
    }
    // Name order regardless of case, as a folder list shows them.
    std::sort(careers.begin(), careers.end(), [](const std::string& a, const std::string& b) {
        // Taken as unsigned char because std::tolower is undefined for negative values, which
        // letters above 127 can be in a plain char.
        const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
        const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                       [&](char x, char y) { return lower(x) < lower(y); });
        const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                          [&](char x, char y) { return lower(x) < lower(y); });
        // Names equal but for case fall back to a byte comparison, so "Bob" comes before "bob" and
        // the order stays the same between calls.
        return less || (!greater && a < b);
    });
    return careers;
}

}  // namespace quendara
