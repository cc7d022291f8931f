/*
 * Turns a club's record into bytes and back, and reads or writes it as a file in the club's
 * folder. The field tables drive both directions, so one order serves encoding and decoding.
 * Reading loads the whole file, decodes it and then checks what the tables do not express; writing
 * encodes fully in memory before the file is touched.
 */
#include "data/records/ClubRecordFile.h"

#include <stdexcept>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/records/RecordFields.h"

namespace quendara {

template <>
struct RecordFields<LevelUpLog> {
    static constexpr std::tuple fields{
        field<&LevelUpLog::names>("names"),
        field<&LevelUpLog::teams>("teams"),
        field<&LevelUpLog::levels>("levels"),
    };
};

// The order here is the order in the file: moving an entry changes the format even where the types
// match.
template <>
struct RecordFields<ClubRecord> {
    static constexpr std::tuple fields{
        field<&ClubRecord::captain>("captain"),
        field<&ClubRecord::viceCaptains>("viceCaptains"),
        field<&ClubRecord::bfVotes>("bfVotes"),
        field<&ClubRecord::clubRating>("clubRating"),
        field<&ClubRecord::championTop5>("championTop5"),
        field<&ClubRecord::championHistory>("championHistory"),
        field<&ClubRecord::trainingGroupQueries>("trainingGroupQueries"),
        field<&ClubRecord::trainingGroupNames>("trainingGroupNames"),
        field<&ClubRecord::contractGroupQueries>("contractGroupQueries"),
        field<&ClubRecord::contractGroupNames>("contractGroupNames"),
        field<&ClubRecord::prospectNames>("prospectNames"),
        field<&ClubRecord::prospectScores>("prospectScores"),
        field<&ClubRecord::prospectVisits>("prospectVisits"),
        field<&ClubRecord::homeState>("homeState"),
        field<&ClubRecord::resignPriority>("resignPriority"),
        field<&ClubRecord::levelUps>("levelUps"),
    };
};

namespace {

// A list never sized counts as 0, the same as an empty one.
std::size_t sizeOf(const DynamicList<std::string>& list) { return list ? list->size() : 0; }

}  // namespace

std::vector<std::uint8_t> encodeClubRecord(const ClubRecord& c) {
    RecordWriter w;
    writeFields(w, c);
    return w.take();
}

ClubRecord decodeClubRecord(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    ClubRecord c;
    readFields(r, c);
    const LevelUpLog& log = c.levelUps;
    // Names sized 3 beside teams sized 2 fail on size; an empty names list beside teams never
    // sized fails only on has_value().
    if (log.names.has_value() != log.teams.has_value() || log.names.has_value() != log.levels.has_value() ||
        sizeOf(log.names) != sizeOf(log.teams) || sizeOf(log.names) != sizeOf(log.levels)) {
        r.fail("level-up lists of different sizes");
    }
    // The game writes the record whole: bytes past it are damage.
    if (r.remaining() != 0) r.fail("bytes after the record");
    return c;
}

std::filesystem::path clubRecordPath(const std::filesystem::path& rosterFolder, const std::string& club) {
    // Checked before joining, because a name holding a separator would lead to another folder. No
    // path exists yet, so the error carries the club's name.
    if (const auto problem = checkPathComponent(club)) {
        throw RecordFileError(club, *problem);
    }
    return rosterFolder / pathFromName(club) / kTeamDataFile;
}

ClubRecord readClubRecord(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    return decodeClubRecord(bytes, file.string());
}

void writeClubRecord(const std::filesystem::path& file, const ClubRecord& record) {
    std::vector<std::uint8_t> bytes;
    try {
        // A length_error knows no file, so it is turned into an error with the path, and the old
        // file is still as it was.
        bytes = encodeClubRecord(record);
    } catch (const std::length_error& e) {
        throw RecordFileError(file.string(), e.what());
    }
    writeFileAtomic(file, bytes);
}

}  // namespace quendara
