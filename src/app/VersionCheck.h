#pragma once

#include <string>
#include <string_view>

namespace quendara {

// What the update check shows in its result label.
struct VersionCheckResult {
    enum class Kind { NoAddress, CouldNotConnect, NewVersion, UpToDate };
    Kind kind = Kind::CouldNotConnect;
    std::string text;
    bool blue = false;  // shown as a link to the home page
};

// Judges the version file's body (empty when nothing could be fetched) by
// its first four characters against the running version.
VersionCheckResult checkVersionText(std::string_view body, std::string_view programVersion);

// With no address of the version file there is nothing to ask: the check
// says so instead of trying.
VersionCheckResult noUpdateAddress();

// Only a result that announces a new version leads to the home page.
inline bool resultOpensHomePage(std::string_view labelText) {
    return labelText.starts_with("Version ") && labelText.ends_with(" available");
}

}  // namespace quendara
