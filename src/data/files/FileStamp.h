#pragma once

// What a path names on disk: which file (a file renamed over it is another)
// and, for caches of its contents, its size and last change.

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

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

// A database file's stamp and its 100-byte SQLite header. In rollback
// journal mode every commit bumps the header's file change counter (bytes
// 24-27), so two equal stamps tell an unchanged database even when commits
// come within one tick of the file system's clock.
struct DatabaseStamp {
    FileStamp file;
    std::array<std::uint8_t, 100> header{};
    bool operator==(const DatabaseStamp&) const = default;
};

// Nullopt when the file is missing or shorter than a header, or while a
// journal or write-ahead log lies beside it (a commit under way, or one a
// crash left unfinished, which the next opening rolls back): its header
// then tells nothing. Taken before the database is read, so that a commit
// during the read shows as a change next time.
inline std::optional<DatabaseStamp> databaseStamp(const std::filesystem::path& file) {
    DatabaseStamp out;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    const bool read = ::fstat(fd, &st) == 0 &&
                      ::pread(fd, out.header.data(), out.header.size(), 0) == static_cast<ssize_t>(out.header.size());
    ::close(fd);
    if (!read) return std::nullopt;
    out.file = FileStamp{{st.st_dev, st.st_ino}, st.st_size, st.st_ctim};
    // Looked for after the header is read: a commit that began before it
    // still has its journal there.
    for (const char* beside : {"-journal", "-wal"}) {
        std::filesystem::path other = file;
        other += beside;
        struct stat js {};
        if (::stat(other.c_str(), &js) == 0 && js.st_size > 0) return std::nullopt;
    }
    return out;
}

// What was read of databases, kept while each stays as it was read (its
// stamp and header): archives made once a year and asked every week. Each
// entry is a file and a part of it (a table, or none); the first kept go
// first beyond `most`.
template <class T>
class KeptWhileUnchanged {
public:
    explicit KeptWhileUnchanged(std::size_t most) : most_(most) {}

    // The kept value, or what `read` returns (null is handed back, not kept).
    template <class Read>
    std::shared_ptr<const T> get(const std::filesystem::path& file, const std::string& part, Read&& read) {
        const Key key{file, part};
        // Taken before the read: a change during the read shows next time.
        const std::optional<DatabaseStamp> stamp = databaseStamp(file);
        if (stamp) {
            const std::lock_guard lock(mutex_);
            if (const auto it = kept_.find(key); it != kept_.end() && it->second.first == *stamp)
                return it->second.second;
        }
        std::shared_ptr<const T> value = std::forward<Read>(read)();
        const std::lock_guard lock(mutex_);
        kept_.erase(key);
        if (stamp && value) {
            if (kept_.size() >= most_) kept_.erase(kept_.begin());
            kept_.emplace(key, std::make_pair(*stamp, value));
        }
        return value;
    }

private:
    using Key = std::pair<std::filesystem::path, std::string>;
    std::size_t most_;
    std::mutex mutex_;
    std::map<Key, std::pair<DatabaseStamp, std::shared_ptr<const T>>> kept_;
};

}  // namespace quendara
