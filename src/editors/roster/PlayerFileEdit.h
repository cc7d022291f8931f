#pragma once

// The developer's check of a single-player file `<name>.qzp`: read it, give
// the player a fixed first name and write it back whole.

#include <filesystem>
#include <string>

namespace quendara {

inline constexpr const char* kSeparateEditFirstName = "Test";

// Returns the player's full name (`name`, which the edit leaves alone).
// Throws RecordFileError naming the file when it is missing, damaged or not
// one player record (a roster file, say); then nothing is written.
std::string editPlayerSeparately(const std::filesystem::path& file);

}  // namespace quendara
