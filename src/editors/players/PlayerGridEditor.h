#pragma once

// The grid player editor's data: one club's Ratings rows or Plim rows as a
// table, and the commit of one edited row.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/db/SqlValue.h"

namespace quendara {

enum class GridTable { Ratings, Plim };

struct GridRows {
    std::vector<std::string> columns;
    std::vector<std::int64_t> rowids;
    std::vector<std::vector<SqlValue>> rows;
};

class PlayerGridEditor {
public:
    // `slotFolder` is lists/<list>/.
    explicit PlayerGridEditor(std::filesystem::path slotFolder);

    std::vector<std::string> clubs() const;
    // The club's rows: by name, or in table order when `byName` is false
    // (a Plim row shows only for a player of the club, always by name).
    GridRows load(GridTable table, const std::string& club, bool byName) const;

    // Writes one row's edited cells (column -> typed text) in one
    // transaction and returns the row as stored. A value of the wrong type
    // or a refused name throws RosterEditError and writes nothing. A new
    // Name renames the player in both tables.
    std::vector<SqlValue> commitRow(GridTable table, std::int64_t rowid,
                                    const std::vector<std::pair<std::string, std::string>>& edits);

private:
    std::filesystem::path db_;
};

// Converts a typed cell to the column's kind; RosterEditError naming the
// column when it does not fit.
SqlValue gridValue(GridTable table, const std::string& column, const std::string& text);

}  // namespace quendara
