/*
 * Turns the failure of a staged build into text for the player. One function takes the reason from
 * the exception and swaps the working path for the final one; the other checks the disk
 * afterwards.
 */
#include "data/files/StagedFailure.h"

#include <system_error>

namespace quendara {

namespace fs = std::filesystem;

std::string stagedFailureReason(const std::exception& e, const fs::path& staged, const fs::path& finalPath) {
    std::string text;
    if (const auto* fsError = dynamic_cast<const fs::filesystem_error*>(&e)) {
        // Its words name both paths, the working one among them.
        text = fsError->code().message();
    } else {
        text = e.what();
        const std::string work = staged.string();
        if (text.starts_with(work)) {
            // "<a file of the working copy>: <what went wrong>"
            if (const std::size_t colon = text.find(": ", work.size()); colon != std::string::npos) {
                // Searching from the end of `work` skips a ": " inside the path itself:
                // "d/~A.tmp000042/x: full" becomes "full".
                text.erase(0, colon + 2);
            }
        }
        for (std::size_t at = text.find(work); at != std::string::npos; at = text.find(work, at)) {
            text.replace(at, work.size(), finalPath.string());
            // Stepping past the inserted text keeps a final path that contains `work` from
            // matching again forever.
            at += finalPath.string().size();
        }
    }
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
    return text.empty() ? std::string("unknown error") : text;
}

std::string nothingMadeNote(const fs::path& finalPath) {
    std::error_code ec;
    // A failed check sets `ec` and gives no note, since absence is then unproven.
    return fs::exists(finalPath, ec) || ec ? std::string() : std::string(" Nothing was made.");
}

}  // namespace quendara
