#pragma once

#include <stdexcept>

namespace quendara {

// The one base of the game's own errors: a form catches it and shows what()
// to the user, so every message is written to be read there.
class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quendara
