/*
 * Lists the folders of a roster list and reads its name lists. Folder names are collected first
 * and sorted afterwards, while a name list is read as raw bytes and cut into lines here, so the
 * names keep their bytes unchanged.
 */
#include "editors/roster/RosterSlot.h"

#include <algorithm>

#include "data/FileNames.h"
#include "data/files/RecordIO.h"
#include "editors/roster/RosterTables.h"

namespace quendara {

namespace fs = std::filesystem;

std::vector<std::string> listSubfolders(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        std::error_code linkEc;
        std::error_code dirEc;
        // is_directory follows links, so links need their own test. The separate error codes let
        // an unreadable entry be passed over without ending the walk.
        if (e.is_symlink(linkEc) || !e.is_directory(dirEc)) {
            continue;
        }
        names.push_back(nameFromPath(e.path()));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lowerAscii(a);
        const std::string lb = lowerAscii(b);
        // Names that differ only in case still need a fixed order: "Coach" comes before "coach".
        return la != lb ? la < lb : a < b;
    });
    return names;
}

std::vector<std::string> listRosterSlots(const fs::path& listsFolder) { return listSubfolders(listsFolder); }

bool isCoachFolder(std::string_view name) { return lowerAscii(std::string(name)) == "coach"; }

std::vector<std::string> readNameList(const fs::path& file) {
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    std::vector<std::string> names;
    std::string line;
    auto flush = [&] {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            names.push_back(line);
        }
        line.clear();
    };
    for (std::uint8_t b : bytes) {
        if (b == '\n') {
            flush();
        } else {
            line.push_back(static_cast<char>(b));
        }
    }
    // The last line may lack a line break; after a final break the line is empty and adds nothing.
    flush();
    return names;
}

}  // namespace quendara
