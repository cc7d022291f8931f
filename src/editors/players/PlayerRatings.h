#pragma once

// The player editors' sentences to the roster table: rows by name, renames and removals.
// Each function takes the database it works on.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/Database.h"
#include "data/records/RatingsTable.h"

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

// These columns of every `Ratings` row with its rowid, in table order.
RecordSet columnsWithRowid(Database& db, const std::vector<std::string>& columns);

// Every column of the row of `table` at `rowid` (none when it is gone).
RecordSet rowAt(Database& db, std::string_view table, std::int64_t rowid);

// A club's rows with their rowid, in table order or by name.
RecordSet clubRowsWithRowid(Database& db, const std::string& club, bool byName);

// The `Plim` rows of a club's players with their rowid, by player name.
RecordSet clubPlimRowsWithRowid(Database& db, const std::string& club);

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
