#pragma once

// How many of this process's file descriptors are open on a file: a
// connection SQLite keeps open holds one.

#include <filesystem>
#include <system_error>

namespace quendara::test {

inline int descriptorsOpenOn(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target = fs::canonical(file, ec);
    if (ec) return 0;
    int count = 0;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
        std::error_code linkError;
        const fs::path to = fs::read_symlink(fd.path(), linkError);
        if (!linkError && to == target) ++count;
    }
    return count;
}

}  // namespace quendara::test
