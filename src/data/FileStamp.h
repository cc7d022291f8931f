#pragma once

// What a path names on disk: which file (a file renamed over it is another)
// and, for caches of its contents, its size and last change.

#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace quendara {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct FileStamp {
    FileIdentity id;
    off_t size = -1;
    timespec changed{};
    bool operator==(const FileStamp& o) const {
        return id == o.id && size == o.size && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// Nullopt when the path names nothing (or cannot be read).
inline std::optional<FileStamp> fileStamp(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{{st.st_dev, st.st_ino}, st.st_size, st.st_ctim};
}

inline std::optional<FileIdentity> fileIdentity(const std::filesystem::path& file) {
    const std::optional<FileStamp> s = fileStamp(file);
    if (!s) return std::nullopt;
    return s->id;
}

}  // namespace quendara
