#pragma once

// A fast 64-bit hash of a file's bytes, for telling whether a file is the
// one a summary or a check was made from: not a defence against anyone
// forging a file, only against one changed, damaged or swapped.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace quendara {

std::uint64_t archiveHash(std::span<const std::uint8_t> bytes);

// The same hash taken a slice at a time: slices of any size hash as their
// bytes joined would.
class ArchiveHasher {
public:
    ArchiveHasher();
    void add(std::span<const std::uint8_t> bytes);
    std::uint64_t finish() const;

private:
    void block(const std::uint8_t* at);

    std::array<std::uint64_t, 4> lane_;
    std::uint64_t size_ = 0;
    std::array<std::uint8_t, 32> tail_{};  // bytes short of a whole block
    std::size_t tailSize_ = 0;
};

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

// A file's size and the archiveHash of all its bytes, read a slice at a
// time. None when the file cannot be read.
std::optional<FileContent> fileContent(const std::filesystem::path& file);

}  // namespace quendara
