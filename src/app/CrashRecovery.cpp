#include "app/CrashRecovery.h"

#include <filesystem>
#include <system_error>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/NameChecks.h"
#include "data/files/Staging.h"

namespace fs = std::filesystem;

namespace quendara {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The working names of the backup's swap: "~<career>.backup.partial",
// "~<career>.restore.old" and so on, in season/backup.
void recoverBackupSwaps(const GameFolder& folder, std::vector<std::string>& notes) {
    const fs::path work = folder.backup();
    std::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(work, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    for (const fs::path& entry : entries) {
        const std::string name = nameFromPath(entry);
        if (name.empty() || name[0] != '~') continue;
        if (endsWith(name, ".partial")) {
            fs::remove_all(entry, ec);
            continue;
        }
        for (const std::string kind : {".backup.old", ".restore.old"}) {
            if (!endsWith(name, kind) || name.size() <= kind.size() + 1) continue;
            const std::string career = name.substr(1, name.size() - 1 - kind.size());
            if (checkPathComponent(career)) break;
            const bool restore = kind == ".restore.old";
            const fs::path target = restore ? folder.career(career) : work / pathFromName(career);
            if (fs::exists(target, ec)) {
                // The swap finished; only the old copy's removal was cut short.
                fs::remove_all(entry, ec);
            } else {
                fs::rename(entry, target, ec);
                syncFolder(target.parent_path());
                notes.push_back(restore ? "The restore of the career \"" + career +
                                              "\" was interrupted; the career is as it was before the restore."
                                        : "The backup of the career \"" + career +
                                              "\" was interrupted; the previous backup is kept.");
            }
            break;
        }
    }
}

// A career is built in season/.<name>.building and renamed into place when
// whole; a killed build leaves the hidden folder. No career name starts
// with ".", so no career of the player's has such a name.
void removeCareerBuilds(const fs::path& season) {
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(season, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = nameFromPath(it->path());
        std::error_code typeEc;
        if (name.size() > 1 + 9 && name.front() == '.' && endsWith(name, ".building") && it->is_directory(typeEc)) {
            doomed.push_back(it->path());
        }
    }
    for (const fs::path& p : doomed) fs::remove_all(p, ec);
}

void removeStaged(const fs::path& root) {
    std::error_code ec;
    std::vector<fs::path> doomed;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (isStagingName(it->path().filename().string())) {
            doomed.push_back(it->path());
            it.disable_recursion_pending();
        }
    }
    for (const fs::path& p : doomed) {
        discardStaged(p);
    }
}

}  // namespace

std::vector<std::string> recoverGameFolder(const GameFolder& folder) {
    std::vector<std::string> notes;
    recoverBackupSwaps(folder, notes);
    removeCareerBuilds(folder.season());
    removeStaged(folder.root());
    return notes;
}

}  // namespace quendara
