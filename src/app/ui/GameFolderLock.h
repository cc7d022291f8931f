#pragma once

// One running game to a game folder: two games on one folder would write
// over each other's careers and remove each other's files as leftovers.

#include <QString>

#include <filesystem>
#include <memory>

namespace quendara {

class GameFolder;
class Prompts;

// Held for the whole run: the system's lock on the open lock file, which
// goes with the process that holds it, so a lock no running game holds is
// taken over whatever the file holds.
class GameFolderLock {
public:
    explicit GameFolderLock(const GameFolder& folder);
    ~GameFolderLock();
    GameFolderLock(const GameFolderLock&) = delete;
    GameFolderLock& operator=(const GameFolderLock&) = delete;

    // True when this game now holds the folder. False when another running
    // game holds it, or when the lock cannot be made (problem() says why):
    // a game that cannot lock its folder cannot tell it is alone.
    bool tryLock();

    // Why the lock could not be made; empty when another game holds it.
    const QString& problem() const { return problem_; }

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
    QString problem_;
};

// Takes the folder's lock before anything of the folder is touched, or
// tells the player why the game cannot run on it and returns nothing.
std::unique_ptr<GameFolderLock> lockGameFolder(const GameFolder& folder, Prompts& prompts);

}  // namespace quendara
