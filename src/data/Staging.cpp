/*
 * Puts finished files and folders in place by renaming. stagingPath picks a name beside the
 * target, and commitStaged flushes the staged content, renames it, then syncs the folder holding
 * the new entry. StagedPath ties this to a scope: its destructor removes the staged path unless
 * commit completed. The flush helpers return 0 or an errno value, which flushStaged and syncFolder
 * turn into a GameError.
 */
#include "data/Staging.h"

#include <cerrno>
#include <cstring>

#include "data/GameError.h"
#include "data/WriteMoments.h"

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
    // Padded to the six digits isStagingName insists on: 42 becomes "000042".
    digits.insert(0, 6 - digits.size(), '0');
    const fs::path folder = finalPath.has_parent_path() ? finalPath.parent_path() : fs::path(".");
    return folder / ("~" + finalPath.filename().string() + ".tmp" + digits);
}

bool isStagingName(std::string_view name) {
    // Exactly what stagingPath makes: "~", the final name, ".tmp" and six
    // digits. A typed name never begins with "~", so none matches.
    constexpr std::string_view kTag = ".tmp";
    constexpr std::size_t kDigits = 6;
    // The shortest match has a one-character final name: "~a.tmp000042" is 12 characters, with its
    // tag at index 2.
    if (name.size() < 2 + kTag.size() + kDigits || name.front() != '~') return false;
    const std::size_t tag = name.size() - kDigits - kTag.size();
    if (name.substr(tag, kTag.size()) != kTag) return false;
    for (std::size_t i = tag + kTag.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
}

int syncFolderError(const fs::path& folder) noexcept {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is saved before close, which may overwrite it.
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err;
}

void syncFolder(const fs::path& folder) {
    if (const int err = syncFolderError(folder); err != 0)
        throw GameError("The folder " + folder.string() + " could not be flushed to disk: " + std::strerror(err));
}

namespace {

int flushFile(const fs::path& file) noexcept {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err;
}

int flushTree(const fs::path& p) {
    std::error_code ec;
    // Links are not followed into folders. A path whose status cannot be read goes to flushFile,
    // whose open reports the error.
    if (!fs::is_directory(fs::symlink_status(p, ec))) return flushFile(p);
    for (const auto& e : fs::directory_iterator(p, ec)) {
        if (const int err = flushTree(e.path()); err != 0) return err;
    }
    // A folder that cannot be opened gives an empty loop, so the error shows only here. The folder
    // itself is synced after its contents.
    if (ec) return ec.value();
    return syncFolderError(p);
}

fs::path folderOf(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

}  // namespace

void flushStaged(const fs::path& staged, const fs::path& finalPath) {
    if (const int err = flushTree(staged); err != 0)
        throw GameError("Cannot put " + finalPath.string() +
                        " in place: it could not be flushed to disk: " + std::strerror(err));
}

void commitStaged(const fs::path& staged, const fs::path& finalPath) {
    // Content must reach the disk before the rename, or a crash could leave the final name on
    // incomplete data.
    flushStaged(staged, finalPath);
    markWriteMoment(WriteMoment::Rename);
    std::error_code ec;
    fs::rename(staged, finalPath, ec);
    if (ec) throw GameError("Cannot put " + finalPath.string() + " in place: " + ec.message());
    syncFolder(folderOf(finalPath));
}

void discardStaged(const fs::path& staged) noexcept {
    std::error_code ec;
    fs::remove_all(staged, ec);
}

// staged_ has to be initialised before finalPath is moved from, which relies on the members'
// declaration order.
StagedPath::StagedPath(fs::path finalPath) : staged_(stagingPath(finalPath)), final_(std::move(finalPath)) {}

StagedPath::StagedPath(fs::path staged, fs::path finalPath)
    : staged_(std::move(staged)), final_(std::move(finalPath)) {}

StagedPath::StagedPath(StagedPath&& other) noexcept
    : staged_(std::move(other.staged_)), final_(std::move(other.final_)), done_(other.done_) {
    // The moved-from object must not remove the path its successor now owns.
    other.done_ = true;
}

StagedPath::~StagedPath() {
    if (!done_) discardStaged(staged_);
}

void StagedPath::commit() {
    commitStaged(staged_, final_);
    // Reached only when nothing threw; after a failed commit the destructor still cleans up.
    done_ = true;
}

}  // namespace quendara
