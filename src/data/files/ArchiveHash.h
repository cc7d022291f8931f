#pragma once

// A fast 64-bit hash of a file's bytes, for telling whether a file is the
// one a summary or a check was made from: not a defence against anyone
// forging a file, only against one changed, damaged or swapped.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace quendara {

std::uint64_t archiveHash(std::span<const std::uint8_t> bytes);

// A database file's size and a hash of its bytes, leaving out the header's
// commit counters and schema cookie (bytes 24-27, 40-43 and 92-95): SQLite's
// backup writes them anew, so a backed-up or restored copy hashes as its
// original. Read a
// slice at a time, so that a few readers side by side hold little of a file
// that can run to tens of megabytes. None when the file cannot be read.
struct FileContent {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const FileContent&) const = default;
};
std::optional<FileContent> databaseContent(const std::filesystem::path& file);

}  // namespace quendara
