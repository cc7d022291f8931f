#pragma once

#include <string>

#include "data/GameError.h"

namespace quendara {

// A fixture, calendar or schedule import that cannot be built or changed as
// asked. The message is fit to show the player; nothing has been written.
class ScheduleError : public GameError {
public:
    explicit ScheduleError(const std::string& what) : GameError(what) {}
};

}  // namespace quendara
