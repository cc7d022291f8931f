#pragma once

// "quendara --check-install": whether the program finds what it ships, the
// pictures inside it and the data it copies into a new game folder, from
// wherever it was started. For packagers and the install test.

#include <string>

namespace quendara {

struct InstallCheck {
    bool ok = false;
    std::string text;  // one line per finding
};

InstallCheck checkInstall();

}  // namespace quendara
