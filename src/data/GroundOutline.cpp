/*
 * Reads the edges of a grounds outline as 16-bit numbers, and holds small helpers for control
 * rectangles, numbers and text. loadGrounds reads the whole file and passes its path along with
 * the bytes, so that a failure in decodeGroundOutline can name the file.
 */
#include "data/GroundOutline.h"

#include <cstring>

#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/RecordIO.h"

namespace quendara {

GroundOutline decodeGroundOutline(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    // A longer file is accepted, and what follows the last edge stays unread.
    if (bytes.size() < groundOutlineBytes) {
        r.fail("outline of " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(groundOutlineBytes));
    }
    GroundOutline outline;
    for (auto& e : outline.edges) e = r.i16();
    return outline;
}

GroundOutline loadGrounds(const std::filesystem::path& dataFolder) {
    const auto path = pathNoCase(dataFolder, kGroundsFile);
    return decodeGroundOutline(readFileBytes(path), path.string());
}

std::int16_t isPointInControl(const ControlBounds& c, ControlPoint p) {
    // All four borders count as inside: with left 10 and width 5, x from 10 to 15 is in and 16 is
    // out.
    const bool inside =
        c.left <= p.x && p.x <= c.left + c.width && c.top <= p.y && p.y <= c.top + c.height;
    return inside ? -1 : 0;
}

ControlPoint getControlCentre(const ControlBounds& c) {
    // Dividing by 2.0 keeps the half for cint to round: left 10 and width 5 hand it 12.5.
    return {static_cast<std::int16_t>(cint(c.left + c.width / 2.0)),
            static_cast<std::int16_t>(cint(c.top + c.height / 2.0))};
}

std::int32_t maxLong(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

std::string stripNull(const std::string& text) {
    const auto nul = text.find('\0');
    return nul == std::string::npos ? text : text.substr(0, nul);
}

}  // namespace quendara
