#pragma once

// The clubs' best-and-fairest count at the end of the year: each player's
// club votes from the round nominations, the top five and the champion.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "career/records/CareerClubRecords.h"
#include "data/records/TeamList.h"

namespace quendara {

struct WeekContext;

// Sets every listed player's clubVotes from the nominations of rounds
// 1..seasonLength (slot k gives 8 - k) and returns the first 50 players of
// the list ranked by votes, ties in list order.
std::vector<std::pair<std::string, int>> countClubVotes(TeamListFile& list, const ClubRecord& club, int seasonLength);

// The top five, and the champion stored as season `seasonNumber`'s entry of
// the history (entry 0 is the career's blank start).
void crownClubChampion(ClubRecord& club, const std::vector<std::pair<std::string, int>>& ranking, int seasonNumber);

// Every club of the career, the user's only with includeHuman; the roster
// lists and club records change as one unit, once a year and week under the
// step's name (a developer's count takes its own, so the year end's still
// runs).
void getClubChampions(WeekContext& ctx, bool includeHuman, std::string_view step = "ClubChampions");

}  // namespace quendara
