#pragma once

// What a path names on disk: which file (a file renamed over it is another)
// and, for caches of its contents, its size and last change.

#include <sys/stat.h>
#include <time.h>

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

// The wall clock the file system stamps changes with, read now: taken
// before a stamp, it tells whether the stamp can be trusted alone.
inline timespec stampClock() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// False while a file's last change is too close to `takenAt` (the clock
// read before its stamp): the file system's clock moves in coarse ticks
// (two seconds on some), and a file written again within the same tick,
// to the same size, under a reused inode number, keeps every figure of the
// stamp. A cache must then compare contents.
inline bool stampSettled(const FileStamp& stamp, timespec takenAt) {
    constexpr time_t kCoarsestTickSeconds = 3;
    return stamp.changed.tv_sec + kCoarsestTickSeconds < takenAt.tv_sec;
}

inline std::optional<FileIdentity> fileIdentity(const std::filesystem::path& file) {
    const std::optional<FileStamp> s = fileStamp(file);
    if (!s) return std::nullopt;
    return s->id;
}

}  // namespace quendara
