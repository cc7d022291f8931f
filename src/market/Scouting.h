#pragma once

// Scouting the season's draft prospects. Each club keeps its own board of
// the crop in its club record (names, shown ratings, visits, best first);
// a scout's visit moves the shown rating part of the way to the truth and
// reveals more of the prospect. Every club sends three scouts a week.
//
// The week's visits of all clubs are committed together with a note of who
// scouted in which week, so a task redone after a crash gives no club a
// second week's visits.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ClubRecordFile.h"
#include "data/records/TeamList.h"

namespace quendara {

class CareerStore;

class Random;

// The draft round a prospect is expected to go in, finer the more often he
// was visited: "R1-R2", "R3-R4", "R5-R5+" unseen; "R1", "R2", ... then; "*"
// for a shown 80 or more after three visits. The drafts show it too.
std::string getRookieGrade(int shownRating, int visits);

// One visit's new shown rating: 10 to 60 % of the way to the true rating
// (a d100 picks the share), rounded halves to even.
int imprRank(int shown, int actual, Random& random);

// Re-sorts a board, best shown rating first; equal ratings keep their order,
// and name, rating and visits move together.
void sortProspects(ClubRecord& board);

// One visit: +1 visit and a new shown rating at the prospect's first place
// on the board. False, and nothing changed, for "Available" (a scout not
// sent) or a name not on the board.
bool setScout(ClubRecord& board, std::string_view name, int trueRating, Random& random);

inline constexpr std::string_view kScoutNotSent = "Available";

// The computer's three picks for a club from its board as it stands (the
// three do not see each other's visits). Throws GameError naming the club
// when no grade and region gives two prospects under three visits within a
// bounded number of tries.
std::array<std::string, 3> aiScout(const ClubRecord& board, const TeamListFile& crop, std::string_view club,
                                   int scoutHomeStateChance, Random& random);

// Other clubs' visits to each prospect of a board, by the prospect's name
// (entries 1..200 follow the board's order).
std::array<int, kProspectEntries> oppVisitTotals(const ClubRecord& board,
                                                 const std::vector<const ClubRecord*>& otherBoards);

struct ScoutingWeek {
    std::filesystem::path rosterPath;
    std::filesystem::path seasonDataDb;
    std::vector<std::string> clubs;  // every club of the career
    std::string controlledTeam;
    bool simRestOfWeek = false;
    int scoutHomeStateChance = 30;
    int seasonYear = 0;
    int weekIndex = 0;
    std::function<void(int percent)> progress;
    // The career's store, keeping what its steps read; none: read afresh.
    CareerStore* store = nullptr;
};

// Whether the season's crop file is there.
bool hasRookieCrop(const std::filesystem::path& rosterPath);

// The computer's weekly turn (nothing without a crop): every club but the user's (his too under
// simRestOfWeek) that has not scouted this week sends its three scouts and
// re-sorts its board. Nothing is written when any club fails.
void ai_scoutAll(const ScoutingWeek& week, Random& random);

// Whether the club's scouts have already gone out this week.
bool scoutedThisWeek(const ScoutingWeek& week, std::string_view club);

// The user's choices locked in: a visit for each name that is not
// "Available", then the re-sort. Returns false, writing nothing, when the
// club has already scouted this week.
bool lockInScouting(const ScoutingWeek& week, std::string_view club, const std::array<std::string, 3>& choices,
                    Random& random);

// Writes club records a committed week left unwritten (after a crash).
void finishPendingScouting(const ScoutingWeek& week);
// The club records finishPendingScouting would write, each read whole
// (RecordFileError naming the file); nothing is written.
void checkPendingScouting(const ScoutingWeek& week);

// The crop's true rating of each prospect by name (0 for a name not in it).
int trueRatingOf(const TeamListFile& crop, std::string_view name);

}  // namespace quendara
