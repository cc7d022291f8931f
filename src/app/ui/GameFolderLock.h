#pragma once

// One running game to a game folder: two games on one folder would write
// over each other's careers and remove each other's files as leftovers.

#include <QLockFile>

#include <memory>

namespace quendara {

class GameFolder;
class Prompts;

// Held for the whole run. A lock left by a killed game is taken over.
class GameFolderLock {
public:
    explicit GameFolderLock(const GameFolder& folder);
    ~GameFolderLock();
    GameFolderLock(const GameFolderLock&) = delete;
    GameFolderLock& operator=(const GameFolderLock&) = delete;

    // False only when another running game holds the folder. A folder that
    // cannot take the lock file is no reason to stop: the game's own writes
    // say what fails there.
    bool tryLock();

private:
    QLockFile lock_;
};

// Takes the folder's lock before anything of the folder is touched, or
// tells the player the game already runs on it and returns nothing.
std::unique_ptr<GameFolderLock> lockGameFolder(const GameFolder& folder, Prompts& prompts);

}  // namespace quendara
