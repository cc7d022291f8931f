/*
 * Loads the oval's outline in three steps: read the bytes, decode them into integers, then test
 * that they form a plausible oval. Decoding rejects only a short input; the geometry check returns
 * a message instead of throwing, and the loader turns that into an error naming the file. The
 * remaining functions are small independent helpers for control geometry, a maximum and text cut
 * at a NUL.
 */
#include "data/records/GroundOutline.h"

#include <cstring>

#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/files/RecordIO.h"

namespace quendara {

GroundOutline decodeGroundOutline(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    if (bytes.size() < groundOutlineBytes) {
        r.fail("outline of " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(groundOutlineBytes));
    }
    GroundOutline outline;
    for (auto& e : outline.edges) e = r.i16();
    return outline;
}

std::optional<std::string> checkGroundOutline(const GroundOutline& outline) {
    // Layout: 62 top edges, 62 bottom edges (less the 16-pixel marker) by
    // picture column, then 40 left and 40 right sides by picture row; 0 is
    // "not scanned". The picture is 610 x 391.
    constexpr int columns = 62;
    constexpr int rows = 40;
    constexpr int width = 610;
    constexpr int height = 391;
    constexpr int marker = 16;
    const auto& e = outline.edges;
    for (int c = 0; c < columns; ++c) {
        const int top = e[static_cast<std::size_t>(c)];
        const int bottom = e[static_cast<std::size_t>(columns + c)];
        // A bottom edge is stored 16 pixels short, so the largest one accepted is 375, as 375 + 16
        // = 391.
        if (top < 0 || top > height || bottom < 0 || bottom + marker > height) {
            return "the edge of column " + std::to_string(c) + " lies outside the picture";
        }
        // An unscanned edge has no place to compare, so zeros are left out. Bottom 80 stands for
        // 96, so top 100 fails; bottom 90 stands for 106 and passes.
        if (top != 0 && bottom != 0 && top > bottom + marker) {
            return "the top edge of column " + std::to_string(c) + " is below its bottom edge";
        }
    }
    for (int r = 0; r < rows; ++r) {
        const int left = e[static_cast<std::size_t>(2 * columns + r)];
        const int right = e[static_cast<std::size_t>(2 * columns + rows + r)];
        if (left < 0 || left > width || right < 0 || right > width) {
            return "the side of row " + std::to_string(r) + " lies outside the picture";
        }
        // Unlike the columns, equal sides fail: a scanned row must have some width.
        if (left != 0 && right != 0 && left >= right) {
            return "the left side of row " + std::to_string(r) + " is not left of its right side";
        }
    }
    // The middle of the oval is always scanned.
    constexpr int midColumn = 30;
    constexpr int midRow = 19;
    // These are entries 30, 92, 143 and 183; a 0 in them passes both loops above.
    if (e[midColumn] == 0 || e[columns + midColumn] == 0 || e[2 * columns + midRow] == 0 ||
        e[2 * columns + rows + midRow] == 0) {
        return "the middle of the oval is missing";
    }
    return std::nullopt;
}

GroundOutline loadGrounds(const std::filesystem::path& dataFolder) {
    const auto path = pathNoCase(dataFolder, kGroundsFile);
    GroundOutline outline = decodeGroundOutline(readFileBytes(path), path.string());
    if (const auto problem = checkGroundOutline(outline)) {
        throw RecordFileError(path.string(), "not a ground outline: " + *problem);
    }
    return outline;
}

std::int16_t isPointInControl(const ControlBounds& c, ControlPoint p) {
    // Left 10 and width 20 accept x from 10 to 30, both included.
    const bool inside = c.left <= p.x && p.x <= c.left + c.width && c.top <= p.y && p.y <= c.top + c.height;
    return inside ? -1 : 0;
}

ControlPoint getControlCentre(const ControlBounds& c) {
    // Dividing by 2.0 keeps the half for cint to round: left 10 and width 5 give 12.5, which
    // becomes 12.
    return {static_cast<std::int16_t>(cint(c.left + c.width / 2.0)),
            static_cast<std::int16_t>(cint(c.top + c.height / 2.0))};
}

std::int32_t maxLong(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

std::string stripNull(const std::string& text) {
    const auto nul = text.find('\0');
    return nul == std::string::npos ? text : text.substr(0, nul);
}

}  // namespace quendara
