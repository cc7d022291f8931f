#pragma once

// Development's sentences to the roster table: training groups, Plim points and the views of growth; names and rows the
// generators and editors read. Each function takes the database it works on.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/records/RatingsTable.h"

namespace quendara::developmentratings {

// What the rows of a training group carry beside Plim's columns.
namespace group {
inline constexpr std::string_view kPos1 = "Pos1";
inline constexpr std::string_view kPos2 = "Pos2";
inline constexpr std::string_view kPos3 = "Pos3";
inline constexpr std::string_view kKeyPos = "KP";
inline constexpr std::string_view kDob = "DOB";
inline constexpr std::string_view kOverall = "Ov";
}  // namespace group

// The column of clubsTrainingPlayers that says whether his club trains him.
inline constexpr std::string_view kTrainedColumn = "trained";

// A player's Plim points in the training store's order: bf, b, c, f, ff, r, k, nk.
struct PlimPoints {
    std::string name;  // a row with no name is passed over
    std::array<double, 8> points{};
};

// Every column of the rows with this name, in table order.
RecordSet rowsNamed(Database& db, const std::string& name);

// Every column of the `Plim` rows with this name, in table order.
RecordSet plimRowsNamed(Database& db, const std::string& name);

// Every player's name, in table order (rows with no name left out).
std::vector<std::string> playerNames(Database& db);

// The names of the players a club trains, by name.
std::vector<std::string> trainedNamesOfClub(Database& db, const std::string& club);
RecordSet clubsTrainingPlayers(Database& db);

// A training group's rows: Plim's columns with the player's positions,
// birth date and overall (`group::`). Every player the club trains, by name;
// or the club's player of one name.
RecordSet trainedGroupRows(Database& db, const std::string& club);
RecordSet groupRowOf(Database& db, const std::string& club, const std::string& name);

// The text a club record keeps for a group of named players (names with
// doubled apostrophes; a new club's group "ALL" is allTrainingGroupQuery).
// It is never run; the names are read back out of it.
std::string trainingGroupText(const std::string& club, const std::vector<std::string>& players);

// The players a stored group text names, in its order; nothing for a text
// that names none.
std::vector<std::string> namesInTrainingGroupText(const std::string& text);

// Writes each player's points to the main database's Plim, adding a row for
// a player without one and leaving an unchanged row alone. Returns the points
// each row held before, in the same order (0 for none).
std::vector<std::array<float, 8>> storePlimPoints(Database& db, const std::vector<PlimPoints>& players);

// A club's players not retired with a Plim row, by name: Name and the
// eight zones (plim::).
RecordSet plimOfClub(Database& db, const std::string& club);

// A rating at the season's start, now, and its change (now - start, as
// SQLite subtracts: null when either is).
struct RatingSinceStart {
    SqlValue start;
    SqlValue now;
    SqlValue change;
};

// A player with each rating asked for, in the order asked.
struct PlayerSinceStart {
    std::string name;
    std::vector<RatingSinceStart> ratings;
};

// A club's players not retired with a Ratings_Start row, by name, with
// `columns` (names both tables hold) now and at the season's start.
std::vector<PlayerSinceStart> againstSeasonStart(Database& db, const std::vector<std::string>& columns,
                                                 const std::string& club);

// These columns (each a column name) of one row by rowid, or of a club's
// rows in table order.
RecordSet columnsOfRow(Database& db, const std::vector<std::string>& columns, std::int64_t rowid);
RecordSet columnsOfClubInTableOrder(Database& db, const std::vector<std::string>& columns, const std::string& club);

// "UPDATE Ratings SET <column> = ?, ... WHERE rowid = ?".
std::string updateRowSql(const std::vector<std::string>& columns);

}  // namespace quendara::developmentratings
