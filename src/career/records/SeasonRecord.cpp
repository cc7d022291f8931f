/*
 * Converts the season record between its struct and its bytes, and reads and writes the file that
 * holds them. The encoder and decoder make the same sequence of calls, and that sequence is the
 * format, so a change to one needs the same change in the other. Arrays of fixed size are stored
 * element by element, while the award and team lists go through the optional dynamic lists. The
 * vote arrays are flat and are addressed through voteIndex.
 */
#include "career/records/SeasonRecord.h"

#include <stdexcept>

#include "data/FileNames.h"
#include "data/files/CareerPaths.h"

namespace quendara {

// Checks both numbers first, because a slot of 9 in round 1 would otherwise land on round 2's slot
// 0.
int voteIndex(int round, int slot) {
    if (round < 1 || round > kVoteRounds || slot < 0 || slot >= kVoteSlotsPerRound) {
        throw std::out_of_range("no vote slot for round " + std::to_string(round) + ", match slot " +
                                std::to_string(slot));
    }
    // Round 2, slot 3 gives 1 * 9 + 3 = 12; the last one, round 23, slot 8, gives 22 * 9 + 8 =
    // 206.
    return (round - 1) * kVoteSlotsPerRound + slot;
}

namespace {

// Smallest encodings, so that a list count is checked against the bytes left.
constexpr std::size_t kMinStringBytes = 2;
// One entry holds 23 strings, so it takes at least 23 * 2 = 46 bytes.
constexpr std::size_t kMinTeamOfYearBytes = 23 * kMinStringBytes;

// Writes no count: the reader has to know the number of strings from the array it fills.
void writeStrings(RecordWriter& w, std::span<const std::string> strings) {
    for (const std::string& s : strings) w.str(s);
}

template <std::size_t N>
void readStrings(RecordReader& r, std::array<std::string, N>& strings) {
    for (std::string& s : strings) s = r.str();
}

void writeStringList(RecordWriter& w, const DynamicList<std::string>& list) {
    w.dynamicList(list, [](RecordWriter& out, const std::string& s) { out.str(s); });
}

// An absent list stays distinct from a list of no elements, as the result is a DynamicList and not
// a plain vector.
DynamicList<std::string> readStringList(RecordReader& r) {
    return r.dynamicList<std::string>(kMinStringBytes, [](RecordReader& in) { return in.str(); });
}

}  // namespace

// The order of these calls is the file's layout, so members can't be moved or added without making
// existing files unreadable.
std::vector<std::uint8_t> encodeSeasonRecord(const SeasonRecord& s) {
    RecordWriter w;
    for (double d : s.calendar.weekDates) w.date(d);
    for (SeasonPhase phase : s.calendar.weekPhases) w.str(std::string(seasonPhaseName(phase)));
    for (std::int16_t round : s.calendar.weekRounds) w.i16(round);
    writeStrings(w, s.calendar.weekEvents);
    w.i16(s.weekIndex);
    w.i16(s.seasonLength);
    w.i16(s.quarterLength);
    w.str(s.coachText);
    w.str(s.controlledTeam);
    w.str(s.currentText);
    w.i16(s.reservedInteger);
    w.i16(s.matchesPlayed);
    w.i16(s.pressConferences);
    w.i16(s.redraftOption);
    w.i16(s.canBeSacked);
    w.i16(s.switchTeams);
    w.i16(s.alwaysOnOption);
    w.i16(s.blockbusterSchedule);
    w.str(s.teamListName);
    w.i16(s.seasonNumber);
    w.i16(s.year);
    w.i16(s.teamCount);
    w.i16(s.taskStep);
    for (const auto& list : s.reservedLists) writeStrings(w, list);
    // All 207 names of the 3-vote array come first, then the 2-vote array and the 1-vote array;
    // they are not interleaved by match.
    for (const auto* votes : {&s.vote3Names, &s.vote2Names, &s.vote1Names}) {
        for (const VariantString& v : *votes) w.variant(v);
    }
    w.dynamicList(s.teamOfYear, [](RecordWriter& out, const TeamOfYearEntry& team) { writeStrings(out, team); });
    for (const auto* list :
         {&s.mediaMvp, &s.markOfYear, &s.goalOfYear, &s.mostDisposals, &s.mostGoals, &s.coachOfYear, &s.risingStar}) {
        writeStringList(w, *list);
    }
    w.str(s.userName);
    writeStringList(w, s.teamNames);
    w.str(s.settingsName);
    return w.take();
}

// Fills the struct strictly in the encoder's order. An unknown phase text becomes
// SeasonPhase::None, so encoding the result again writes that phase's name and not the text that
// was read.
SeasonRecord decodeSeasonRecord(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    SeasonRecord s;
    for (double& d : s.calendar.weekDates) d = r.date();
    // A phase text the game does not know reads as no phase.
    for (SeasonPhase& phase : s.calendar.weekPhases) phase = parseSeasonPhase(r.str()).value_or(SeasonPhase::None);
    for (std::int16_t& round : s.calendar.weekRounds) round = r.i16();
    readStrings(r, s.calendar.weekEvents);
    s.weekIndex = r.i16();
    s.seasonLength = r.i16();
    s.quarterLength = r.i16();
    s.coachText = r.str();
    s.controlledTeam = r.str();
    s.currentText = r.str();
    s.reservedInteger = r.i16();
    s.matchesPlayed = r.i16();
    s.pressConferences = r.i16();
    s.redraftOption = r.i16();
    s.canBeSacked = r.i16();
    s.switchTeams = r.i16();
    s.alwaysOnOption = r.i16();
    s.blockbusterSchedule = r.i16();
    s.teamListName = r.str();
    s.seasonNumber = r.i16();
    s.year = r.i16();
    s.teamCount = r.i16();
    s.taskStep = r.i16();
    for (auto& list : s.reservedLists) readStrings(r, list);
    for (auto* votes : {&s.vote3Names, &s.vote2Names, &s.vote1Names}) {
        for (VariantString& v : *votes) v = r.variant();
    }
    // The lambda builds one entry at a time, and its 23 strings are read even when they are empty.
    s.teamOfYear = r.dynamicList<TeamOfYearEntry>(kMinTeamOfYearBytes, [](RecordReader& in) {
        TeamOfYearEntry team;
        readStrings(in, team);
        return team;
    });
    // The order of this pointer list must equal the encoder's, since nothing but position tells
    // one award from another here.
    for (auto* list :
         {&s.mediaMvp, &s.markOfYear, &s.goalOfYear, &s.mostDisposals, &s.mostGoals, &s.coachOfYear, &s.risingStar}) {
        *list = readStringList(r);
    }
    s.userName = r.str();
    s.teamNames = readStringList(r);
    s.settingsName = r.str();
    // The game writes the record whole: bytes past it are damage.
    if (r.remaining() != 0) r.fail("bytes after the record");
    return s;
}

std::filesystem::path seasonRecordPath(const std::filesystem::path& careerFolder) {
    return CareerPaths(careerFolder).seasonRecordFile();
}

SeasonRecord readSeasonRecord(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    return decodeSeasonRecord(bytes, file.string());
}

void writeSeasonRecord(const std::filesystem::path& file, const SeasonRecord& record) {
    std::vector<std::uint8_t> bytes;
    // A length_error from the encoder carries no file name, so it is rethrown as the
    // RecordFileError callers expect. This happens before the write, so the existing file stays as
    // it was.
    try {
        bytes = encodeSeasonRecord(record);
    } catch (const std::length_error& e) {
        throw RecordFileError(file.string(), e.what());
    }
    writeFileAtomic(file, bytes);
}

}  // namespace quendara
