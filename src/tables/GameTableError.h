#pragma once

#include <stdexcept>
#include <string>

#include "data/GameError.h"

namespace quendara {

// A game table that is missing or cannot serve its draws (for example no
// kind that can ever be drawn). The message is meant for the user.
class GameTableError : public GameError {
public:
    using GameError::GameError;
};

}  // namespace quendara
