#pragma once

// The year's draft pick file <career>/<year>draft.dat: every pick traded in
// that year's trade week as a pair (the club it came from, the club that
// now holds it) for each of the five rounds. The draft history files
// history/<year>draft.dat, predraft.dat and rookiedraft.dat use the same
// record with the picked names and clubs filled instead.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "data/files/RecordIO.h"

namespace quendara {

inline constexpr int kDraftRounds = 5;

struct DraftFile {
    using Member = DynamicList<std::string>;

    Member reservedList;
    // Per round (index 0 is round 1): the clubs whose picks changed hands,
    // and at the same index the clubs that now hold them. Index 0 of each
    // member is blank; traded picks follow from index 1.
    std::array<Member, kDraftRounds> roundFrom;
    std::array<Member, kDraftRounds> roundTo;
    Member pickedNames;
    Member pickedTeams;

    bool operator==(const DraftFile&) const = default;
};

std::vector<std::uint8_t> encodeDraftFile(const DraftFile& file);
// fileName labels errors. Empty input is a record whose members were never
// sized; bytes after the record are ignored.
DraftFile decodeDraftFile(std::span<const std::uint8_t> bytes, const std::string& fileName);

// <careerRoot>/<year>draft.dat
std::filesystem::path draftPickFilePath(const std::filesystem::path& careerRoot, int year);

// A missing file reads as a record with no members sized; nothing is made.
DraftFile readDraftFile(const std::filesystem::path& file);
void writeDraftFile(const std::filesystem::path& file, const DraftFile& record);

// The shape of a fresh year: the reserved, picked-names and picked-teams
// members blank from 0 to 5 x upperBound - 1, each round's pair a single
// blank entry. `upperBound` is the upper bound of the career's club list.
DraftFile resetDraftFile(int upperBound);
// Empties the year's pick file of the career (the new year's, once the
// year has advanced).
void clearDraftFile(const std::filesystem::path& careerRoot, int seasonYear, int upperBound);

// A pick of `round` (1 to 5) given by `from` to `to`; other rounds are
// skipped. A member never sized starts with its blank entry 0.
void appendTradedPick(DraftFile& record, int round, const std::string& from, const std::string& to);
// Whether `club` has traded its own pick of `round` away.
bool pickTradedAway(const DraftFile& record, int round, const std::string& club);
// The traded picks of a round as (from, to) pairs, blanks left out.
std::vector<std::pair<std::string, std::string>> tradedPicks(const DraftFile& record, int round);

}  // namespace quendara
