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
    // Exactly what stagingPath makes: "~", the final name, ".tmp" and six
    // digits. A typed name never begins with "~", so none matches.
    constexpr std::string_view kTag = ".tmp";
    constexpr std::size_t kDigits = 6;
    if (name.size() < 2 + kTag.size() + kDigits || name.front() != '~') return false;
    const std::size_t tag = name.size() - kDigits - kTag.size();
    if (name.substr(tag, kTag.size()) != kTag) return false;
    for (std::size_t i = tag + kTag.size(); i < name.size(); ++i) {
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
