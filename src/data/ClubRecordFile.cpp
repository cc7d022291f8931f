/*
 * Turns a ClubRecord into the bytes of a club's data file and back. Reading goes from
 * clubRecordPath to readClubRecord, which loads the file and hands its bytes to decodeClubRecord;
 * writing encodes the whole record in memory before the file is touched. Encoder and decoder walk
 * the fields in the same order, and that shared order is the format, so a change to one needs the
 * same change in the other.
 */
#include "data/ClubRecordFile.h"

#include <stdexcept>

#include "data/FileNames.h"
#include "data/NameChecks.h"

namespace quendara {

namespace {

constexpr std::size_t kMinStringBytes = 2;

void writeStringList(RecordWriter& w, const DynamicList<std::string>& list) {
    w.dynamicList(list, [](RecordWriter& out, const std::string& s) { out.str(s); });
}

DynamicList<std::string> readStringList(RecordReader& r) {
    return r.dynamicList<std::string>(kMinStringBytes, [](RecordReader& in) { return in.str(); });
}

template <std::size_t N>
void readStrings(RecordReader& r, std::array<std::string, N>& strings) {
    for (std::string& s : strings) s = r.str();
}

// An absent list counts as 0, the same as an empty one, so a caller that must tell them apart also
// has to ask has_value.
std::size_t sizeOf(const DynamicList<std::string>& list) { return list ? list->size() : 0; }

}  // namespace

std::vector<std::uint8_t> encodeClubRecord(const ClubRecord& c) {
    RecordWriter w;
    w.str(c.captain);
    for (const std::string& s : c.viceCaptains) w.str(s);
    for (const auto& slot : c.bfVotes) {
        for (const std::string& s : slot) w.str(s);
    }
    w.f64(c.clubRating);
    for (const std::string& s : c.championTop5) w.str(s);
    for (const auto* list : {&c.championHistory, &c.trainingGroupQueries, &c.trainingGroupNames,
                             &c.contractGroupQueries, &c.contractGroupNames}) {
        writeStringList(w, *list);
    }
    for (const std::string& s : c.prospectNames) w.str(s);
    for (std::int16_t v : c.prospectScores) w.i16(v);
    for (std::int16_t v : c.prospectVisits) w.i16(v);
    w.str(c.homeState);
    writeStringList(w, c.resignPriority);
    writeStringList(w, c.levelUps.names);
    writeStringList(w, c.levelUps.teams);
    writeStringList(w, c.levelUps.levels);
    return w.take();
}

ClubRecord decodeClubRecord(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    ClubRecord c;
    c.captain = r.str();
    readStrings(r, c.viceCaptains);
    for (auto& slot : c.bfVotes) readStrings(r, slot);
    c.clubRating = r.f64();
    readStrings(r, c.championTop5);
    for (auto* list : {&c.championHistory, &c.trainingGroupQueries, &c.trainingGroupNames, &c.contractGroupQueries,
                       &c.contractGroupNames}) {
        *list = readStringList(r);
    }
    readStrings(r, c.prospectNames);
    for (std::int16_t& v : c.prospectScores) v = r.i16();
    for (std::int16_t& v : c.prospectVisits) v = r.i16();
    c.homeState = r.str();
    c.resignPriority = readStringList(r);
    c.levelUps.names = readStringList(r);
    c.levelUps.teams = readStringList(r);
    c.levelUps.levels = readStringList(r);
    const LevelUpLog& log = c.levelUps;
    // Names, teams and levels belong together by index. Presence is compared as well as size,
    // since an absent list beside an empty one shows size 0 on both sides; sizes of 3, 3 and 2 are
    // refused too.
    if (log.names.has_value() != log.teams.has_value() || log.names.has_value() != log.levels.has_value() ||
        sizeOf(log.names) != sizeOf(log.teams) || sizeOf(log.names) != sizeOf(log.levels)) {
        r.fail("level-up lists of different sizes");
    }
    return c;
}

std::filesystem::path clubRecordPath(const std::filesystem::path& rosterFolder, const std::string& club) {
    // The club's name becomes a folder name, so it is checked before it is joined to the path. The
    // error carries the club, as there is no file path yet.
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
        // A std::length_error from the encoding is turned into a RecordFileError that names the
        // file. It is thrown before writeFileAtomic, so the file on disk stays as it was.
        bytes = encodeClubRecord(record);
    } catch (const std::length_error& e) {
        throw RecordFileError(file.string(), e.what());
    }
    writeFileAtomic(file, bytes);
}

}  // namespace quendara
