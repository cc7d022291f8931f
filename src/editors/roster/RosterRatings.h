#pragma once

// Roster lists' sentences to the roster table: rows by rowid, clubs and the redraft's and the salary balancer's reads.
// Each function takes the database it works on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterRow.h"
#include "data/records/StoredRatings.h"

namespace quendara::rosterratings {

// A row's club and name ("" when null).
struct ClubAndName {
    std::string club;
    std::string name;
};

// Every row's club and name, in table order.
std::vector<ClubAndName> clubsAndNamesInTableOrder(Database& db);

// A `Ratings` row and where it stands.
struct RatingsRowAt {
    std::int64_t rowid = 0;
    RatingsRow row;
};

// Every `Ratings` row, club by club (table order within a club). A value that
// is not of its column's kind throws DatabaseError naming the player.
std::vector<RatingsRowAt> rowsByClub(Database& db);

// Every `Ratings` row in table order.
std::vector<RatingsRowAt> rowsInTableOrder(Database& db);

// Every `Plim` row in table order.
std::vector<PlimRow> plimRowsInTableOrder(Database& db);

// Every `Ratings` row in table order, each value as stored.
std::vector<StoredRatings> storedRowsInTableOrder(Database& db);

// A row's rowid and name ("" when null).
struct NameAt {
    std::int64_t rowid = 0;
    std::string name;
};

// The names of every row of `table`, in table order.
std::vector<NameAt> namesInTableOrder(Database& db, std::string_view table);

// Which players of the club `clubBestFirst` reads.
struct ClubFilter {
    enum class Key { Any, Key, NotKey };
    std::string preferredPos;  // only this preferred position; empty: any
    Key key = Key::Any;
};

// A club's player as the redraft and the salary balancer list him. Texts
// read "" and numbers none when null; a number stored as text reads none.
struct ClubPlayer {
    std::int64_t rowid = 0;
    std::string name;
    std::string lineupType;
    std::string preferredPos;
    bool keyPos = false;
    std::string dob;  // as stored: ISO text
    std::optional<double> height;
    std::optional<double> weight;
    std::optional<double> overall;
    std::optional<double> salary;
};

// A club's players, highest overall first (table order among equals).
std::vector<ClubPlayer> clubBestFirst(Database& db, const std::string& club, const ClubFilter& filter = {});

// A club's players, highest salary first (table order among equals).
std::vector<ClubPlayer> clubBySalary(Database& db, const std::string& club);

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
