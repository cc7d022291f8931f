#include "data/Staging.h"

#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace quendara {

namespace fs = std::filesystem;

fs::path stagingPath(const fs::path& finalPath) {
    static thread_local std::mt19937 draw{std::random_device{}()};
    std::string digits = std::to_string(draw() % 1000000);
    digits.insert(0, 6 - digits.size(), '0');
    const fs::path folder = finalPath.has_parent_path() ? finalPath.parent_path() : fs::path(".");
    return folder / ("~" + finalPath.filename().string() + ".tmp" + digits);
}

bool isStagingName(std::string_view name) {
    const std::size_t dot = name.rfind(".tmp");
    if (dot == std::string_view::npos || dot == 0 || dot + 4 == name.size()) return false;
    for (std::size_t i = dot + 4; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void commitStaged(const fs::path& staged, const fs::path& finalPath) {
    std::error_code ec;
    fs::rename(staged, finalPath, ec);
    if (ec) {
        throw std::runtime_error("Cannot put " + finalPath.string() + " in place: " + ec.message());
    }
    syncFolder(finalPath.has_parent_path() ? finalPath.parent_path() : fs::path("."));
}

void discardStaged(const fs::path& staged) noexcept {
    std::error_code ec;
    fs::remove_all(staged, ec);
}

}  // namespace quendara
