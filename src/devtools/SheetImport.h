#pragma once

// A season's club lists from a spreadsheet saved as CSV, added to a roster
// list's Ratings unrated. Columns (headers in any case): No, Name, team,
// position, origin, Date of Birth, height, weight, Games. A row with a
// position is a player; a row without one adds a position to the player
// above it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameError.h"

namespace quendara {

class Database;
class Random;

namespace sheetimport {

class SheetError : public GameError {
public:
    using GameError::GameError;
};

// Sheets larger than this are refused unread.
inline constexpr std::size_t kMaxSheetBytes = 8 * 1024 * 1024;

// Records of the CSV text: fields split at commas, quoted fields may hold
// commas, doubled quotes and line breaks. Throws SheetError naming the line
// of a quote left open.
struct CsvRecord {
    int line = 0;  // where the record starts, from 1
    std::vector<std::string> fields;
};
std::vector<CsvRecord> parseCsv(std::string_view text, std::string_view fileName);

struct SheetName {
    std::string name;        // given names, a space, surname
    std::string lineupType;  // "n", or "v"/"r" from a marker
};
// "Surname, Given [V|R...]"; nothing without a comma.
std::optional<SheetName> convertName(std::string_view text);

struct SheetPosition {
    std::string zone;  // "-1" for a text not known
    std::string secondary;
};
SheetPosition convertPos(std::string_view text, Random& random);

struct SheetResult {
    int added = 0;
    int skipped = 0;  // already in the list
};

// Reads the CSV (UTF-8, a byte-order mark allowed) and adds every player
// not yet in the list in one transaction. Throws SheetError naming the file
// and line of the first row that cannot be read; nothing is added then.
SheetResult importSheet(Database& list, const std::filesystem::path& csv, Random& random);

}  // namespace sheetimport
}  // namespace quendara
