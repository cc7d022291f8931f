#pragma once

// One club's weekly development over the league database: every Ratings
// row of the club whose player is on the club's roster list develops, the
// row is rewritten and the list takes the developed record. The caller owns
// the transaction and writes the roster file and the club's record.

#include <string>
#include <vector>

#include "data/GameError.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "development/PlayerDevelopment.h"

namespace quendara {

class Database;
class Random;

// A week's development stopped at one player; the message names him and
// his club. Nothing of the pass is meant to be kept.
class DevelopmentError : public GameError {
public:
    using GameError::GameError;
};

// Develops the club's players in the order of their rows; a row whose
// player is not on `list` is left alone. A player whose row holds a value
// the step cannot use (a damaged or empty rating) is left as he was, and
// `skipped` gets a line naming him, the club and the column: one damaged
// row must not stop the week. Returns the club's level-ups in the order
// found. Throws DevelopmentError when the database fails.
std::vector<LevelUp> developClub(Database& league, const std::string& club, TeamListFile& list,
                                 const DevelopmentSettings& settings, Random& random,
                                 std::vector<std::string>& skipped);

// The developing columns of one Ratings row (by rowid); DatabaseError when a
// value is missing or not a number.
DevelopmentRow readDevelopmentRow(Database& league, std::int64_t rowid);
// Rewrites the columns a week's development writes; the Potential and
// improvement columns only with `usePotential`.
void writeDevelopmentRow(Database& league, std::int64_t rowid, const DevelopmentRow& row, bool usePotential);
// Test mode: the developed row as a new row (Debut and pno included).
void insertDevelopmentRow(Database& league, const DevelopmentRow& row, bool usePotential);

}  // namespace quendara
