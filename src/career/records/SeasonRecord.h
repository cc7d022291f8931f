#pragma once

// The career's season record SeasonData.dat: its calendar, where the running
// week stands, the options chosen at creation, the clubs, the medal-vote names
// of every match and the award winners of every year.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "career/fixture/SeasonCalendar.h"
#include "data/files/RecordIO.h"

namespace quendara {

// Weeks 0..52 of a career year; week 0 is never used.
inline constexpr int kCalendarWeeks = SeasonCalendar::kWeeks;

// Medal votes are kept per home-and-away round (1..23) and match slot (0..8).
inline constexpr int kVoteRounds = 23;
inline constexpr int kVoteSlotsPerRound = 9;
inline constexpr int kVoteSlots = kVoteRounds * kVoteSlotsPerRound;  // 207

// Position in the vote arrays: round 1's slots 0..8 first, then round 2's.
// Throws std::out_of_range outside rounds 1..23 and slots 0..8.
int voteIndex(int round, int slot);

// The 22 names of a season's team of the year in entries 0..21; 22 stays empty.
using TeamOfYearEntry = std::array<std::string, 23>;

struct SeasonRecord {
    SeasonCalendar calendar;
    std::int16_t weekIndex = 0;
    std::int16_t seasonLength = 0;
    std::int16_t quarterLength = 0;
    std::string coachText;
    std::string controlledTeam;
    std::string currentText;
    std::int16_t reservedInteger = 0;
    std::int16_t matchesPlayed = 0;
    std::int16_t pressConferences = 0;  // booleans: -1 / 0
    std::int16_t redraftOption = 0;
    std::int16_t canBeSacked = 0;
    std::int16_t switchTeams = 0;
    std::int16_t alwaysOnOption = 0;
    std::int16_t blockbusterSchedule = 0;
    std::string teamListName;
    std::int16_t seasonNumber = 0;
    std::int16_t year = 0;
    std::int16_t teamCount = 0;
    std::int16_t taskStep = 0;
    std::array<std::array<std::string, 4>, 4> reservedLists;  // never used, kept for the layout
    std::array<VariantString, kVoteSlots> vote3Names;
    std::array<VariantString, kVoteSlots> vote2Names;
    std::array<VariantString, kVoteSlots> vote1Names;
    // Award arrays, indexed by season year - start year; nullopt until the
    // first season's awards.
    DynamicList<TeamOfYearEntry> teamOfYear;
    DynamicList<std::string> mediaMvp;
    DynamicList<std::string> markOfYear;
    DynamicList<std::string> goalOfYear;
    DynamicList<std::string> mostDisposals;
    DynamicList<std::string> mostGoals;
    DynamicList<std::string> coachOfYear;
    DynamicList<std::string> risingStar;
    std::string userName;
    DynamicList<std::string> teamNames;  // 0..19: clubs in 1..18, 0 and 19 empty
    std::string settingsName;

    bool operator==(const SeasonRecord&) const = default;
};

std::vector<std::uint8_t> encodeSeasonRecord(const SeasonRecord& record);
// fileName labels errors; bytes after the record are a damaged file.
SeasonRecord decodeSeasonRecord(std::span<const std::uint8_t> bytes, const std::string& fileName);

// <career folder>/SeasonData.dat
std::filesystem::path seasonRecordPath(const std::filesystem::path& careerFolder);

// Throw RecordFileError naming the file when it is missing, damaged or
// cannot be written; the write replaces the file whole.
SeasonRecord readSeasonRecord(const std::filesystem::path& file);
void writeSeasonRecord(const std::filesystem::path& file, const SeasonRecord& record);

}  // namespace quendara
