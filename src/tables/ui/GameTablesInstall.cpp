/*
 * Adds the game table files that the data folder lacks, first those built from the assets folder,
 * then the ground outline scanned from the bundled picture, and returns the names of those
 * written.
 */
#include "tables/ui/GameTablesInstall.h"

#include <QImage>
#include <QString>

#include "data/FileNames.h"
#include "tables/GameTableAssets.h"
#include "tables/GameTableError.h"
#include "tables/GroundOutlineScan.h"
#include "tables/ui/QImagePixels.h"

namespace quendara {

QString groundPicturePath() { return QStringLiteral(":/ground/ground.png"); }

std::vector<std::string> installGameTables(const std::filesystem::path& dataFolder) {
    auto written = installGameTableFiles(dataFolder, defaultAssetsFolder());
    if (!resolveNoCase(dataFolder, kGroundsFile)) {
        const auto picture = groundPicturePath();
        const QImage image(picture);
        // QImage does not throw for a missing or undecodable picture; it becomes null, so this is
        // tested before the scan.
        if (image.isNull()) {
            throw GameTableError("The ground picture " + picture.toStdString() + " is missing or cannot be read.");
        }
        writeGroundOutlineFile(dataFolder / kGroundsFile, scanGroundOutline(QImagePixels(image)));
        written.emplace_back(kGroundsFile);
    }
    return written;
}

}  // namespace quendara
