#pragma once

#include <stdexcept>
#include <string>

namespace quendara {

// A game table that is missing or cannot serve its draws (for example no
// kind that can ever be drawn). The message is meant for the user.
class GameTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quendara
