#pragma once

// Roster lists' sentences to the roster table: rows by rowid, clubs and the redraft's and the salary balancer's reads.
// Each function takes the database it works on.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/Database.h"
#include "data/records/RatingsTable.h"

namespace quendara::rosterratings {

// Every row's club and name, in table order.
RecordSet clubsAndNamesInTableOrder(Database& db);

// Every row, club by club, open for change.
RecordSet openRowsByClub(Database& db);

// Every row of `table` with its rowid, in table order.
RecordSet rowsWithRowid(Database& db, std::string_view table);

// Which players of the club `clubBestFirst` reads.
struct ClubFilter {
    enum class Key { Any, Key, NotKey };
    std::string preferredPos;  // only this preferred position; empty: any
    Key key = Key::Any;
};

// Every column of a club's rows, highest overall first (table order among equals).
RecordSet clubBestFirst(Database& db, const std::string& club, const ClubFilter& filter = {});

// Every column of a club's rows, highest salary first (table order among equals).
RecordSet clubBySalary(Database& db, const std::string& club);

// The rowids of a club's players on a list (one of `list::`), by overall:
// lowest first, or highest first when `bestFirst`; table order among equals.
std::vector<std::int64_t> rowidsOnList(Database& db, const std::string& club, std::string_view kind, bool bestFirst);

// The clubs, each once, as the table yields them (a club with no name as "").
std::vector<std::string> clubsAsStored(Database& db);

// The named clubs, each once, by name.
std::vector<std::string> clubsByName(Database& db);

// Sets the columns of the row of `table` at `rowid`.
void updateRowAt(Database& db, std::string_view table, std::int64_t rowid, const ratings::ColumnValues& values);

// Sets the columns of every `Ratings` row.
void updateEveryRow(Database& db, const ratings::ColumnValues& values);

}  // namespace quendara::rosterratings
