#pragma once

// Player-factory scripts, lists/templates/<name>.qzs: up to 51 rows, each
// naming a model (a player of a roster list or a template) and the details
// of one new player; "-1" (or -1) leaves a detail to the factory.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "data/FileNames.h"

namespace quendara {

struct ScriptRow {
    std::string sourceSlot;         // empty: the row is unused; "TEMPLATE" for a template model
    std::int16_t templateFlag = 0;  // -1: the model is the template named by sourceTeam
    std::string sourceTeam;
    std::string sourcePlayer;
    std::int16_t variation = 0;
    std::string newName;
    std::string newTeam;
    std::string lineupType;
    std::int16_t guernsey = 0;  // 0: unset
    double dob = 0;             // OLE date; 0: unset
    std::int16_t height = 0;
    std::int16_t weight = 0;
    std::string state;
    std::string town;
    std::int16_t debutYear = 0;
    std::int16_t games = 0;
    std::array<std::int16_t, 7> sectionSliders{};  // overall, kicking, athleticism, skill, mark, defence, misc
    std::int16_t potential = 0;
    std::string preferredPos;  // "FF", "F", "C", "B", "BF", "R" or "-1"
    std::string secondaryPos;
    std::string thirdPos;
    std::int16_t keyPos = 0;  // -1 key position player

    bool used() const { return !sourceSlot.empty(); }
    bool operator==(const ScriptRow&) const = default;
};

inline constexpr std::size_t kScriptRows = 51;
inline constexpr std::string_view kTemplateSource = "TEMPLATE";

using Script = std::array<ScriptRow, kScriptRows>;

std::vector<std::uint8_t> encodeScriptRows(std::span<const ScriptRow> rows);

// Rows 0 to 50 from the start of the bytes. Rows past the end of the bytes
// are empty; bytes after the 51st row are ignored. A row cut inside a value
// throws RecordFileError naming the file.
Script decodeScript(std::span<const std::uint8_t> bytes, const std::string& fileName);

// Reads a script file; a missing file is an error.
Script readScript(const std::filesystem::path& file);

// Writes exactly the rows given as the whole file (a shorter script leaves
// nothing of a longer one behind).
void writeScript(const std::filesystem::path& file, std::span<const ScriptRow> rows);

}  // namespace quendara
