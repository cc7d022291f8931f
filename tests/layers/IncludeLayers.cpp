/*
 * Scans a source text line by line for quoted includes and reports those that go against an
 * ordered list of folders. A folder's place in the list is its rank: checkIncludes ranks the
 * including file and the resolved target with layerOf, and a target of higher rank is a fault. A
 * second test keeps logic from including forms where the ranks allow it. Lines are matched as
 * text, not preprocessed, so an include in a disabled #if branch counts too.
 */
#include "IncludeLayers.h"

#include <fstream>
#include <sstream>

namespace quendara::test {

namespace {

// The slash test compares whole folder names: "database/X.h" is not inside "data". The size test
// comes first because it keeps the index of that slash within the path.
bool startsWithFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

// Forms sit above the logic of their own layer; so does the program's
// entry point, which opens the first form.
bool isFormSide(std::string_view path) {
    if (path == "app/main.cpp") return true;
    return path.starts_with("ui/") || path.find("/ui/") != std::string_view::npos;
}

std::string folderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// "x/y.h" names a file under src/ when its first folders are a layer;
// anything else is beside the including file.
std::string resolve(const LayerOrder& order, std::string_view from, std::string_view include) {
    // From "match/results/X.cpp", the include "Local.h" has no listed folder and becomes
    // "match/results/Local.h", which then ranks with its includer.
    if (order.layerOf(include)) return std::string(include);
    const std::string folder = folderOf(from);
    return folder.empty() ? std::string(include) : folder + "/" + std::string(include);
}

}  // namespace

LayerOrder LayerOrder::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    LayerOrder order;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        order.folders.push_back(line);
    }
    return order;
}

std::optional<std::size_t> LayerOrder::layerOf(std::string_view path) const {
    std::optional<std::size_t> best;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        // The longest match wins whatever the list order: with "data" and "data/db" both listed,
        // "data/db/Database.h" gets the index of "data/db".
        if (startsWithFolder(path, folders[i]) && folders[i].size() > bestLength) {
            best = i;
            bestLength = folders[i].size();
        }
    }
    return best;
}

std::vector<IncludeFault> checkIncludes(const LayerOrder& order, std::string_view file, std::string_view text) {
    std::vector<IncludeFault> faults;
    const auto own = order.layerOf(file);
    std::istringstream in{std::string(text)};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        std::size_t p = line.find_first_not_of(" \t");
        if (p == std::string::npos || line[p] != '#') continue;
        p = line.find_first_not_of(" \t", p + 1);
        if (p == std::string::npos || line.compare(p, 7, "include") != 0) continue;
        const auto open = line.find('"', p + 7);
        if (open == std::string::npos) continue;  // <system> headers
        const auto close = line.find('"', open + 1);
        if (close == std::string::npos) continue;
        const std::string include = line.substr(open + 1, close - open - 1);
        auto fault = [&](std::string why) { faults.push_back({std::string(file), lineNo, include, std::move(why)}); };
        // Without a rank there is nothing to compare, so quoted includes of such a file are
        // reported before their target is resolved.
        if (!own) {
            fault("the including folder is not in the layer list");
            continue;
        }
        const std::string target = resolve(order, file, include);
        const auto theirs = order.layerOf(target);
        if (!theirs) {
            fault("the included folder is not in the layer list");
        } else if (*theirs > *own) {
            fault("includes " + order.folders[*theirs] + ", above " + order.folders[*own]);
        } else if (isFormSide(target) && !isFormSide(file)) {
            // Reached only when the target's layer is the same or lower, so one include gives at
            // most one fault.
            fault("logic includes a form");
        }
    }
    return faults;
}

}  // namespace quendara::test
