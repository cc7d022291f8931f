/*
 * Tests what the program ships and gathers the result as text, one finding per line, with a flag
 * that any failure clears. It goes on after a failure, so one run lists everything that is wrong.
 * Pictures are tested first, then the data files and the manual's index page.
 */
#include "app/ui/InstallCheck.h"

#include <QDirIterator>
#include <QImage>
#include <filesystem>

#include "app/ManualInstall.h"
#include "data/FileNames.h"
#include "tables/GameTableAssets.h"

namespace quendara {

InstallCheck checkInstall() {
    InstallCheck c;
    c.ok = true;
    int pictures = 0;
    // The folders of the game's own pictures (Qt keeps others beside them).
    for (const char* folder : {":/ground", ":/match", ":/stats", ":/icon"}) {
        int inFolder = 0;
        QDirIterator it(folder, {"*.png"}, QDir::Files);
        while (it.hasNext()) {
            const QString name = it.next();
            // Loading the picture proves that it can be decoded, not merely that it is listed. An
            // unreadable one still counts in the total.
            if (QImage(name).isNull()) {
                c.ok = false;
                c.text += "picture cannot be read: " + name.toStdString() + "\n";
            }
            ++inFolder;
        }
        // A folder that is absent gives the iterator nothing, so it is reported here like an empty
        // one.
        if (inFolder == 0) {
            c.ok = false;
            c.text += std::string("no pictures in ") + folder + "\n";
        }
        pictures += inFolder;
    }
    c.text += "pictures: " + std::to_string(pictures) + "\n";

    const std::filesystem::path data = defaultAssetsFolder();
    c.text += "data: " + data.string() + "\n";
    // With an error code is_regular_file returns false instead of throwing, so an unreachable path
    // is reported as missing.
    std::error_code ec;
    const std::filesystem::path parts[] = {std::filesystem::path(kGameTablesAssets) / kInjuriesText,
                                           std::filesystem::path(kNamesAssets) / kSurnamesText,
                                           std::filesystem::path(kTemplatesFolder) / kTemplatesText};
    for (const std::filesystem::path& part : parts) {
        if (!std::filesystem::is_regular_file(data / part, ec)) {
            c.ok = false;
            c.text += "missing: " + (data / part).string() + "\n";
        }
    }
    if (!std::filesystem::is_regular_file(shippedManualFolder() / kManualIndexPage, ec)) {
        c.ok = false;
        c.text += "missing: " + (shippedManualFolder() / kManualIndexPage).string() + "\n";
    }
    c.text += c.ok ? "ok\n" : "incomplete\n";
    return c;
}

}  // namespace quendara
