#pragma once

// The user's coach record <userName>.dat in the career folder: per season,
// the counts and flags of the 58 coach score items and the team list score.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace quendara {

inline constexpr int kCoachItems = 58;

struct CoachRecord {
    // seasonItems[i][s]: item i + 1 in season s (season year - start year).
    // Counts, or -1/0 for the yes/no items. Every list, and seasonScore, has
    // one element per season.
    std::array<std::vector<std::int16_t>, kCoachItems> seasonItems;
    std::vector<double> seasonScore;  // "Team List Score"

    int seasons() const { return static_cast<int>(seasonScore.size()); }
    // One more season, every element 0.
    void addSeason();

    bool operator==(const CoachRecord&) const = default;
};

// A new career's record: one season, all 0.
CoachRecord newCoachRecord();

// Throws std::logic_error when the lists are not all the same length.
std::vector<std::uint8_t> encodeCoachRecord(const CoachRecord& record);
// fileName labels errors. A list that is not sized, sized from another
// lower bound than 0, or sized differently from the others, or bytes after
// the record, make a damaged file.
CoachRecord decodeCoachRecord(std::span<const std::uint8_t> bytes, const std::string& fileName);

// <career folder>/<coach name>.dat; the name must be one plain file name
// (RecordFileError otherwise).
std::filesystem::path coachRecordPath(const std::filesystem::path& careerFolder, const std::string& coachName);

// Throw RecordFileError naming the file when it is missing, damaged or
// cannot be written; the write replaces the file whole.
CoachRecord readCoachRecord(const std::filesystem::path& file);
void writeCoachRecord(const std::filesystem::path& file, const CoachRecord& record);

}  // namespace quendara
