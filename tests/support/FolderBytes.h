#pragma once

// Every file under a folder, byte for byte, by its path: a refused action
// must leave this the same.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/files/RecordIO.h"

namespace quendara::test {

inline std::map<std::string, std::string> folderBytes(const std::filesystem::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::vector<std::uint8_t> bytes = readFileBytes(e.path());
        out[e.path().string()] = std::string(bytes.begin(), bytes.end());
    }
    return out;
}

}  // namespace quendara::test
