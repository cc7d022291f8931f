#pragma once

#include <stdexcept>
#include <string>

namespace quendara {

// A fixture, calendar or schedule import that cannot be built or changed as
// asked. The message is fit to show the player; nothing has been written.
class ScheduleError : public std::runtime_error {
public:
    explicit ScheduleError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace quendara
