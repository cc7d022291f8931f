#pragma once

// The outline of the playing oval (`grounds.dat`, read once at start-up)
// and a few small shared routines.

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendara {

// 204 integers; entries e and e + 62 are the two edges of the oval for
// picture column e.
struct GroundOutline {
    std::array<std::int16_t, 204> edges{};

    bool operator==(const GroundOutline&) const = default;
};

inline constexpr std::size_t groundOutlineBytes = 408;

// The first 408 bytes as 204 little-endian integers; later bytes are
// ignored. A shorter input is a damaged file: RecordFileError naming it.
GroundOutline decodeGroundOutline(std::span<const std::uint8_t> bytes, const std::string& fileName);

// What makes the outline implausible (an edge outside the 610 x 391 picture,
// sides out of order, the middle of the oval missing), or nullopt.
std::optional<std::string> checkGroundOutline(const GroundOutline& outline);

// Reads <data folder>/grounds.dat. Throws RecordFileError when it is
// missing, damaged or implausible.
GroundOutline loadGrounds(const std::filesystem::path& dataFolder);

// -1 when the list has been sized, 0 when it never was.
template <class T>
std::int16_t isArrayDimmed(const std::vector<T>& list) {
    return list.empty() ? 0 : -1;
}
template <class T>
std::int16_t isArrayDimmed(const std::optional<std::vector<T>>& list) {
    return list ? -1 : 0;
}

// A control's place on its form.
struct ControlBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ControlPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// -1 when the point lies inside the control, edges included, else 0.
std::int16_t isPointInControl(const ControlBounds& control, ControlPoint point);
// The control's centre, each coordinate rounded halves to even.
ControlPoint getControlCentre(const ControlBounds& control);

std::int32_t maxLong(std::int32_t a, std::int32_t b);
// The part before the first NUL, or the whole text when it has none.
std::string stripNull(const std::string& text);

}  // namespace quendara
