/*
 * Finds the edge of the oval in a picture by comparing pixels with one background colour, and
 * stores the result as a flat list of 16-bit values. Side rows are walked outwards until the
 * background begins; columns are walked inwards from top and bottom until it ends. The index
 * helpers place each find in its own stretch of the array, which encodeGroundOutline writes in
 * that order.
 */
#include "tables/GroundOutlineScan.h"

#include <algorithm>

#include "data/files/RecordIO.h"

namespace quendara {

GroundOutlineValues scanGroundOutline(const PixelSource& picture, const std::function<void(int, int)>& probe) {
    // Zeroed first: rows and columns the loops leave out, and lines where no edge turns up, keep
    // 0.
    GroundOutlineValues v{};
    const auto touch = [&](int x, int y) {
        if (probe) probe(x, y);
    };
    const int w = picture.width();
    const int h = picture.height();
    const std::uint32_t background = picture.pixel(0, 120);

    // Sides of rows 4..32: from x = 200 leftwards and from x = 400 rightwards
    // to the first background pixel.
    for (int r = 4; r <= 32; ++r) {
        const int y = 10 * r;
        for (int k = 0; k <= 200; ++k) {
            const int x = 200 - k;
            touch(x, y);
            if (picture.pixel(x, y) == background) {
                // Row 4 is y = 40; background first met at x = 52 puts 52 in entry 128.
                v[static_cast<std::size_t>(leftSideIndex(r))] = static_cast<std::int16_t>(x);
                break;
            }
        }
    }
    for (int r = 4; r <= 32; ++r) {
        const int y = 10 * r;
        for (int x = 400; x <= w; ++x) {
            touch(x, y);
            if (picture.pixel(x, y) == background) {
                v[static_cast<std::size_t>(rightSideIndex(r))] = static_cast<std::int16_t>(x);
                break;
            }
        }
    }

    // Columns 4 .. (w - 40) / 10, the last column limited to what the file holds.
    const double lastColumn = (w - 40) / 10.0;
    const double half = h / 2.0;
    // At a width of 610 lastColumn is 57, so columns 4 to 57 are scanned; groundEdgeColumns keeps
    // a wider picture from running into the next stretch.
    for (int e = 4; e <= lastColumn && e < groundEdgeColumns; ++e) {
        const int x = 10 * e;
        for (int y = 0; y <= half; ++y) {
            if (picture.pixel(x, y) != background) {
                touch(x, y);
                v[static_cast<std::size_t>(topEdgeIndex(e))] = static_cast<std::int16_t>(y);
                break;
            }
        }
    }
    for (int e = 4; e <= lastColumn && e < groundEdgeColumns; ++e) {
        const int x = 10 * e;
        for (int k = 0; k <= half; ++k) {
            const int y = h - k - 1;
            if (picture.pixel(x, y) != background) {
                touch(x, y - groundMarkerHeight);
                // With a height of 391, k = 0 is y = 390; an edge found at y = 380 is stored as
                // 364.
                v[static_cast<std::size_t>(bottomEdgeIndex(e))] = static_cast<std::int16_t>(y - groundMarkerHeight);
                break;
            }
        }
    }
    return v;
}

std::vector<std::uint8_t> encodeGroundOutline(const GroundOutlineValues& values) {
    RecordWriter w;
    for (auto x : values) w.i16(x);
    return w.take();
}

void writeGroundOutlineFile(const std::filesystem::path& file, const GroundOutlineValues& values) {
    std::vector<std::uint8_t> bytes = encodeGroundOutline(values);
    if (std::filesystem::exists(file)) {
        const auto old = readFileBytes(file);
        if (old.size() > bytes.size()) {
            // Reached only when the old file is longer, so the start of the kept tail lies inside
            // it.
            bytes.insert(bytes.end(), old.begin() + static_cast<std::ptrdiff_t>(groundOutlineBytes), old.end());
        }
    }
    writeFileAtomic(file, bytes);
}

GroundOutlineValues readGroundOutlineFile(const std::filesystem::path& file) {
    return decodeGroundOutline(readFileBytes(file), file.string()).edges;
}

}  // namespace quendara
