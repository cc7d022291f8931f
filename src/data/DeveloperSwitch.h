#pragma once

#include <cstdlib>

namespace quendara {

// The developer's buttons and tools show only while QUENDARA_DEVELOPER is
// set to something.
inline bool developerSwitchOn() {
    const char* dev = std::getenv("QUENDARA_DEVELOPER");
    return dev != nullptr && *dev != '\0';
}

}  // namespace quendara
