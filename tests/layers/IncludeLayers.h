#pragma once

// Checks the includes of src/ against the layer order of cmake/Layers.txt.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendara::test {

struct LayerOrder {
    std::vector<std::string> folders;  // lowest first, relative to src/

    static LayerOrder read(const std::filesystem::path& file);
    // Index of the deepest listed folder holding the path; nullopt when none.
    std::optional<std::size_t> layerOf(std::string_view srcRelative) const;
};

struct IncludeFault {
    std::string file;  // relative to src/
    int line = 0;
    std::string include;
    std::string why;
    std::string text() const { return file + ":" + std::to_string(line) + ": " + include + " (" + why + ")"; }
};

// The faults of one file, given its path under src/ and its text.
std::vector<IncludeFault> checkIncludes(const LayerOrder& order, std::string_view file, std::string_view text);

}  // namespace quendara::test
