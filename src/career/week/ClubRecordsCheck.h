#pragma once

// The clubs' records and the coach record against what the career's other
// files hold of the same clubs and matches, checked at load once the
// waiting lists have landed: a club record naming another club's players,
// a club record or coach record behind the results stored, or results
// behind the nominations the club records hold. Returns the message naming
// the file behind, or nullopt; nothing is written.

#include <filesystem>
#include <optional>
#include <string>

namespace quendara {

struct SeasonRecord;

// Each club's record (teamdata.dat): its level-up log and the players it
// names (leaders, nominations, re-signing order) are mostly the club's,
// by the roster table now or at the season's start; and its nominations of
// each season round are there exactly where seasonData.mdb stores the
// club's result of the round.
std::optional<std::string> checkClubRecordsAgainstCareer(const std::filesystem::path& careerRoot,
                                                         const SeasonRecord& record);

// The coach record's counters of the season (goals, quarters won, wins)
// hold at least what the stored senior results of the coach's club give.
std::optional<std::string> checkCoachRecordAgainstResults(const std::filesystem::path& careerRoot,
                                                          const SeasonRecord& record);

}  // namespace quendara
