#pragma once

#include <cstdlib>

namespace quendara::test {

// QUENDARA_DEVELOPER set for a test's scope, as a developer starts the game.
struct DeveloperSwitchOn {
    DeveloperSwitchOn() { ::setenv("QUENDARA_DEVELOPER", "1", 1); }
    ~DeveloperSwitchOn() { ::unsetenv("QUENDARA_DEVELOPER"); }
    DeveloperSwitchOn(const DeveloperSwitchOn&) = delete;
    DeveloperSwitchOn& operator=(const DeveloperSwitchOn&) = delete;
};

}  // namespace quendara::test
