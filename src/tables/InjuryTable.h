#pragma once

// The injury kinds of data/injuries.dat. A kind is known by its position
// (1..n), which careers store with every injury.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendara {

struct InjuryKind {
    float chance = 0;          // 1..100 scale; accepted when a d100 is at or below it
    bool sided = false;        // "left " or "right " goes in front of the name
    std::string name;          // Windows-1252
    std::int16_t levels = 0;   // severity steps each side of the average
    std::int16_t avgDays = 0;  // average days out

    bool operator==(const InjuryKind&) const = default;
};

struct InjuryTable {
    std::vector<InjuryKind> kinds;  // kinds[p - 1] is kind p

    bool operator==(const InjuryTable&) const = default;
};

// The file holds five parallel lists with a blank element 0.
std::vector<std::uint8_t> encodeInjuryTable(const InjuryTable& table);

// nullopt when the bytes hold no table (empty file, lists never sized).
// Bytes after the last list are ignored. Damage throws RecordFileError.
std::optional<InjuryTable> decodeInjuryTable(std::span<const std::uint8_t> bytes, const std::string& fileName);

// A missing file holds no table; nothing is created.
std::optional<InjuryTable> readInjuryFile(const std::filesystem::path& file);
void writeInjuryFile(const std::filesystem::path& file, const InjuryTable& table);

// A kind the draw accepts at some point: chance of 1 or more.
bool injuryKindDrawable(const InjuryKind& kind);

// Why the table cannot serve the match's draw, or nullopt when it can.
std::optional<std::string> validateInjuryTable(const InjuryTable& table);

// What the match, training and the week start load: data/injuries.dat of
// the data folder, checked. Throws GameTableError when it is missing, holds
// no table or fails the check, RecordFileError when it is damaged.
InjuryTable loadInjuryTable(const std::filesystem::path& dataFolder);

}  // namespace quendara
