#include "app/CrashRecovery.h"

#include <filesystem>
#include <system_error>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/NameChecks.h"
#include "data/TextCodec.h"
#include "data/files/Staging.h"
#include "editors/roster/RosterImport.h"

namespace fs = std::filesystem;

namespace quendara {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<fs::path> entriesOf(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    return entries;
}

// A working name in `folder` with `tag`, standing for a career's folder.
std::optional<std::string> careerOf(const fs::path& entry, WorkTag tag) {
    const auto working = parseWorkingName(nameFromPath(entry));
    if (!working || working->tag != tag || checkPathComponent(working->finalName)) return std::nullopt;
    return working->finalName;
}

// Renamed away first, so that a kill cannot leave half of it in place.
std::error_code removeTree(const fs::path& tree) {
    const fs::path doomed = stagingPath(tree);
    std::error_code ec;
    fs::rename(tree, doomed, ec);
    if (!ec) fs::remove_all(doomed, ec);
    return ec;
}

// A career's delete cut short: the career went first, so its backup goes
// now. A career of that name made since keeps its backup.
void finishDeletes(const GameFolder& folder, std::vector<std::string>& notes) {
    for (const fs::path& entry : entriesOf(folder.season())) {
        const auto career = careerOf(entry, WorkTag::Deleting);
        if (!career) continue;
        std::error_code ec;
        if (fs::exists(folder.career(*career), ec)) {
            fs::remove_all(entry, ec);
            continue;
        }
        const fs::path backup = folder.backup() / pathFromName(*career);
        // A missing backup is no failure: is_directory leaves its ENOENT in ec.
        std::error_code lookEc;
        const bool hadBackup = fs::is_directory(backup, lookEc);
        ec = hadBackup ? removeTree(backup) : std::error_code{};
        if (!ec) fs::remove_all(entry, ec);
        const std::string cutShort = "The delete of the career \"" + *career + "\" was cut short";
        if (ec) {
            notes.push_back(cutShort + " and could not be finished: " + utf8ToCp1252(ec.message()) + ".");
        } else {
            notes.push_back(cutShort + (hadBackup ? "; the career and its backup have now been deleted."
                                                  : "; the career has now been deleted."));
        }
    }
}

// What a backup or restore set aside while its copy took the place: put
// back when the copy never got there, else removed.
void settleSwaps(const fs::path& folder, bool restore, std::vector<std::string>& notes) {
    for (const fs::path& entry : entriesOf(folder)) {
        const auto career = careerOf(entry, WorkTag::SetAside);
        if (!career) continue;
        const fs::path target = folder / pathFromName(*career);
        std::error_code ec;
        if (fs::exists(target, ec)) {
            fs::remove_all(entry, ec);
            continue;
        }
        fs::rename(entry, target, ec);
        syncFolder(folder);
        notes.push_back(restore ? "The restore of the career \"" + *career +
                                      "\" was interrupted; the career is as it was before the restore."
                                : "The backup of the career \"" + *career +
                                      "\" was interrupted; the previous backup is kept.");
    }
}

// Names earlier versions of the game worked under: the backup's swap in
// season/backup ("~<career>.backup.partial", "~<career>.restore.old" ...).
void recoverOldBackupSwaps(const GameFolder& folder, std::vector<std::string>& notes) {
    const fs::path work = folder.backup();
    for (const fs::path& entry : entriesOf(work)) {
        const std::string name = nameFromPath(entry);
        std::error_code ec;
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

// Earlier versions built a career in season/.<name>.building and copied a
// roster list in lists/.<name>.copying. No career or list name of the
// player's starts with ".".
void removeOldBuilds(const GameFolder& folder) {
    for (const auto& [where, tail] :
         {std::pair{folder.season(), std::string(".building")}, std::pair{folder.lists(), std::string(".copying")}}) {
        for (const fs::path& entry : entriesOf(where)) {
            const std::string name = nameFromPath(entry);
            std::error_code ec;
            if (name.size() > 1 + tail.size() && name.front() == '.' && endsWith(name, tail) &&
                fs::is_directory(entry, ec)) {
                fs::remove_all(entry, ec);
            }
        }
    }
}

// Earlier versions copied a year's archive to "<archive>.part" in the
// career's history folder first.
bool isOldArchiveCopy(const fs::path& p) {
    const std::string name = nameFromPath(p);
    return endsWith(name, ".mdb.part") && nameFromPath(p.parent_path()) == kHistoryFolder;
}

void removeStaged(const fs::path& root) {
    std::error_code ec;
    std::vector<fs::path> doomed;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (isStagedLeftover(it->path().filename().string()) || isOldArchiveCopy(it->path())) {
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
    finishDeletes(folder, notes);
    settleSwaps(folder.season(), true, notes);
    settleSwaps(folder.backup(), false, notes);
    recoverOldBackupSwaps(folder, notes);
    removeOldBuilds(folder);
    for (std::string& note : finishCutShortImports(folder.lists())) notes.push_back(std::move(note));
    removeStaged(folder.root());
    return notes;
}

}  // namespace quendara
