#include "app/ui/GameFolderLock.h"

#include <filesystem>
#include <system_error>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/ui/Prompts.h"

namespace quendara {

namespace {

QString lockFileName(const GameFolder& folder) {
    return QString::fromStdString((folder.root() / pathFromName(kGameLockFile)).string());
}

}  // namespace

GameFolderLock::GameFolderLock(const GameFolder& folder) : lock_(lockFileName(folder)) {
    // Held for hours: only a holder that no longer runs makes the lock stale,
    // never its age.
    lock_.setStaleLockTime(0);
}

GameFolderLock::~GameFolderLock() = default;

bool GameFolderLock::tryLock() {
    problem_.clear();
    if (lock_.tryLock(0)) return true;
    switch (lock_.error()) {
    case QLockFile::LockFailedError:
        // A lock an unreadable file names no holder to ask after (a power
        // cut can leave it empty): it is removed only when no process holds
        // it open and locked, as a running game does.
        return lock_.removeStaleLockFile() && lock_.tryLock(0);
    case QLockFile::PermissionError: problem_ = QStringLiteral("permission denied"); return false;
    case QLockFile::NoError:
    case QLockFile::UnknownError: break;
    }
    problem_ = QStringLiteral("the system refused to make it");
    return false;
}

std::unique_ptr<GameFolderLock> lockGameFolder(const GameFolder& folder, Prompts& prompts) {
    std::error_code ec;
    std::filesystem::create_directories(folder.root(), ec);
    auto lock = std::make_unique<GameFolderLock>(folder);
    if (lock->tryLock()) return lock;
    const QString root = QString::fromStdString(folder.root().string());
    if (!lock->problem().isEmpty()) {
        const QString why = ec ? QString::fromStdString(ec.message()) : lock->problem();
        prompts.inform(nullptr, QStringLiteral("Quendara"),
                       QStringLiteral("Quendara cannot lock the game folder\n\n%1\n\nIts lock file %2 could not be "
                                      "made (%3), so the game could not tell whether another game runs on the "
                                      "folder, and does not start on it. Make the folder one the game may write "
                                      "to, or set QUENDARA_HOME to another folder.")
                           .arg(root, lockFileName(folder), why),
                       Prompts::Icon::Warning);
        return nullptr;
    }
    prompts.inform(nullptr, QStringLiteral("Quendara"),
                   QStringLiteral("Quendara is already running on the game folder\n\n%1\n\nSwitch to the game that "
                                  "is running, or close it before starting the game again.")
                       .arg(root),
                   Prompts::Icon::Warning);
    return nullptr;
}

}  // namespace quendara
