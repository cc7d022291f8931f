#pragma once

// A coach file of a roster list, `<list>/coach/<coach name>.qzp`: one record
// written whole.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace quendara {

struct CoachListEntry {
    std::string name;
    std::string team;
    double dob = 0;  // OLE date
    double skill = 0;
    double potential = 0;
    std::array<std::uint8_t, 12> reserved{};  // no meaning given to them

    bool operator==(const CoachListEntry&) const = default;
};

// 40 bytes plus the two texts.
inline constexpr std::size_t coachListEntryFixedBytes = 40;

std::vector<std::uint8_t> encodeCoachListEntry(const CoachListEntry& coach);
// fileName labels errors (RecordFileError). Bytes after the record are ignored.
CoachListEntry decodeCoachListEntry(std::span<const std::uint8_t> bytes, const std::string& fileName);

CoachListEntry readCoachFile(const std::filesystem::path& file);
void writeCoachFile(const std::filesystem::path& file, const CoachListEntry& coach);

}  // namespace quendara
