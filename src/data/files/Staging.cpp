/*
 * Makes working names such as "~A.tmp000042" beside a final path, recognises them again, and moves
 * what was built under them into place or removes it. One table of tags serves both making and
 * parsing. A commit keeps a fixed order: flush the contents, rename, flush the folder. StagedPath
 * ties this to a scope, removing the staged path on destruction unless commit() returned or the
 * object was moved from.
 */
#include "data/files/Staging.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <random>

#include "data/GameError.h"
#include "data/files/WriteMoments.h"

#include <fcntl.h>
#include <unistd.h>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStageDigits = 6;

struct TagName {
    WorkTag tag;
    std::string_view text;
};
constexpr TagName kTags[] = {
    {WorkTag::Staged, ".tmp"}, {WorkTag::Pending, ".pend"}, {WorkTag::SetAside, ".old"}, {WorkTag::Deleting, ".del"}};

std::string_view tagText(WorkTag tag) {
    for (const TagName& t : kTags)
        if (t.tag == tag) return t.text;
    return kTags[0].text;
}

// "~", a final name, the tag and six digits, or nullopt.
std::optional<std::string_view> finalNameFor(std::string_view name, std::string_view tag) {
    // The 2 is "~" and at least one character of final name; this check also keeps the subtraction
    // below from wrapping.
    if (name.size() < 2 + tag.size() + kStageDigits || name.front() != '~') return std::nullopt;
    // For "~A.tmp000042" and ".tmp", `at` is 12 - 6 - 4 = 2, so the result is the one character
    // "A".
    const std::size_t at = name.size() - kStageDigits - tag.size();
    if (name.substr(at, tag.size()) != tag) return std::nullopt;
    for (std::size_t i = at + tag.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
    }
    // The result is a view into `name`, so it must not outlive the caller's string.
    return name.substr(1, at - 1);
}

// Digits of staged file names: drawn apart from the game's generator, whose
// draws a replay counts.
unsigned stageDigits() {
    // The generator is shared by all threads and each draw changes its state, hence the lock.
    static std::mutex mutex;
    static std::mt19937 draw(std::random_device{}());
    const std::lock_guard lock(mutex);
    return static_cast<unsigned>(draw() % 1000000);
}

bool hasTag(std::string_view name, WorkTag tag, std::string_view finalName = {}) {
    const auto found = finalNameFor(name, tagText(tag));
    // An empty `finalName` accepts the working name of any file.
    return found && (finalName.empty() || *found == finalName);
}

}  // namespace

fs::path workingPath(const fs::path& finalPath, WorkTag tag) {
    std::string digits = std::to_string(stageDigits());
    // 42 becomes "000042". stageDigits() stays below 1000000, so the count of zeros cannot go
    // negative.
    digits.insert(0, kStageDigits - digits.size(), '0');
    const fs::path folder = finalPath.has_parent_path() ? finalPath.parent_path() : fs::path(".");
    return folder / ("~" + finalPath.filename().string() + std::string(tagText(tag)) + digits);
}

std::optional<WorkingName> parseWorkingName(std::string_view name) {
    for (const TagName& t : kTags) {
        if (const auto found = finalNameFor(name, t.text)) return WorkingName{std::string(*found), t.tag};
    }
    return std::nullopt;
}

fs::path stagingPath(const fs::path& finalPath) { return workingPath(finalPath, WorkTag::Staged); }

bool isStagingName(std::string_view name) { return hasTag(name, WorkTag::Staged); }

bool isStagedLeftover(std::string_view name) {
    for (const std::string_view side : {"-journal", "-wal", "-shm"}) {
        // "~A.tmp000042-wal" is judged as "~A.tmp000042"; with the suffix left on, the six-digit
        // check would refuse it.
        if (name.ends_with(side)) return isStagingName(name.substr(0, name.size() - side.size()));
    }
    return isStagingName(name);
}

fs::path pendingStagePath(const fs::path& finalPath) { return workingPath(finalPath, WorkTag::Pending); }

bool isPendingStageName(std::string_view name, std::string_view finalName) {
    return hasTag(name, WorkTag::Pending, finalName);
}

void discardStagedOf(const fs::path& finalPath) noexcept {
    const fs::path folder = finalPath.has_parent_path() ? finalPath.parent_path() : fs::path(".");
    const std::string finalName = finalPath.filename().string();
    std::error_code ec;
    // Paths are collected first and removed after the walk, so the folder does not change under
    // its iterator.
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (hasTag(it->path().filename().string(), WorkTag::Staged, finalName)) doomed.push_back(it->path());
    }
    for (const fs::path& p : doomed) discardStaged(p);
}

int syncFolderError(const fs::path& folder) noexcept {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is saved before close(), which could overwrite it.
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
    // symlink_status does not follow links, so a link to a folder is never walked into.
    if (!fs::is_directory(fs::symlink_status(p, ec))) return flushFile(p);
    for (const auto& e : fs::directory_iterator(p, ec)) {
        if (const int err = flushTree(e.path()); err != 0) return err;
    }
    if (ec) return ec.value();
    // A folder is flushed after everything in it, and the first error ends the walk.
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
    // The contents must reach the disk before the rename, or a power cut could leave the final
    // name on incomplete data.
    flushStaged(staged, finalPath);
    markWriteMoment(WriteMoment::Rename);
    std::error_code ec;
    fs::rename(staged, finalPath, ec);
    if (ec) throw GameError("Cannot put " + finalPath.string() + " in place: " + ec.message());
    // A throw here comes after the rename, so the new thing already stands under its final name.
    syncFolder(folderOf(finalPath));
}

void discardStaged(const fs::path& staged) noexcept {
    std::error_code ec;
    // A path that no longer exists is no error for remove_all, so discarding after a rename does
    // nothing.
    fs::remove_all(staged, ec);
}

// `staged_` is declared before `final_` and so initialised first: stagingPath reads `finalPath`
// before it is moved from.
StagedPath::StagedPath(fs::path finalPath) : staged_(stagingPath(finalPath)), final_(std::move(finalPath)) {}

StagedPath::StagedPath(fs::path staged, fs::path finalPath)
    : staged_(std::move(staged)), final_(std::move(finalPath)) {}

StagedPath::StagedPath(StagedPath&& other) noexcept
    : staged_(std::move(other.staged_)), final_(std::move(other.final_)), done_(other.done_) {
    // Marks the source as finished, so that only the new owner's destructor can remove the staged
    // path.
    other.done_ = true;
}

StagedPath::~StagedPath() {
    if (!done_) discardStaged(staged_);
}

void StagedPath::commit() {
    commitStaged(staged_, final_);
    // Reached only when commitStaged did not throw; after a failed rename the destructor still
    // removes the staged path.
    done_ = true;
}

}  // namespace quendara
