#pragma once

// Development's sentences to the roster table: training groups, Plim points and the views of growth; names and rows the
// generators and editors read. Each function takes the database it works on.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterRow.h"
#include "data/records/StoredPlim.h"
#include "data/records/StoredRatings.h"
#include "development/PlayerDevelopment.h"

namespace quendara::developmentratings {

// A player's Plim points in the training store's order: bf, b, c, f, ff, r, k, nk.
struct PlimPoints {
    std::string name;  // a row with no name is passed over
    std::array<double, 8> points{};
};

// The first row with this name in table order, when there is one.
std::optional<RatingsRow> rowNamed(Database& db, const std::string& name);
std::optional<PlimRow> plimRowNamed(Database& db, const std::string& name);

// The same rows as stored, null or text where it stands so, with their
// rowids: the editors write a value the user left alone back exactly as it
// was, and templates keep what they leave to the factory.
std::optional<StoredRatings> storedRowNamed(Database& db, const std::string& name);
std::optional<StoredPlim> storedPlimRowNamed(Database& db, const std::string& name);

// Every player's name, in table order (rows with no name left out).
std::vector<std::string> playerNames(Database& db);

// The names of the players a club trains, by name.
std::vector<std::string> trainedNamesOfClub(Database& db, const std::string& club);

// Each row's player, his club ("" when none) and whether it trains him.
struct TrainingPlace {
    std::string name;
    std::string team;
    bool trained = false;
};
std::vector<TrainingPlace> clubsTrainingPlayers(Database& db);

// A training group's row: the player's Plim row with his positions, birth
// date and overall. A null reads as 0 or the empty text, a birth date that
// is no date as 0.
struct GroupMember {
    PlimRow plim;
    std::string pos1;
    std::string pos2;
    std::string pos3;
    bool keyPos = false;
    double dob = 0;  // OLE date
    int overall = 0;
};

// Every player the club trains, by name; or the club's player of one name.
std::vector<GroupMember> trainedGroupRows(Database& db, const std::string& club);
std::vector<GroupMember> groupRowOf(Database& db, const std::string& club, const std::string& name);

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

// The Plim points of a club's players not retired, by name, as stored.
std::vector<PlimPoints> plimOfClub(Database& db, const std::string& club);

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

// What a week's development reads of a row: where it is, its club as
// stored, and the name, ratings, leadership, potential and improvement codes
// it develops (the rest of `row` left at its defaults). Ratings are read as
// stored, fractions kept. A row with a value that is no number says why in
// `unreadable`, so that the week passes over that player alone.
struct DevelopedRow {
    std::int64_t rowid = 0;
    std::string team;
    DevelopmentRow row;
    std::string unreadable;  // empty when the row was read whole
};

// One row by rowid, when there is one (an unreadable one throws); or a
// club's rows in table order.
std::optional<DevelopedRow> developedRowAt(Database& db, std::int64_t rowid);
std::vector<DevelopedRow> developedRowsOfClub(Database& db, const std::string& club);

// "UPDATE Ratings SET <column> = ?, ... WHERE rowid = ?".
std::string updateRowSql(const std::vector<std::string>& columns);

}  // namespace quendara::developmentratings
