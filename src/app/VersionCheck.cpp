/*
 * Turns a version text that was already fetched into the kind and wording of the result label.
 */
#include "app/VersionCheck.h"

namespace quendara {

VersionCheckResult checkVersionText(std::string_view body, std::string_view programVersion) {
    // A body of "3.01" with a line break after it still equals "3.01"; a shorter body is taken
    // whole.
    const std::string_view text = body.substr(0, 4);
    VersionCheckResult r;
    if (text.empty()) {
        r.kind = VersionCheckResult::Kind::CouldNotConnect;
        r.text = "Could not connect";
    } else if (text != programVersion) {
        r.kind = VersionCheckResult::Kind::NewVersion;
        // resultOpensHomePage recognises this wording by its start and end, so the two must change
        // together.
        r.text = "Version " + std::string(text) + " available";
        r.blue = true;
    } else {
        r.kind = VersionCheckResult::Kind::UpToDate;
        r.text = "No new versions available";
    }
    return r;
}

VersionCheckResult noUpdateAddress() {
    VersionCheckResult r;
    r.kind = VersionCheckResult::Kind::NoAddress;
    r.text = "No update address is set";
    return r;
}

}  // namespace quendara
