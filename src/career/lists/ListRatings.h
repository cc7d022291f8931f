#pragma once

// The list rooms' sentences to the roster table: new season's lists, list management, retirements and leadership.
// Each function takes the database it works on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/Database.h"
#include "data/records/PlayerRecord.h"

namespace quendara::listratings {

// Puts the player on a list (one of `list::`).
void setLineupType(Database& db, const std::string& name, std::string_view kind);

// Sets every Plim row of `name` to the limits of `p`, adding one when he has none.
void storePlimEveryRow(Database& db, const std::string& name, const PlayerRecord& p);

// Copies the players who stay into a new season (not retired, under
// contract, not a free agent, not an out-of-contract rookie), club by club,
// and their Plim rows, from the attached database `from`.
void copyStayingPlayers(Database& db, std::string_view from);
void copyPlim(Database& db, std::string_view from);

// Every row's club, name and overall (0 when missing), club by club.
struct ClubPlayerOverall {
    std::string club;
    std::string name;
    double overall = 0;
};
std::vector<ClubPlayerOverall> clubsNamesAndOveralls(Database& db);

// Every row's rowid, club and guernsey number (0 when none), club by club.
struct NumberedRow {
    std::int64_t rowid = 0;
    std::string club;
    int pno = 0;
};
std::vector<NumberedRow> idsClubsAndNumbers(Database& db);
void setNumber(Database& db, std::int64_t rowid, int pno);

// A club's overalls (0 when missing) as reals.
std::vector<double> overallsOfClub(Database& db, const std::string& club);

// A player's overall while he is at the club and not retired.
std::optional<double> overallAtClub(Database& db, const std::string& club, const std::string& name);

// The club's players under contract and not retired, in table order, and
// by leadership (table order among equals).
struct LeaderCandidate {
    std::string name;
    std::string dob;  // ISO text as stored
    double leadership = 0;
    double overall = 0;
};
std::vector<LeaderCandidate> leadershipCandidates(Database& db, const std::string& club);
std::vector<LeaderCandidate> captainCandidates(Database& db, const std::string& club);

// The club's players not retired, names from last to first.
std::vector<std::string> activeNamesDescending(Database& db, const std::string& club);

// A player not retired: his name as stored and his club.
struct ActivePlayer {
    std::string name;
    std::string club;
};
std::optional<ActivePlayer> activePlayerNamed(Database& db, const std::string& name);

// A player's DOB when he has a row.
std::optional<std::string> dobOf(Database& db, const std::string& name);

// How many of the club's rows stand on a list (one of `list::`).
int countOnList(Database& db, const std::string& club, std::string_view kind);

// A player with his salary and the list he stands on (one of `list::`).
struct ListedPlayer {
    std::string name;
    double salary = 0;
    std::string lineupType;
};

// The club's players signed beyond this season and not retired, best paid first.
std::vector<ListedPlayer> veteranCandidates(Database& db, const std::string& club);

// The club's players on its lists, by name (salary not read).
std::vector<ListedPlayer> listedPlayers(Database& db, const std::string& club);

// The list a player of the club stands on; empty when he has no row.
std::string lineupTypeAt(Database& db, const std::string& club, const std::string& name);

}  // namespace quendara::listratings
