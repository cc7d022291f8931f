#pragma once

// Files and folders are built under a staging name beside their final name
// and renamed into place when complete, so a crash leaves the old thing or
// the new, never half of one; start-up removes what a kill left staged.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendara {

// Characters a staging name adds to the final name at most ("~" + name +
// ".pend" and six digits): names the user types keep room for them.
inline constexpr std::size_t kStagingExtraChars = 1 + 5 + 6;

// The one rule of the game's working names: "~", the final name, a tag and
// six digits. A typed name never begins with "~" (checkNewName), so none
// matches. The tag says what start-up does with one a killed run left:
enum class WorkTag {
    Staged,    // ".tmp": half made, or on its way out; removed
    Pending,   // ".pend": waits for its list's commit; the career's load settles it
    SetAside,  // ".old": what a swap replaces; put back when its final name is free, else removed
    Deleting,  // ".del": a career being deleted; the delete is finished
};

// <folder>/~<name><tag>NNNNNN, a fresh name beside `finalPath`.
std::filesystem::path workingPath(const std::filesystem::path& finalPath, WorkTag tag);

struct WorkingName {
    std::string finalName;
    WorkTag tag;
};
// What a working name stands for; nullopt for any other name.
std::optional<WorkingName> parseWorkingName(std::string_view fileName);

// <folder>/~<name>.tmpNNNNNN, a fresh name beside `finalPath`.
std::filesystem::path stagingPath(const std::filesystem::path& finalPath);

// True for a name stagingPath makes, and only for such a name.
bool isStagingName(std::string_view fileName);

// True for a staging name or for the journal, write-ahead or shared-memory
// file SQLite keeps beside a database under one: what a killed run leaves,
// which the start-up tidy removes together.
bool isStagedLeftover(std::string_view fileName);

// <folder>/~<name>.pendNNNNNN: a file written before the commit of the list
// that names it, renamed into place after. Start-up leaves such a name
// alone (the list may be committed); a career's load removes those its
// lists no longer name, once they have landed.
std::filesystem::path pendingStagePath(const std::filesystem::path& finalPath);

// True for a name pendingStagePath makes (for `finalName` when given).
bool isPendingStageName(std::string_view fileName, std::string_view finalName = {});

// Removes every staged name of `finalPath` beside it (what killed builds of
// it left); never throws.
void discardStagedOf(const std::filesystem::path& finalPath) noexcept;

// Flushes a folder's entries (a rename within it) to disk. A failure throws
// GameError naming the folder: the rename happened, but a power cut may
// still undo it.
void syncFolder(const std::filesystem::path& folder);
// The same, returning errno (0 when flushed); never throws.
int syncFolderError(const std::filesystem::path& folder) noexcept;

// Flushes a staged file, or every file and folder of a staged folder, to
// disk; a failure throws GameError naming `finalPath`.
void flushStaged(const std::filesystem::path& staged, const std::filesystem::path& finalPath);

// Flushes `staged`, renames it onto `finalPath` (replacing a file, or taking
// the place of a missing folder) and flushes the folder. Throws GameError
// naming the final path.
void commitStaged(const std::filesystem::path& staged, const std::filesystem::path& finalPath);

// Removes a staged file or folder; never throws.
void discardStaged(const std::filesystem::path& staged) noexcept;

// A file or folder built under a staging name beside `finalPath`: commit()
// puts it in place; destroyed uncommitted (a failure left the step), it is
// removed.
class StagedPath {
public:
    explicit StagedPath(std::filesystem::path finalPath);
    // Takes over a path already staged (a folder made elsewhere).
    StagedPath(std::filesystem::path staged, std::filesystem::path finalPath);
    StagedPath(StagedPath&& other) noexcept;
    StagedPath& operator=(StagedPath&&) = delete;
    ~StagedPath();

    const std::filesystem::path& path() const { return staged_; }
    const std::filesystem::path& finalPath() const { return final_; }
    void commit();

private:
    std::filesystem::path staged_;
    std::filesystem::path final_;
    bool done_ = false;
};

}  // namespace quendara
