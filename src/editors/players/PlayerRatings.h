#pragma once

// The player editors' sentences to the roster table: rows by name, renames and removals.
// Each function takes the database it works on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/StoredRatings.h"

namespace quendara::playerratings {

// The clubs in the order their first player stands in the table.
std::vector<std::string> clubsInTableOrder(Database& db);

// The names of a club's players, by name.
std::vector<std::string> namesOfClub(Database& db, const std::string& club);

// Removes a club's players and their Plim rows.
void removeClub(Database& db, const std::string& club);

// Whether a `Ratings` or a `Plim` row has this name.
bool nameTaken(Database& db, const std::string& name);

// Whether a `Plim` row has this name.
bool hasPlimRow(Database& db, const std::string& name);

// The `Ratings` row at `rowid`, each value as stored (none when it is gone).
std::optional<StoredRatings> ratingsAt(Database& db, std::int64_t rowid);

// The name of the row of `table` at `rowid`: none when the row is gone or
// its name is null.
std::optional<std::string> nameAt(Database& db, std::string_view table, std::int64_t rowid);

// Rows of a table as the grid editor shows them: the table's own columns in
// its order, each value as stored, with the rowid of each row beside.
struct TableRows {
    std::vector<std::string> columns;
    std::vector<std::int64_t> rowids;
    std::vector<std::vector<SqlValue>> rows;
};

// A club's `Ratings` rows, in table order or by name.
TableRows clubRows(Database& db, const std::string& club, bool byName);

// The `Plim` rows of a club's players, by player name.
TableRows clubPlimRows(Database& db, const std::string& club);

// Every column of the row of `table` at `rowid`, as stored (none when it is gone).
std::optional<std::vector<SqlValue>> rowValuesAt(Database& db, std::string_view table, std::int64_t rowid);

// Adds a row to `table` with these columns and values.
void insertRow(Database& db, std::string_view table, const std::vector<std::string>& columns, const SqlParams& values);

// Sets the columns of the rows of `table` with this name; returns how many rows changed.
int updateRowsNamed(Database& db, std::string_view table, const std::string& name, const ratings::ColumnValues& values);

// A statement that sets the columns of the `Ratings` row at a rowid, each
// only where its bound value is not null; binds the columns' values, then the rowid.
SqlStatement prepareUpdateAtKeepingNulls(Database& db, const std::vector<std::string>& columns);

// Renames a player's `Ratings` and `Plim` rows.
void renamePlayer(Database& db, const std::string& oldName, const std::string& newName);

// Moves a club's players to another club name.
void renameClub(Database& db, const std::string& oldName, const std::string& newName);

// Removes a player's `Plim` rows, then his `Ratings` rows.
void removePlayer(Database& db, const std::string& name);

}  // namespace quendara::playerratings
