#pragma once

// A roster row: one `Ratings` row and its `Plim` row as plain values, the
// one mapping between them and a player record (both ways), and the one
// writer of new rows. Each way a row's overall is derived is a named
// formula below, as the places that add players differ in it.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "data/db/Database.h"
#include "data/records/PlayerRecord.h"

namespace quendara {

// One `Ratings` row as a roster list keeps it (stored scale). A null
// column reads as 0, the empty text or the empty date.
struct RatingsRow {
    std::string team;
    std::string name;
    std::int16_t height = 0;
    std::int16_t weight = 0;
    double dob = 0;  // OLE date; 0 when not given
    std::string lineupType;
    std::string preferredPos;
    std::string secondaryPos;
    std::string thirdPos;
    std::int16_t keyPos = 0;  // -1 yes, 0 no
    std::int16_t crumbs = 0;
    std::int16_t longKick = 0;
    std::int16_t shortKick = 0;
    std::int16_t markContest = 0;
    std::int16_t markUncontest = 0;
    std::int16_t hBall = 0;
    std::int16_t tack = 0;
    std::int16_t strength = 0;
    std::int16_t speed = 0;
    std::int16_t agility = 0;
    std::int16_t health = 0;
    std::int16_t ho = 0;
    std::int16_t goalAccGrnd = 0;
    std::int16_t goalAccMark = 0;
    std::int16_t freeKickTend = 0;
    std::int16_t discipline = 0;
    std::int16_t clearance = 0;
    std::int16_t defGrnd = 0;
    std::int16_t defAir = 0;
    std::int16_t defOne = 0;
    float kickMax = 0;
    float goalSense = 0;
    std::int16_t injTend = 0;
    float repTend = 0;
    float shortKickPer = 0;
    float longKickPer = 0;
    float hballPer = 0;
    float runPer = 0;
    double healthLimit = 0;
    std::int16_t leadership = 0;
    double potential = 0;
    std::int16_t playerType = 0;
    std::int16_t contract = 0;
    double salary = 0;
    std::int16_t pendingContract = 0;
    double pendingSalary = 0;
    std::int16_t debut = 0;
    std::string state;
    std::string town;
    std::int16_t pno = 0;
    // Improvement codes 0..10; a tester's rookie keeps his drawn values
    // (hundredths) here instead.
    double imprR = 0;
    double imprBF = 0;
    double imprB = 0;
    double imprC = 0;
    double imprF = 0;
    double imprFF = 0;
    double imprK = 0;
    double imprNK = 0;
    std::int16_t overall = 0;

    bool operator==(const RatingsRow&) const = default;
};

// One `Plim` row: development points per zone.
struct PlimRow {
    std::string name;
    float b = 0;
    float bf = 0;
    float c = 0;
    float f = 0;
    float ff = 0;
    float r = 0;
    float k = 0;
    float nk = 0;

    bool operator==(const PlimRow&) const = default;
};

// Each field by name, for test failures that show what went where.
void PrintTo(const RatingsRow& row, std::ostream* os);
void PrintTo(const PlimRow& row, std::ostream* os);

struct NameParts {
    std::string firstName;
    std::string surname;
};

// First name before the first space, surname the rest (further spaces
// kept): "Jack Van Dyke" is "Jack" and "Van Dyke". A name without a space
// is all first name with an empty surname.
NameParts splitPlayerName(const std::string& name);

// Overall formulas (stored scale, 10..99).
// The row's 21 ratings and leadership, rounded half to even, through
// getOverall: a roster list's rows and a new career's.
std::int16_t importOverall(const RatingsRow& row);
// The row's 21 ratings without leadership, as a whole number, for the
// ladder of whoever made the row: a rookie crop's rows.
std::int16_t ratingSumWithoutLeadership(const RatingsRow& row);
// The record's own overall taken back to the stored scale: a drafted newcomer.
std::int16_t recordOverall(const PlayerRecord& player);

// The club-file record of one row; `plim` absent gives 100 development
// points in every zone. The row's overall is used as it stands.
PlayerRecord playerFromRatingsRow(const RatingsRow& row, const std::optional<PlimRow>& plim);

// A player record's rows: ratings on the stored scale, improvement
// tendencies coded, the type from his forward-fifty areas, the overall by
// importOverall. `listedName` is the name as a club's name list gives it.
RatingsRow ratingsRowFromPlayer(const PlayerRecord& player, const std::string& listedName);
RatingsRow ratingsRowFromPlayer(const PlayerRecord& player);
PlimRow plimRowFromPlayer(const PlayerRecord& player);

// A number column of the current row of a set over `Ratings` (or a table
// like it): null reads as 0; anything else that is no number throws
// DatabaseError naming the player and the column.
double ratingsNumber(const RecordSet& rs, std::string_view column);

// The current row of a set over `Ratings`. A value that cannot be read as
// its column's kind (text in a rating, a date that is no date) throws
// DatabaseError naming the player and the column.
RatingsRow readRatingsRow(const RecordSet& rs);
PlimRow readPlimRow(const RecordSet& rs);

// Adds `Ratings` and `Plim` rows through statements prepared once.
class RosterRowInserter {
public:
    explicit RosterRowInserter(Database& db);
    void addRatings(const RatingsRow& row);
    void addPlim(const PlimRow& row);

private:
    SqlStatement ratings_;
    SqlStatement plim_;
};

}  // namespace quendara
