#pragma once

// A career club's own record teamdata.dat in its folder of the career's
// lists: leaders, best-and-fairest nominations, club rating, champions,
// saved groups, draft prospect board, home state, re-signing order and the
// log of development level-ups. The file format lives here, low in the
// layers, because the rookie crop and scouting work on the prospect board.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "data/files/RecordIO.h"

namespace quendara {

inline constexpr int kNominationSlots = 8;
inline constexpr int kNominationRounds = 23;
inline constexpr int kProspectEntries = 201;  // entries 1..200 used

// One row per player who reached a development level; the three lists are
// always sized alike.
struct LevelUpLog {
    DynamicList<std::string> names;
    DynamicList<std::string> teams;
    DynamicList<std::string> levels;
    bool operator==(const LevelUpLog&) const = default;
};

struct ClubRecord {
    std::string captain;
    std::array<std::string, 3> viceCaptains;
    // Nomination slot s (0 worth 8 votes .. 7 worth 1) after round r (1..23)
    // is bfVotes[s][r - 1].
    std::array<std::array<std::string, kNominationRounds>, kNominationSlots> bfVotes;
    double clubRating = 0;
    std::array<std::string, 5> championTop5;  // ranks 1..5
    DynamicList<std::string> championHistory;
    DynamicList<std::string> trainingGroupQueries;
    DynamicList<std::string> trainingGroupNames;
    DynamicList<std::string> contractGroupQueries;
    DynamicList<std::string> contractGroupNames;
    std::array<std::string, kProspectEntries> prospectNames;
    std::array<std::int16_t, kProspectEntries> prospectScores{};
    std::array<std::int16_t, kProspectEntries> prospectVisits{};
    std::string homeState;
    DynamicList<std::string> resignPriority;  // entry 0 empty
    LevelUpLog levelUps;

    bool operator==(const ClubRecord&) const = default;
};

std::vector<std::uint8_t> encodeClubRecord(const ClubRecord& record);
// fileName labels errors. Level-up lists sized differently, or bytes after
// the record, are a damaged file.
ClubRecord decodeClubRecord(std::span<const std::uint8_t> bytes, const std::string& fileName);

// <roster folder>/<club>/teamdata.dat; the club must be one plain name.
std::filesystem::path clubRecordPath(const std::filesystem::path& rosterFolder, const std::string& club);

// Throw RecordFileError naming the file when it is missing, damaged or
// cannot be written; the write replaces the file whole.
ClubRecord readClubRecord(const std::filesystem::path& file);
void writeClubRecord(const std::filesystem::path& file, const ClubRecord& record);

}  // namespace quendara
