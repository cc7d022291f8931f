#pragma once

// What the roster list import and export need from whoever runs them.

#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameError.h"

namespace quendara {

// A roster list job that cannot go on; the message says why for the user.
class RosterJobError : public GameError {
public:
    using GameError::GameError;
};

class RosterJobObserver {
public:
    virtual ~RosterJobObserver() = default;
    // The progress bar, 0..100.
    virtual void progress(int percent) { (void)percent; }
    // Folders of the list that belong to no club (the coach folder aside).
    // True removes those that hold only files; a folder with a sub-folder
    // is never emptied.
    virtual bool confirmRemoveFolders(const std::vector<std::string>& folders) {
        (void)folders;
        return false;
    }
};

}  // namespace quendara
