#pragma once

// What the scouting screen shows of a club's board: one row per prospect
// and the details of the one picked, revealed by the club's visits.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ClubRecordFile.h"
#include "data/records/TeamList.h"

namespace quendara {

struct ProspectRow {
    std::string grade, name, age, position, key, height, weight, state, town;
    int visits = 0;
    int oppVisits = 0;
};

// Age in years with one decimal, from whole months between the birth date
// and the day (both OLE dates).
std::string ageInYears(double dob, double day);

// "Key Position Yes" or "Key Position No": a prospect's and a free agent's alike.
std::string keyPositionText(bool keyPos);

// Rows 1..200 of the board in its order; `day` is the week's date plus two.
std::vector<ProspectRow> prospectRows(const ClubRecord& board, const TeamListFile& crop,
                                      const std::vector<const ClubRecord*>& otherBoards, double day);

struct ProspectDetails {
    std::string name, location, height, weight, age, keyPosition;
    std::array<std::string, 3> strengths, weaknesses;  // "Locked" until visited often enough
    std::string firstPos, secondPos, thirdPos;
    int visits = 0;
};

// A prospect as the club knows him: strength and weakness n and the n-th
// position (from the second) show from the n-th visit.
ProspectDetails prospectDetails(const ClubRecord& board, const TeamListFile& crop, std::string_view name, double day);

// Why a scout cannot go to the prospect, as the screen says it, or nothing.
// `otherChoices` are the two other scouts' current choices.
std::optional<std::string> scoutRefusal(int visits, std::string_view name,
                                        const std::array<std::string, 2>& otherChoices);

}  // namespace quendara
