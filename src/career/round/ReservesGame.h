#pragma once

// The reserves game: the players of a club who are fit but played no senior
// match in the round. Each player's game is one draw on his overall, giving
// a verdict, a step of season form and development (Plim) points.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "career/week/WeekCommit.h"
#include "data/records/TeamList.h"

namespace quendara {

class Database;
class Random;

inline constexpr int kReservesSlots = 22;
inline constexpr const char* kFreeSlot = "N/A";
inline constexpr const char* kNotListed = "non listed";
inline constexpr const char* kDidNotPlay = "DNP";

// Season form never goes above the reserves' cap, nor below the bound a
// senior match keeps.
inline constexpr float kReservesFormCap = 4;
inline constexpr float kSeasonFormFloor = -8;

// The performance step of a reserves game (2, 1, 0.5, 0, -0.5, -1, -1.5 or
// -2) from one draw of 1..100 on the player's overall (0..10).
double getReservesForm(float overall, Random& random);
// "Excellent" ... "Showed nothing at all"; "DNP" for a value below -2.
std::string reservesVerdict(double step);
// Adds a step to the season form within its bounds.
float reservesForm(float seasonForm, double step);

// One player of a club's reserves, as the round hands him to the screen.
struct ReservesEntry {
    std::string name;
    std::string verdict;  // his newest verdict
    float overall = 0;
};
using ReservesSquad = std::vector<ReservesEntry>;

// Places the squad into the 22 slots by their positions, lowest overall
// first: each slot holds a name or "non listed". Players left over when all
// slots are taken stay off.
std::array<std::string, kReservesSlots> choosePositions(ReservesSquad squad, const TeamListFile& roster);

// The Plim columns of the zone and of key or non-key that a slot earns.
struct SlotPoints {
    const char* zone;  // "r", "b", "bf", "c", "f", "ff"
    const char* key;   // "k" or "nk"
};
SlotPoints slotPoints(int slot, const PlayerRecord& player);
// Adds points to the record's Plim value of a column.
void addPlim(PlayerRecord& player, std::string_view column, float points);

// Writes the player's eight Plim totals to his Plim row, adding the row
// when he has none.
void writePlimRow(Database& stats, const PlayerRecord& player);

// One row of the result grid.
struct ReservesResult {
    std::string name;
    std::string verdict;
    SlotPoints points;
};

// Plays the user's reserves game in the slots and stores it as one unit:
// the players' records in the club's roster file and their Plim rows. With
// `key` the game is marked done for the week.
std::vector<ReservesResult> playReservesGame(const std::filesystem::path& careerRoot, const std::string& club,
                                             const std::array<std::string, kReservesSlots>& slots, Random& random,
                                             const std::optional<WeekStepKey>& key = std::nullopt);

}  // namespace quendara
