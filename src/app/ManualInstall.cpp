/*
 * Lists the shipped manual's files in full, sorts them and writes those the player's folder lacks,
 * stopping with an exception at the first failure.
 */
#include "app/ManualInstall.h"

#include <algorithm>
#include <stdexcept>

#include "data/GameError.h"

#include "data/files/RecordIO.h"
#include "tables/GameTableAssets.h"

namespace quendara {

namespace fs = std::filesystem;

std::filesystem::path shippedManualFolder() { return defaultAssetsFolder() / "manual"; }

std::vector<std::string> installManual(const fs::path& manualFolder, const fs::path& shippedManual) {
    std::vector<std::string> written;
    std::error_code ec;
    if (!fs::is_directory(shippedManual, ec)) {
        throw GameError("The manual to install was not found: " + shippedManual.string());
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(shippedManual)) {
        if (entry.is_regular_file()) {
            // The path is kept relative, so one value serves for the source, the target and the
            // returned line.
            files.push_back(fs::relative(entry.path(), shippedManual));
        }
    }
    // One order on every machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& relative : files) {
        const fs::path target = manualFolder / relative;
        // Skipping what exists also lets a run that stopped part way carry on at the next start.
        if (fs::exists(target, ec)) {
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            throw GameError("The manual's folder cannot be made: " + target.parent_path().string());
        }
        writeFileAtomic(target, readFileBytes(shippedManual / relative));
        // Forward slashes on each platform, as in "pics/a.png".
        written.push_back(relative.generic_string());
    }
    return written;
}

}  // namespace quendara
