#pragma once

// The road between a roster list's database rows (`Ratings`, `Plim`) and
// the player records of its club files, both ways.

#include <cstdint>
#include <optional>
#include <string>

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
    std::int16_t imprR = 0;
    std::int16_t imprBF = 0;
    std::int16_t imprB = 0;
    std::int16_t imprC = 0;
    std::int16_t imprF = 0;
    std::int16_t imprFF = 0;
    std::int16_t imprK = 0;
    std::int16_t imprNK = 0;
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

struct NameParts {
    std::string firstName;
    std::string surname;
};

// First name before the first space, surname the rest (further spaces
// kept): "Jack Van Dyke" is "Jack" and "Van Dyke". A name without a space
// is all first name with an empty surname.
NameParts splitPlayerName(const std::string& name);

// The overall (10..99) from the row's 21 ratings and leadership.
std::int16_t importOverall(const RatingsRow& row);

// The club-file record of one row; `plim` absent gives 100 development
// points in every zone. The row's overall is used as it stands.
PlayerRecord playerFromRatingsRow(const RatingsRow& row, const std::optional<PlimRow>& plim);

// The rows an export writes for one player file; `listedName` is the name
// as the club's name list gives it.
RatingsRow ratingsRowFromPlayer(const PlayerRecord& player, const std::string& listedName);
PlimRow plimRowFromPlayer(const PlayerRecord& player);

}  // namespace quendara
