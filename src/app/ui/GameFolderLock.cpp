#include "app/ui/GameFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/ui/Prompts.h"

namespace quendara {

namespace {

QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

}  // namespace

GameFolderLock::GameFolderLock(const GameFolder& folder) : file_(folder.root() / pathFromName(kGameLockFile)) {}

GameFolderLock::~GameFolderLock() {
    // Closing lets go of the lock. The file stays: removed, a start that has
    // it open would lock a file no later start can see.
    if (fd_ >= 0) ::close(fd_);
}

bool GameFolderLock::tryLock() {
    problem_.clear();
    if (fd_ >= 0) return true;
    // Opened as it is, never made afresh nor removed, so no start can take
    // away a lock another has just taken; not handed to programs the game
    // starts, which would hold it after the game ends.
    const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem_ = systemReason(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK) problem_ = systemReason(err);
        return false;
    }
    // A folder the game cannot write would fail at the first save; a lock
    // file left in it can still be opened, so the folder is asked too.
    if (::access(file_.parent_path().c_str(), W_OK) != 0) {
        problem_ = QStringLiteral("the folder cannot be written: ") + systemReason(errno);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    // The holder's process for a person who looks; the lock is the system's.
    const std::string holder = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd_, holder.data(), holder.size(), 0);
    }
    return true;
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
                           .arg(root, QString::fromStdString(lock->file().string()), why),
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
