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

bool GameFolderLock::tryLock() { return lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError; }

std::unique_ptr<GameFolderLock> lockGameFolder(const GameFolder& folder, Prompts& prompts) {
    std::error_code ec;
    std::filesystem::create_directories(folder.root(), ec);
    auto lock = std::make_unique<GameFolderLock>(folder);
    if (lock->tryLock()) return lock;
    prompts.inform(nullptr, QStringLiteral("Quendara"),
                   QStringLiteral("Quendara is already running on the game folder\n\n%1\n\nSwitch to the game that "
                                  "is running, or close it before starting the game again.")
                       .arg(QString::fromStdString(folder.root().string())),
                   Prompts::Icon::Warning);
    return nullptr;
}

}  // namespace quendara
