#pragma once

// The coach score items the season's rounds, final ladder and finals decide
// (the match results set the others). Each works on one season's entry of
// the coach record.

#include <string>

#include "career/records/CoachRecord.h"

namespace quendara {

class Database;

// The list score of a club rating: 100 up to 165, rising to 400 above 220.
double clubRatingScore(double rating);

// Home-and-away round `round`: highest and lowest score of the round (items
// 17, 18), a run of five wins or losses ending with this round (8, 9), and
// the round's goal and disposal leaders of the club (15, 16). False, with
// nothing scored, when the round has no stored results.
bool scoreCoachRound(CoachRecord& record, int season, Database& seasonData, Database& seasonStats,
                     const std::string& club, int round);

// Final home-and-away ladder and season totals: items 19 to 44.
void scoreCoachLadder(CoachRecord& record, int season, Database& seasonData, Database& seasonStats,
                      const std::string& club);

// How a club's finals ended in one year.
enum class FinalsFinish { None, Week1, Week2, Week3, RunnerUp, Premiers };
FinalsFinish finalsFinish(Database& seasonData, const std::string& club);
// 1-based ladder place; 0 when the club is not on the ladder.
int ladderPlace(Database& seasonData, const std::string& club);

// After the grand final: items 52 to 57 and the list score. lastYear and
// yearBefore are those seasons' league databases, null when there are none.
void scoreCoachFinals(CoachRecord& record, int season, Database& thisYear, Database* lastYear, Database* yearBefore,
                      const std::string& club, double clubRating);

}  // namespace quendara
