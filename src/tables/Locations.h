#pragma once

// The state and town tables of data/states.dat and data/towns.dat, from
// which new players' home towns are drawn. A town names its state by the
// state's position (1..n) in the state table, as decimal text.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendara {

struct StateEntry {
    std::string name;  // "VIC", ..., "Ireland"
    std::int16_t chance = 0;

    bool operator==(const StateEntry&) const = default;
};

struct TownEntry {
    std::string name;
    std::int16_t chance = 0;
    std::string stateNumber;  // "6"; "0" when no state was chosen

    bool operator==(const TownEntry&) const = default;
};

struct StateTable {
    std::vector<StateEntry> states;  // states[p - 1] is state p
    bool operator==(const StateTable&) const = default;
};

struct TownTable {
    std::vector<TownEntry> towns;  // towns[p - 1] is town p
    bool operator==(const TownTable&) const = default;
};

std::vector<std::uint8_t> encodeStateTable(const StateTable& table);
std::vector<std::uint8_t> encodeTownTable(const TownTable& table);
// nullopt when the bytes hold no table; damage throws RecordFileError.
std::optional<StateTable> decodeStateTable(std::span<const std::uint8_t> bytes, const std::string& fileName);
std::optional<TownTable> decodeTownTable(std::span<const std::uint8_t> bytes, const std::string& fileName);

// A missing file holds no table; nothing is created.
std::optional<StateTable> readStateFile(const std::filesystem::path& file);
std::optional<TownTable> readTownFile(const std::filesystem::path& file);
void writeStateFile(const std::filesystem::path& file, const StateTable& table);
void writeTownFile(const std::filesystem::path& file, const TownTable& table);

// A town's state number read as a number; nullopt when it is not whole
// decimal text.
std::optional<int> townStateNumber(const TownEntry& town);

// Why the tables cannot serve the home-town draw, or nullopt: at least one
// state with a chance of 1 or more, every such state with a town of chance
// 1 or more, and every town's state number a number.
std::optional<std::string> validateLocations(const StateTable& states, const TownTable& towns);

// Removes state p (1..n) with its towns; towns of later states follow their
// state to its new position.
void removeStateAndTowns(StateTable& states, TownTable& towns, int position);

}  // namespace quendara
