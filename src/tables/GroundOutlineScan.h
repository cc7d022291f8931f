#pragma once

// The outline of the oval, scanned from the ground picture and stored in
// data/grounds.dat: 204 16-bit integers, 408 bytes, little-endian, no
// header. Entries 0..61 hold the top edge of picture column x = 10 e, 62..123
// the bottom edge less the ball marker's height, 124..163 the left side and
// 164..203 the right side of picture row y = 10 r.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "data/records/GroundOutline.h"

namespace quendara {

inline constexpr int groundOutlineEntries = 204;
inline constexpr int groundEdgeColumns = 62;
inline constexpr int groundSideRows = 40;
inline constexpr int groundMarkerHeight = 16;
inline constexpr int groundPictureWidth = 610;
inline constexpr int groundPictureHeight = 391;

using GroundOutlineValues = std::array<std::int16_t, groundOutlineEntries>;

inline int topEdgeIndex(int column) { return column; }
inline int bottomEdgeIndex(int column) { return groundEdgeColumns + column; }
inline int leftSideIndex(int row) { return 2 * groundEdgeColumns + row; }
inline int rightSideIndex(int row) { return 2 * groundEdgeColumns + groundSideRows + row; }

// A picture the scan can read pixel by pixel.
class PixelSource {
public:
    // What a read outside the picture gives: equal to no real colour.
    static constexpr std::uint32_t outside = 0xFFFFFFFFu;

    virtual ~PixelSource() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Colour as 0x00RRGGBB, or outside.
    virtual std::uint32_t pixel(int x, int y) const = 0;
};

// Scans the picture: background is the colour of pixel (0, 120). probe, when
// given, is told every point the scan looks at (the form moves its marker).
GroundOutlineValues scanGroundOutline(const PixelSource& picture, const std::function<void(int x, int y)>& probe = {});

// The 408 bytes that loadGrounds reads.
std::vector<std::uint8_t> encodeGroundOutline(const GroundOutlineValues& values);

// Replaces the file's first 408 bytes, keeping any bytes after them.
void writeGroundOutlineFile(const std::filesystem::path& file, const GroundOutlineValues& values);
// Through the start-up reader: throws RecordFileError when the file is
// missing or shorter than the record.
GroundOutlineValues readGroundOutlineFile(const std::filesystem::path& file);

}  // namespace quendara
